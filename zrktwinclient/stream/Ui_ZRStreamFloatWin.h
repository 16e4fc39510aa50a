#pragma once

class QHBoxLayout;
class QLabel;
class QMainWindow;
class QPushButton;
class QWidget;

// The form of the floating pause window: an image, a text and one button on
// a dark translucent plate.
class Ui_ZRStreamFloatWin {
public:
    QWidget* centralwidget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label_floatImg = nullptr;
    QLabel* label_floatText = nullptr;
    QPushButton* btn_floatCntl = nullptr;

    void setupUi(QMainWindow* ZRStreamFloatWin);
    void retranslateUi(QMainWindow* ZRStreamFloatWin);
};
