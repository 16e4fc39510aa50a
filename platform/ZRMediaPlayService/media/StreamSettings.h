#pragma once

namespace zr::media {

// How a stream is encoded; a change of bit rate, height limit or rate
// reopens the encoder (and so starts with a key frame).
struct StreamSettings {
    int bitRateKbps = 8000;
    int maxHeight = 0;  // 0: the captured size
    int frameRate = 60;
    int encoderThreads = 0;  // 0: DefaultEncoderThreads() for the picture
    // Captures and sends every frame, also when nothing changed on the
    // screen (for measuring against); otherwise a still source sends a
    // frame a second.
    bool everyFrame = false;
};

// Threads for a picture of this size: one for each quarter of a 1080p
// picture (four at 1080p, where more gain little; seven at 1440p, sixteen
// at 4K), at most the machine's cores less two for capture and sending.
int DefaultEncoderThreads(int width = 1920, int height = 1080);
// Threads kept for converting captured pictures: enough for the largest
// picture's bands (see DefaultEncoderThreads).
int DefaultConverterThreads();

}  // namespace zr::media
