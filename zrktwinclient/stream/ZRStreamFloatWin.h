#pragma once

#include "zrktwinclient/stream/Ui_ZRStreamFloatWin.h"

#include <QMainWindow>
#include <QPointer>

// A small always-on-top plate at the top edge of a display with one button
// that calls the owner's slot_pause_and_resume(). It can be dragged; when
// released it snaps to the top edge of the display under the cursor.
class ZRStreamFloatWin : public QMainWindow {
public:
    ZRStreamFloatWin(QObject* owner, QWidget* parent);

    const Ui_ZRStreamFloatWin& Form() const { return ui; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Ui_ZRStreamFloatWin ui;
    int pressOffsetX = 0;
    int pressOffsetY = 0;
    QPointer<QObject> owner;
};
