#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A solid I420 picture with its own planes, as a decoder hands them on:
// three planes with pitches a little wider than the picture.
struct I420TestPicture {
    I420TestPicture(int width, int height, uint8_t y, uint8_t u, uint8_t v)
        : width(width), height(height)
    {
        const int chromaWidth = (width + 1) / 2;
        const int chromaHeight = (height + 1) / 2;
        pitches[0] = width + 32;
        pitches[1] = pitches[2] = chromaWidth + 16;
        luma.assign(size_t(pitches[0]) * height, y);
        blue.assign(size_t(pitches[1]) * chromaHeight, u);
        red.assign(size_t(pitches[2]) * chromaHeight, v);
        planes[0] = luma.data();
        planes[1] = blue.data();
        planes[2] = red.data();
    }

    // BT.601 limited range: pure red, green and blue and mid grey.
    static I420TestPicture Red(int w, int h) { return I420TestPicture(w, h, 81, 90, 240); }
    static I420TestPicture Green(int w, int h) { return I420TestPicture(w, h, 145, 54, 34); }
    static I420TestPicture Blue(int w, int h) { return I420TestPicture(w, h, 41, 240, 110); }

    int width;
    int height;
    std::vector<uint8_t> luma, blue, red;
    uint8_t* planes[3];
    int pitches[3];
};
