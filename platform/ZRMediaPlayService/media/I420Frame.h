#pragma once

#include <cstdint>

struct AVFrame;

namespace zr::media {

// A picture in I420 (planar Y, then U and V at half resolution), the form
// the encoder takes. Owns its planes.
class I420Frame {
public:
    I420Frame();
    ~I420Frame();
    I420Frame(const I420Frame&) = delete;
    I420Frame& operator=(const I420Frame&) = delete;

    // Makes room for a picture of this size (even sizes); keeps the planes
    // when the size is unchanged and nobody else holds them. False when
    // out of memory.
    bool Allocate(int width, int height);

    int Width() const;
    int Height() const;
    uint8_t* Plane(int index);
    const uint8_t* Plane(int index) const;
    int Pitch(int index) const;

    AVFrame* Raw() { return frame_; }

private:
    AVFrame* frame_;
};

}  // namespace zr::media
