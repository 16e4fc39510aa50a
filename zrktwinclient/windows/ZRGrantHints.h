#pragma once

#include <QDialog>

#include <memory>

class QHBoxLayout;
class QLabel;
class QPainterPath;
class QPushButton;
class QFrame;
class QVBoxLayout;

// The form of the control-granted hint.
class Ui_ZRGrantHints {
public:
    QVBoxLayout* verticalLayout_3 = nullptr;
    QFrame* shadowFrame = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label = nullptr;
    QPushButton* pushButton = nullptr;
    QLabel* label_2 = nullptr;

    void setupUi(QDialog* ZRGrantHints);
    void retranslateUi(QDialog* ZRGrantHints);
};

// The speech bubble that tells the user the receiver granted this PC
// control and the device list is there: a dark rounded body with an arrow
// up at its top centre, a title, a text and a close button. The main
// window places it under its device button.
class ZRGrantHints : public QDialog {
    Q_OBJECT
public:
    explicit ZRGrantHints(QWidget* parent);
    ~ZRGrantHints() override;

    const Ui_ZRGrantHints& Form() const { return ui; }
    // The arrow's height and the body's top offset, fixed at the first
    // paint of any hint (0 before).
    static int ArrowHeight();
    static int TopOffset();
    // The painted body (without the arrow), once painted.
    QRectF BodyRect() const;

signals:
    void ShowSgl();

public slots:
    void RefreshTexts();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildBubble();

    Ui_ZRGrantHints ui;
    int margin = 0;
    int textHeight = 0;
    std::unique_ptr<QPainterPath> bubble;
    QRectF body;
};
