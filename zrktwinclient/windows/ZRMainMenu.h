#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class ZRMainMenu;
}

// The main window's drop-down menu: a translucent pop-up with a small
// arrow and a white panel holding the settings and about entries; the
// about entry carries the upgrade badge while an update is offered. Its
// width follows its texts.
class ZRMainMenu : public QDialog {
    Q_OBJECT

public:
    explicit ZRMainMenu(QWidget* parent = nullptr);
    ~ZRMainMenu() override;

    void SetUpgradeBadgeVisible(bool visible);
    bool IsUpgradeBadgeVisible() const;

signals:
    void SettingsSgl();
    void AboutSgl();
    // Emitted on the menu by the main window when an update check answers.
    void VisibleUpgradeIcon(bool visible);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The widest entry text plus its icon, with the entry's margins, in
    // screen pixels.
    int EntryContentWidth() const;
    void UpdateMenuWidth();
    // Opaque (no compositing manager), only the panel and its arrow show,
    // not the margin its shadow would fill.
    void UpdateShape();

    std::unique_ptr<Ui::ZRMainMenu> ui;
    bool translucent = true;
};
