/*
 * Checks that WindowCaptureinfo keeps its data through copy, self-assignment and move, and how its
 * two predicates decide. Sample fills the fields and Fields lets one comparison cover them
 * together. The predicate tests start from a default object and set just the edges or flags in
 * question.
 */
#include "shared/WindowCaptureinfo.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

namespace {

WindowCaptureinfo Sample()
{
    WindowCaptureinfo w;
    w.imagePath = "/usr/share/desktop.png";
    w.title = "Budget 2027 - Sheet";
    w.className = "sheet";
    w.hwnd = 0x4a00007;
    w.processId = 4242;
    w.left = 10;
    w.top = 20;
    w.right = 810;
    w.bottom = 620;
    w.monitorIndex = 1;
    w.isDocument = true;
    w.isDocumentApp = true;
    w.extraFlags = 7;
    return w;
}

// std::tie holds references, so the tuple is valid only while w lives; a field missing from this
// list would go uncompared.
auto Fields(const WindowCaptureinfo& w)
{
    return std::tie(w.imagePath, w.title, w.className, w.hwnd, w.processId, w.left, w.top,
                    w.right, w.bottom, w.monitorIndex, w.isDocument, w.isDocumentApp,
                    w.extraFlags);
}

TEST(WindowCaptureinfo, CopiesAndSelfAssignmentKeepEveryField)
{
    const WindowCaptureinfo original = Sample();
    WindowCaptureinfo copy = original;
    EXPECT_EQ(Fields(copy), Fields(original));

    // alias names copy itself, so the next line is a self-assignment.
    WindowCaptureinfo& alias = copy;
    copy = alias;
    EXPECT_EQ(Fields(copy), Fields(original));

    WindowCaptureinfo moved = std::move(copy);
    EXPECT_EQ(Fields(moved), Fields(original));

    std::vector<WindowCaptureinfo> list{original, moved};
    EXPECT_EQ(Fields(list[1]), Fields(original));
}

// One edge at 0 is enough to count as not minimised: (-1, -1, -1, 0) gives false, while -1 on all
// four gives true.
TEST(WindowCaptureinfo, MinimisedOnlyWhenAllEdgesNegative)
{
    struct Case { int l, t, r, b; bool minimised; };
    const Case cases[] = {
        {-32000, -32000, -31840, -31972, true},
        {-1, -1, -1, -1, true},
        {0, -1, -1, -1, false},
        {-1, -1, -1, 0, false},
        {10, 20, 30, 40, false},
    };
    for (const Case& c : cases) {
        WindowCaptureinfo w;
        w.left = c.l; w.top = c.t; w.right = c.r; w.bottom = c.b;
        EXPECT_EQ(w.IsMinimized(), c.minimised) << c.l << "," << c.t << "," << c.r << "," << c.b;
    }
}

// The window is unsupported when isDocumentApp is set and isDocument is clear; with both clear the
// answer is false.
TEST(WindowCaptureinfo, DocumentProgramWindowsNeedTheDocumentFlag)
{
    WindowCaptureinfo w;
    w.isDocumentApp = true;
    w.isDocument = false;
    EXPECT_TRUE(w.IsUnsupportedDocumentWindow());
    w.isDocument = true;
    EXPECT_FALSE(w.IsUnsupportedDocumentWindow());
    w.isDocumentApp = false;
    w.isDocument = false;
    EXPECT_FALSE(w.IsUnsupportedDocumentWindow());
}

}  // namespace
