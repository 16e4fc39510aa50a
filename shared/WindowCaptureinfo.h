#pragma once

#include <cstdint>
#include <string>

// One thing on the PC that can be cast. In a list, entry 0 is the whole
// desktop, entry 1 the extended screen, and application windows follow.
// Strings are 8-bit local text. The media session fills the record; the
// fields the program never reads are kept so the layout is what it fills.
struct WindowCaptureinfo {
    std::string imagePath;  // picture of the desktop and extended-screen entries
    std::string title;      // window title, shown trimmed in the picker
    std::string className;  // filled by the session, not read by the program
    uint32_t hwnd = 0;      // the window's id on the display
    int32_t processId = 0;  // filled by the session, not read by the program
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    int32_t monitorIndex = 0;  // filled by the session, not read by the program
    bool isDocument = false;     // cast as a document
    bool isDocumentApp = false;  // belongs to a document or presentation program
    uint32_t extraFlags = 0;     // filled by the session, not read by the program

    WindowCaptureinfo() = default;
    WindowCaptureinfo(const WindowCaptureinfo&) = default;
    WindowCaptureinfo(WindowCaptureinfo&&) noexcept = default;
    WindowCaptureinfo& operator=(const WindowCaptureinfo&) = default;
    WindowCaptureinfo& operator=(WindowCaptureinfo&&) noexcept = default;
    ~WindowCaptureinfo() = default;

    // A minimised window reports all four edges negative.
    bool IsMinimized() const { return left < 0 && top < 0 && right < 0 && bottom < 0; }

    // A document program's window that is not cast as a document is refused.
    bool IsUnsupportedDocumentWindow() const { return isDocumentApp && !isDocument; }
};
