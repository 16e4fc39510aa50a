#pragma once

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class ZRLoadingLabel;

// The form of one request strip in a device row: the coloured tip on the
// left; the accept and refuse buttons, or the loading mark, on the right.
class Ui_ZRRequestFrame {
public:
    QHBoxLayout* horizontalLayout = nullptr;
    QFrame* frame_2 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QFrame* frame = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QFrame* frame_3 = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    QLabel* requestTipLabel = nullptr;
    QFrame* controlFrame = nullptr;
    QHBoxLayout* horizontalLayout_5 = nullptr;
    QLabel* label_2 = nullptr;
    QPushButton* acceptButton = nullptr;
    QLabel* label = nullptr;
    QPushButton* refuseButton = nullptr;
    ZRLoadingLabel* loadingLabel = nullptr;

    void setupUi(QFrame* ZRRequestFrame);
    void retranslateUi(QFrame* ZRRequestFrame);
};
