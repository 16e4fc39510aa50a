#pragma once

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class QWidget;
class TextTruncLabel;
class ZRLoadingLabel;

// The form of one device row: a white card with the type icon and the
// name; on page 0 the "connected" badge with the view and disconnect
// buttons, on page 1 the request frames; an optional Chromecast tip below.
class Ui_ZRDeviceItem {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* frame_4 = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QFrame* contentFrame = nullptr;
    QHBoxLayout* horizontalLayout_5 = nullptr;
    QFrame* frame_3 = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QFrame* paddingFrame = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* deviceIconLabel = nullptr;
    TextTruncLabel* deviceNameLabel = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QWidget* page_3 = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QFrame* frame_2 = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    QFrame* frame_5 = nullptr;
    QHBoxLayout* horizontalLayout_6 = nullptr;
    QLabel* label_2 = nullptr;
    QFrame* frame = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* label_4 = nullptr;
    ZRLoadingLabel* loadingLabel = nullptr;
    QPushButton* viewButton = nullptr;
    QLabel* label = nullptr;
    QPushButton* disconnectButton = nullptr;
    QWidget* page_4 = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QFrame* statusFrame = nullptr;
    QFrame* chromeCastFrame = nullptr;
    QHBoxLayout* horizontalLayout_7 = nullptr;
    QFrame* frame_6 = nullptr;
    QHBoxLayout* horizontalLayout_8 = nullptr;
    QLabel* chromeCastErrorIcon = nullptr;
    QLabel* chromeCastTipLabel = nullptr;

    void setupUi(QWidget* ZRDeviceItem);
    void retranslateUi(QWidget* ZRDeviceItem);
};
