#pragma once

#include "shared/WindowCaptureinfo.h"
#include "zrktwinclient/stream/DwmThumbnails.h"
#include "zrktwinclient/stream/Ui_ZRWindowCaptureItem.h"

#include <QWidget>

// One tile of the window picker: the desktop and the extended desktop show
// a picture, application windows a live thumbnail drawn onto the main
// window. A press selects the tile, a double click starts casting it.
class ZRWindowCaptureItem : public QWidget {
    Q_OBJECT

public:
    explicit ZRWindowCaptureItem(QWidget* parent = nullptr);
    ~ZRWindowCaptureItem() override;

    // Tiles 0 and 1: caption and picture from the record's imagePath.
    void SetDesktopTile(int index, const WindowCaptureinfo& info);
    // Window tiles: caption from the title, thumbnail of the record's window
    // drawn onto host.
    void RegisterThumbnail(int index, const WindowCaptureinfo& info, HWND host);
    // Places the thumbnail over the tile's picture, clipped to the visible
    // part of the picker's list.
    void MoveThumbnail(int scrollValue);
    void UnRegisterThumbnail();
    // As a click: emits Click, then shows the tile checked.
    void Select();
    void SetChecked(bool checked);

    // The tile's place in the picker, sent with its signals.
    void SetIndex(int tileIndex) { index = tileIndex; }
    int Index() const { return index; }
    HTHUMBNAIL Thumbnail() const { return thumbnail; }
    bool IsChecked() const;
    const Ui_ZRWindowCaptureItem& Form() const { return ui; }

signals:
    void Click(int index);
    void DoubleClick(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Ui_ZRWindowCaptureItem ui;
    int index = 0;
    HTHUMBNAIL thumbnail = 0;
};
