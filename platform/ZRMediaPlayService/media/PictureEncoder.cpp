/*
 * Derives the wanted encoder settings from each picture and the stream settings, and reopens the
 * encoder when they differ from those in use, so a change applies from the very next picture.
 */
#include "platform/ZRMediaPlayService/media/PictureEncoder.h"

#include "platform/logging/Logger.h"

namespace zr::media {

bool PictureEncoder::Encode(I420Frame& picture, int64_t presentationTimeUs,
                            const StreamSettings& settings, EncodedVideoFrame* out) {
    // qpMin is not listed and so keeps its default of 18.
    const EncoderSettings wanted{picture.Width(), picture.Height(), settings.bitRateKbps,
                                 settings.frameRate,
                                 settings.encoderThreads > 0 ? settings.encoderThreads
                                                             : DefaultEncoderThreads(picture.Width(), picture.Height())};
    // IsOpen is asked first because a failed Open leaves the earlier settings in place, and they
    // might match.
    if (!encoder_.IsOpen() || encoder_.Settings() != wanted) {
        if (!encoder_.Open(wanted))
            return false;
        ZRLOG(1, "PictureEncoder::Encode")
            << "Encoding " << wanted.width << "x" << wanted.height << " at " << wanted.bitRateKbps
            << " kbit/s, " << wanted.frameRate << " fps, " << wanted.threads << " threads";
    }
    return encoder_.Encode(picture, presentationTimeUs, out);
}

}  // namespace zr::media
