/*
 * Builds the surroundings in which tests run a normal stream panel: matching window records for
 * the picker and for the desktop, plus a fixture that swaps the process-wide window system and
 * thumbnail grabber for recording ones. WindowList makes the records, DesktopOf turns the same
 * records into what the window system reports, and CheckedTile reads the selection back.
 * SetUpPanel and TearDownPanel must be paired, because the replaced globals outlive a single test.
 */
#pragma once

#include "zrktwinclient/stream/NormalStreamControlPanel.h"

#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/os/windowsystem/RecordingWindowSystem.h"
#include "zrktwinclient/stream/ApplicationWindow.h"
#include "zrktwinclient/stream/DesktopWindows.h"
#include "zrktwinclient/stream/DwmThumbnails.h"
#include "zrktwinclient/stream/RecordingThumbnailGrabber.h"
#include "zrktwinclient/stream/ZRMirrorToolbarMore.h"
#include "zrktwinclient/stream/ZRWindowCaptureItem.h"
#include "zrktwinclient/stream/tests/PanelSignalLog.h"
#include "zrktwinclient/stream/tests/StreamTestSupport.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QRegularExpression>
#include <QtTest>

#include <memory>
#include <thread>

inline constexpr HWND kFirstWindow = 100;

// A list as the session makes it: the desktop, the extended desktop, then
// `count - 2` windows with ids 102, 103, ...
inline std::vector<WindowCaptureinfo> WindowList(int count)
{
    std::vector<WindowCaptureinfo> list(count);
    // Ids follow the list index, so entry 3 is window 103 at 30,30 to 830,630; each window is 800
    // by 600. Entries 0 and 1 keep their default values.
    for (int i = 2; i < count; ++i) {
        list[i].hwnd = kFirstWindow + i;
        list[i].title = "Window " + std::to_string(i);
        list[i].left = 10 * i;
        list[i].top = 10 * i;
        list[i].right = 10 * i + 800;
        list[i].bottom = 10 * i + 600;
    }
    return list;
}

inline std::vector<zr::os::WindowInfo> DesktopOf(const std::vector<WindowCaptureinfo>& list)
{
    std::vector<zr::os::WindowInfo> windows;
    // The first two entries stand for desktops, not windows, and are left out; a shorter list
    // gives an empty result.
    for (size_t i = 2; i < list.size(); ++i) {
        zr::os::WindowInfo info;
        info.id = list[i].hwnd;
        info.title = list[i].title;
        info.bounds = {list[i].left, list[i].top, list[i].right, list[i].bottom};
        windows.push_back(info);
    }
    return windows;
}

// Returns the index of the single checked tile, -1 when none is checked and -2 when several are.
inline int CheckedTile(const NormalStreamControlPanel& panel)
{
    int checked = -1;
    for (size_t i = 0; i < panel.CaptureItems().size(); ++i) {
        if (panel.CaptureItems()[i]->IsChecked()) {
            if (checked != -1)
                return -2;  // more than one
            checked = static_cast<int>(i);
        }
    }
    return checked;
}

// The panel in a shown host widget over a recording window system and
// thumbnail grabber, with a settings folder of its own: what the panel's
// tests share. A test class calls SetUpPanel from init and TearDownPanel
// from cleanup.
class NormalPanelFixture : public QObject {
protected:
    void SetUpPanel()
    {
        config_ = std::make_unique<ScopedConfigFolder>();
        windows_ = std::make_shared<zr::os::RecordingWindowSystem>();
        // The substitutes are installed before the panel is constructed, so even its constructor
        // runs against them.
        SetDesktopWindows(windows_);
        auto grabber = std::make_unique<RecordingThumbnailGrabber>();
        DwmThumbnails::Instance().SetGrabber(std::move(grabber));
        host_ = new QWidget();
        auto* layout = new QVBoxLayout(host_);
        // The top margin of 40 keeps the panel away from the host's origin, so mixing up panel and
        // host coordinates shows in a test.
        layout->setContentsMargins(0, 40, 0, 0);
        panel_ = new NormalStreamControlPanel(host_);
        layout->addWidget(panel_);
        host_->show();
        // On failure QVERIFY returns from this function only, leaving the thumbnail host unset.
        QVERIFY(QTest::qWaitForWindowExposed(host_));
        panel_->SetThumbnailHost(static_cast<HWND>(host_->winId()));
    }

    void TearDownPanel()
    {
        // The panel is a child of the host and dies with it; neither pointer may be used until the
        // next SetUpPanel.
        delete host_;
        // Objects handed to deleteLater are destroyed now, so that any thumbnails they still hold
        // are released before the count is checked and the grabber is removed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(DwmThumbnails::Instance().Count(), 0);
        DwmThumbnails::Instance().SetGrabber(nullptr);
        SetDesktopWindows(nullptr);
        config_.reset();
    }

    std::unique_ptr<ScopedConfigFolder> config_;
    std::shared_ptr<zr::os::RecordingWindowSystem> windows_;
    QWidget* host_ = nullptr;
    NormalStreamControlPanel* panel_ = nullptr;
};
