#pragma once

class QDialog;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The form of a notification window: the icon, a name line over a tip
// line, the count badge, and the accept and reject buttons on the right.
class Ui_ZRNotifyWindow {
public:
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QFrame* shadowFrame = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QFrame* displayFrame = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* deviceIconLabel = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QLabel* deviceNameLabel = nullptr;
    QLabel* requestTipLabel = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* requestCountLabel = nullptr;
    QFrame* controlFrame = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QPushButton* acceptButton = nullptr;
    QPushButton* refuseButton = nullptr;

    void setupUi(QDialog* ZRNotifyWindow);
    void retranslateUi(QDialog* ZRNotifyWindow);
};
