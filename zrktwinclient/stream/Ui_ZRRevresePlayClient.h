#pragma once

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QWidget;

// The form of the reverse-screen window: a blue title bar (icon, name,
// separator, device button, the window buttons), the exit handle, the grey
// loading frame, an empty mouse frame and the toast.
class Ui_ZRRevresePlayClient {
public:
    QFrame* QFrameTitle = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* label_icon = nullptr;
    QLabel* label_app_name = nullptr;
    QLabel* label_line = nullptr;
    QPushButton* btn_device = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* btn_change_window_max = nullptr;
    QPushButton* btn_min = nullptr;
    QPushButton* btn_change_window = nullptr;
    QPushButton* btn_close = nullptr;
    QFrame* QFrameExit = nullptr;
    QPushButton* btn_exit = nullptr;
    QLabel* label_exit_tip = nullptr;
    QFrame* frame_showloading = nullptr;
    QFrame* frame_mouse = nullptr;
    QFrame* frame_control_dialog = nullptr;
    QLabel* label_control_icon = nullptr;
    QLabel* label_control_tip = nullptr;

    void setupUi(QWidget* ZRRevresePlayClient);
    void retranslateUi(QWidget* ZRRevresePlayClient);
};
