#pragma once

class QFrame;
class QHBoxLayout;
class QLabel;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

// The form of the floating casting toolbar: a stack of the big bar (page 0:
// a white panel with a state tab and six buttons) and the small bar (page
// 1: a dark tab with the casting state). Looks follow the dynamic
// properties the toolbar sets; texts in the context "ApplicationWindow".
class Ui_ApplicationWindow {
public:
    QVBoxLayout* verticalLayout_8 = nullptr;
    QFrame* casting_toolbar = nullptr;
    QHBoxLayout* horizontalLayout_5 = nullptr;
    QStackedWidget* stackedWidget = nullptr;

    QWidget* widget_big_toolbar = nullptr;
    QVBoxLayout* verticalLayout_9 = nullptr;
    QWidget* widget_shadow = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* frame_big_toolbar_title = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QFrame* frame_big_middle = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QLabel* label_big_cast = nullptr;
    QLabel* label_big_cast_title = nullptr;
    QFrame* frame_big_toolbar_button = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;

    QFrame* frame_full_screen = nullptr;
    QVBoxLayout* verticalLayout_7 = nullptr;
    QHBoxLayout* hl_full_screen = nullptr;
    QLabel* icon_full_screen = nullptr;
    QLabel* label_full_screen = nullptr;

    QFrame* frame_pause = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QHBoxLayout* hl_pause = nullptr;
    QLabel* icon_pause = nullptr;
    QLabel* label_pause = nullptr;

    QFrame* frame_switch_window = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QHBoxLayout* hl_switch_window = nullptr;
    QLabel* icon_cutover = nullptr;
    QLabel* label_cutover = nullptr;

    QFrame* frame_touch = nullptr;
    QVBoxLayout* verticalLayout_6 = nullptr;
    QHBoxLayout* hl_touch = nullptr;
    QLabel* icon_touch = nullptr;
    QLabel* label_touch = nullptr;

    QFrame* frame_more = nullptr;
    QVBoxLayout* verticalLayout_5 = nullptr;
    QHBoxLayout* hl_more = nullptr;
    QLabel* icon_more = nullptr;
    QLabel* label_more = nullptr;

    QFrame* frame_close = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QHBoxLayout* hl_close = nullptr;
    QLabel* icon_close = nullptr;
    QLabel* label_close = nullptr;

    QWidget* widget_small_toolbar = nullptr;
    QHBoxLayout* horizontalLayout_6 = nullptr;
    QFrame* frame_small_middle = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    QLabel* label_small_cast = nullptr;
    QLabel* label_small_cast_title = nullptr;

    void setupUi(QWidget* ApplicationWindow);
    void retranslateUi(QWidget* ApplicationWindow);
};
