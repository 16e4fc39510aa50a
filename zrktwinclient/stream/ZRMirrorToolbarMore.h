#pragma once

#include "zrktwinclient/stream/Ui_ZRMirrorToolbarMore.h"

#include <QWidget>

// The casting toolbar's popup below its More button: the clarity (three
// radio buttons, ids 0 UHD, 1 HD, 2 Smooth) and the keep-aspect-ratio
// switch. It only reports the user's choices; the toolbar relays them. It
// hides itself when it loses activation.
class ZRMirrorToolbarMore : public QWidget {
    Q_OBJECT

public:
    explicit ZRMirrorToolbarMore(QWidget* parent = nullptr);
    ~ZRMirrorToolbarMore() override;

    // Places the popup's top centre at (x, y) in global coordinates.
    void ShowAt(int x, int y);
    // Neither setter emits a signal.
    void SetAspectRatioChecked(bool checked);
    // 2048, 1024, 512 check UHD, HD, Smooth; 128 greys the choice out.
    void SetClarity(int bitrate);

    bool IsClarityEnabled() const { return clarityEnabled; }
    const Ui_ZRMirrorToolbarMore& Form() const { return ui; }

signals:
    void ToolbarMoreHide();
    void AspectRatioChange(bool is_check);
    void ClarityChange(int clarity);

public slots:
    void OnCheckBoxAspectRatioClicked();
    void OnClarityButtonClicked(int i);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetClarityEnabled(bool able);
    void AdjustLayout();

    Ui_ZRMirrorToolbarMore ui;
    bool clarityEnabled = true;
    bool translucent = true;
};
