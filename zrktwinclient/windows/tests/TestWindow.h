/*
 * Test doubles for the main window and its stream panel that write down what they are asked to do.
 * Most overrides only append a short text to a calls list, which a test then compares. The window
 * has no controller; it makes its own panel and hands it to the base class, so calls meant for the
 * panel end up in panel->calls and the window's own slots in its calls.
 */
#pragma once

#include "zrktwinclient/stream/StreamControlPanel.h"
#include "zrktwinclient/windows/MainWindow.h"

#include <QStringList>
#include <QThread>

#include <utility>
#include <vector>

// A stream panel that records what the main window tells it.
class RecordingPanel : public StreamControlPanel {
public:
    using StreamControlPanel::StreamControlPanel;
    QStringList calls;

    // A bool is formatted as a number: true gives "SetTouchBackState 1", false "SetTouchBackState
    // 0".
    void SetTouchBackState(bool on) override { calls << QStringLiteral("SetTouchBackState %1").arg(on); }
    void SetMirrorEnabled(bool able) override { calls << QStringLiteral("SetMirrorEnabled %1").arg(able); }
    void SetThumbnailHost(HWND) override { calls << QStringLiteral("SetThumbnailHost"); }
    // Only the number of windows is kept: a list of three gives "ReponseApplicationWindowInfo 3".
    void ReponseApplicationWindowInfo(std::vector<WindowCaptureinfo> windows) override
    {
        calls << QStringLiteral("ReponseApplicationWindowInfo %1").arg(windows.size());
    }
    void OnStreamPlayStarted() override { calls << QStringLiteral("OnStreamPlayStarted"); }
    // Unlike the other overrides this one also runs the base version, so the panel really takes
    // the number before the call is recorded.
    void SetNumberOfWindow(int number) override
    {
        StreamControlPanel::SetNumberOfWindow(number);
        calls << QStringLiteral("SetNumberOfWindow %1").arg(number);
    }
    // Records the kind of rectangle only; the four coordinates are dropped, so a test cannot check
    // them here.
    void SetStreamWindowRect(int itype, long, long, long, long) override
    {
        calls << QStringLiteral("SetStreamWindowRect %1").arg(itype);
    }
    void CancelCutover() override { calls << QStringLiteral("CancelCutover"); }
    void ResetStreamView() override { calls << QStringLiteral("ResetStreamView"); }
};

// The smallest concrete main window: records the concrete slots it is
// asked to run, with the thread they ran on.
class TestWindow : public MainWindow {
public:
    explicit TestWindow(QWidget* parent = nullptr) : MainWindow(nullptr, parent)
    {
        // Done in the body because GetMainFrame belongs to the base, which must be constructed
        // first. The panel is set before InitStreamControlPanel, so GetStreamControlPanel already
        // returns it during that call.
        panel = new RecordingPanel(GetMainFrame());
        panel->hide();
        InitStreamControlPanel(panel);
    }

    RecordingPanel* panel;
    QStringList calls;
    // Grows in step with calls: threads[i] is the thread on which calls[i] ran. Clearing one list
    // without the other breaks the pairing.
    std::vector<QThread*> threads;
    std::vector<std::pair<int, int>> placements;

    void OnChangeViewLinkError() override { Record(QStringLiteral("LinkError")); }
    void OnChangeViewNotSupport5G() override { Record(QStringLiteral("NotSupport5G")); }
    void OnChangeViewLinkDHCPError() override { Record(QStringLiteral("LinkDHCPError")); }
    void OnChangeViewLinkLimitExceed() override { Record(QStringLiteral("LinkLimitExceed")); }
    void OnChangeViewRetryPushStream() override { Record(QStringLiteral("RetryPushStream")); }
    void OnChangeViewStartPushStream() override { Record(QStringLiteral("StartPushStream")); }
    void OnPushingStream() override { Record(QStringLiteral("PushingStream")); }
    void OnChangeViewSessionClosed() override { Record(QStringLiteral("SessionClosed")); }
    void OnChangeViewLinkSuccess() override { Record(QStringLiteral("LinkSuccess")); }
    void OnStreamPlayRespRefused() override { Record(QStringLiteral("Refused")); }
    void OnSetReceiverName(QString name) override { Record(QStringLiteral("Name ") + name); }
    // Of the whole report only the adapter is kept, so an adapter "zv0" reads "NetInfo zv0".
    void OnSetNewestNetInfo(INetworkMonitor::NetInfoPack info) override
    {
        Record(QStringLiteral("NetInfo ") + QString::fromStdString(info.adapter));
    }
    StreamControlPanel* GetStreamControlPanel() override { return panel; }
    void OnChangeViewServerAutoDisconect() override { Record(QStringLiteral("ServerAutoDisconect")); }
    void SetInputFocus() override {}

    using MainWindow::ui_;

protected:
    // Keeps the request as a (windowtype, position) pair and moves nothing; PlacingWindow gets the
    // real placement by naming MainWindow's version.
    void PlaceNotifyWindow(int windowtype, int position) override { placements.emplace_back(windowtype, position); }

private:
    // Takes the thread at the moment of the call, which shows whether a slot ran on the GUI thread
    // or directly on the thread that emitted.
    void Record(const QString& call)
    {
        calls << call;
        threads.push_back(QThread::currentThread());
    }
};
