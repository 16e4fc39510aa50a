#pragma once

class QDialog;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class QWidget;
class ZRListWidget;

// The form of the device manager page: a back button, the title and the
// give-back and disconnect-all buttons over either the empty page or the
// scrolling list of device rows.
class Ui_ZRDeviceManagerDialog {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* backFrame = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QPushButton* closeButton = nullptr;
    QLabel* deviceManagerLabel = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* quitCtrlButton = nullptr;
    QPushButton* disconnectAllButton = nullptr;
    QFrame* contentFrame = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QWidget* page_empty = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label = nullptr;
    QWidget* page_devices = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QScrollArea* scrollArea = nullptr;
    ZRListWidget* listWidget = nullptr;

    void setupUi(QDialog* ZRDeviceManagerDialog);
    void retranslateUi(QDialog* ZRDeviceManagerDialog);
};
