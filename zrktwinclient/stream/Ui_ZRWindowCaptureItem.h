#pragma once

class QFrame;
class QLabel;
class QVBoxLayout;
class QWidget;

// The form of one picker tile: a picture over a caption on a card whose
// look follows its "isCheck" property.
class Ui_ZRWindowCaptureItem {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* frame_main = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QFrame* frame_picture = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QLabel* label_picture = nullptr;
    QLabel* label_window_name = nullptr;

    void setupUi(QWidget* ZRWindowCaptureItem);
    void retranslateUi(QWidget* ZRWindowCaptureItem);
};
