/*
 * Turns the signals of a normal stream panel into a single list of strings, so a test can compare
 * what was requested, with which arguments and in which order. The constructor makes the
 * connections, each of which formats its arguments and appends one entry; Take hands over the
 * entries gathered so far and starts afresh. Create the log before the action under test, since
 * earlier signals are not recorded.
 */
#pragma once

#include "zrktwinclient/stream/NormalStreamControlPanel.h"

#include <QObject>
#include <QStringList>
#include <QThread>

// Every request of a normal stream panel as text, in the order it reached
// the GUI thread ("startStream(101,false,2)"); cancleTopmost, which every
// clearing of the picker sends, only when asked for.
class PanelSignalLog : public QObject {
public:
    explicit PanelSignalLog(NormalStreamControlPanel& panel, bool withTopmost = false)
    {
        // The handlers below capture this helper and b by value, because both are locals that are
        // gone once the constructor returns. The captured this stays valid for as long as the
        // connections do.
        auto add = [this](const QString& entry) {
            log << entry;
            if (QThread::currentThread() != thread())
                offThread = true;
        };
        auto b = [](bool v) { return QString::fromLatin1(v ? "true" : "false"); };
        // Passing this as context ends the connection when the log is destroyed. It also means
        // that a signal emitted on another thread is queued, and its entry appears only after the
        // log's thread has processed events.
        connect(&panel, &StreamControlPanel::pushingStream, this, [add] { add("pushingStream"); });
        connect(&panel, &StreamControlPanel::resumeStream, this, [add] { add("resumeStream"); });
        connect(&panel, &StreamControlPanel::pauseStream, this, [add] { add("pauseStream"); });
        connect(&panel, &StreamControlPanel::startStream, this, [add, b](HWND hwnd, bool document, MirrorType type) {
            add(QStringLiteral("startStream(%1,%2,%3)").arg(hwnd).arg(b(document)).arg(int(type)));
        });
        // Enum values are written as numbers, so window 102 with a type of value 1 reads
        // "cutoverStream(102,1)". Renumbering MirrorType would change the expected texts.
        connect(&panel, &StreamControlPanel::cutoverStream, this, [add](HWND hwnd, MirrorType type) {
            add(QStringLiteral("cutoverStream(%1,%2)").arg(hwnd).arg(int(type)));
        });
        connect(&panel, &StreamControlPanel::setCutoverModule, this,
                [add, b](bool on) { add(QStringLiteral("setCutoverModule(%1)").arg(b(on))); });
        connect(&panel, &StreamControlPanel::endStream, this, [add] { add("endStream"); });
        connect(&panel, &StreamControlPanel::closeTouchBack, this, [add] { add("closeTouchBack"); });
        connect(&panel, &StreamControlPanel::openTouchBack, this, [add] { add("openTouchBack"); });
        connect(&panel, &StreamControlPanel::fullScreen, this,
                [add, b](bool on) { add(QStringLiteral("fullScreen(%1)").arg(b(on))); });
        connect(&panel, &StreamControlPanel::keepRatioScreen, this,
                [add, b](bool on) { add(QStringLiteral("keepRatioScreen(%1)").arg(b(on))); });
        connect(&panel, &StreamControlPanel::startReverseScreenSgl, this,
                [add, b](bool on) { add(QStringLiteral("startReverseScreenSgl(%1)").arg(b(on))); });
        connect(&panel, &StreamControlPanel::getCaptureWindow, this, [add] { add("getCaptureWindow"); });
        // The tip is inserted as it stands, in whatever language it was emitted; percent signs in
        // it are kept, because no further arg call follows.
        connect(&panel, &StreamControlPanel::showTipSgl, this,
                [add](const QString& tip) { add(QStringLiteral("showTipSgl(%1)").arg(tip)); });
        // The choice is made once, at construction; a test that wants these entries needs a log
        // created with the flag set.
        if (withTopmost)
            connect(&panel, &StreamControlPanel::cancleTopmost, this, [add] { add("cancleTopmost"); });
        connect(&panel, &StreamControlPanel::changeBitRateSgl, this,
                [add](int rate) { add(QStringLiteral("changeBitRateSgl(%1)").arg(rate)); });
        connect(&panel, &StreamControlPanel::showWind, this, [add] { add("showWind"); });
        connect(&panel, &StreamControlPanel::hideWind, this, [add] { add("hideWind"); });
        // These signals are named through NormalStreamControlPanel rather than the base class,
        // which is why the constructor asks for that type.
        connect(&panel, &NormalStreamControlPanel::unlinkClieked, this, [add] { add("unlinkClieked"); });
        connect(&panel, &NormalStreamControlPanel::showCancelPushStream, this,
                [add](int itype) { add(QStringLiteral("showCancelPushStream(%1)").arg(itype)); });
        connect(&panel, &NormalStreamControlPanel::showStartPushStream, this, [add] { add("showStartPushStream"); });
        connect(&panel, &NormalStreamControlPanel::OtherWindowTop, this, [add] { add("OtherWindowTop"); });
        connect(&panel, &NormalStreamControlPanel::StartMirror, this, [add] { add("StartMirror"); });
    }

    // Reading empties the list, so a second call straight after returns nothing and each step of a
    // test sees just its own entries. The offThread flag is not reset and covers the log's whole
    // life.
    QStringList Take()
    {
        QStringList taken = log;
        log.clear();
        return taken;
    }

    QStringList log;
    bool offThread = false;
};
