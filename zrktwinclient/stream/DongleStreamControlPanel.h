#pragma once

#include "zrktwinclient/stream/StreamControlPanel.h"
#include "zrktwinclient/stream/Ui_ZRDongleStreamContolPanel.h"

// The stream panel of dongle mode: casting starts from the dongle's
// button, so the panel only holds the settings of a running cast (high
// or automatic quality, touch back, keep ratio, extended desktop). It
// speaks to the main window through the base's signals only. The virtual
// monitor program is started at most once by a panel.
class DongleStreamControlPanel : public StreamControlPanel {
public:
    explicit DongleStreamControlPanel(QWidget* parent = nullptr);
    ~DongleStreamControlPanel() override;

    void SetKeepRatio(bool keepRatio) override;
    void SetTouchBackState(bool on) override;

    const Ui_ZRDongleStreamContolPanel& Form() const { return ui_; }
    bool IsHighResolution() const { return isHighResolution; }
    bool IsKeepRatio() const { return isKeepRatio; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void ChooseHighQuality();
    void ChooseAutoQuality();
    void OnTouchSwitch();
    void OnKeepRatioSwitch();
    void OnExtendSwitch();
    void ShowQualityMarks();

    bool extend_ = false;
    int extendStarted_ = 0;
    bool extendEnabled_ = true;
    Ui_ZRDongleStreamContolPanel ui_;
};
