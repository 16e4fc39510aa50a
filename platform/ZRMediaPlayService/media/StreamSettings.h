#pragma once

namespace zr::media {

// How a stream is encoded; a change of bit rate, height limit or rate
// reopens the encoder (and so starts with a key frame).
struct StreamSettings {
    int bitRateKbps = 8000;
    int maxHeight = 0;  // 0: the captured size
    int frameRate = 60;
    int encoderThreads = 0;  // 0: DefaultEncoderThreads()
    // Captures and sends every frame, also when nothing changed on the
    // screen (for measuring against); otherwise a still source sends a
    // frame a second.
    bool everyFrame = false;
};

// Four threads where the machine has them: libx264's sliced threads gain
// little beyond that at 1080p and the rest of the pipeline needs cores.
int DefaultEncoderThreads();

}  // namespace zr::media
