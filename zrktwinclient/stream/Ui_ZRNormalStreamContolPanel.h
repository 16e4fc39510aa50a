/*
 * Holds the two-page form as public pointers, null until setupUi has run. setupUi builds the tree
 * under the widget passed in, sets the texts through retranslateUi, shows page 0 and then connects
 * that widget's slots by name. The objects belong to Qt's parent chain and die with the top
 * widget, after which these pointers must not be used.
 */
#pragma once

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

// The form of the normal stream panel: page 0 with the mirror and
// reverse-screen cards, page 1 the window picker's scrolling list and its
// two buttons. Texts in the context "ZRNormalStreamContolPanel".
class Ui_ZRNormalStreamContolPanel {
public:
    QVBoxLayout* verticalLayout_4 = nullptr;
    QStackedWidget* stackedWidget_all = nullptr;

    // Index 0 of stackedWidget_all, since it is added first, in spite of the 3 in its name.
    QWidget* page_3 = nullptr;
    QVBoxLayout* verticalLayout_8 = nullptr;
    QHBoxLayout* horizontalLayout_14 = nullptr;
    QFrame* frame_icon = nullptr;
    QVBoxLayout* verticalLayout_9 = nullptr;
    QFrame* frame = nullptr;
    QVBoxLayout* verticalLayout_11 = nullptr;
    QHBoxLayout* horizontalLayout_15 = nullptr;
    QLabel* label_icon = nullptr;
    QHBoxLayout* horizontalLayout_16 = nullptr;
    QLabel* label_name = nullptr;
    QHBoxLayout* horizontalLayout_17 = nullptr;
    QLabel* label_point = nullptr;
    QLabel* label_connect = nullptr;
    QHBoxLayout* horizontalLayout_18 = nullptr;
    QLabel* home_image = nullptr;
    QFrame* frame_start = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    QFrame* frame_mirror = nullptr;
    QVBoxLayout* verticalLayout_7 = nullptr;
    QHBoxLayout* horizontalLayout_11 = nullptr;
    QLabel* label_device = nullptr;
    QVBoxLayout* verticalLayout_12 = nullptr;
    QHBoxLayout* horizontalLayout_19 = nullptr;
    QLabel* label_point_2 = nullptr;
    QLabel* label_mirror_title = nullptr;
    QLabel* label_mirror_text = nullptr;
    QFrame* frame_mirror_botton = nullptr;
    QHBoxLayout* horizontalLayout_13 = nullptr;
    QPushButton* btn_start_mirror = nullptr;
    QFrame* frame_desktop = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QHBoxLayout* horizontalLayout_8 = nullptr;
    QLabel* label_desktop = nullptr;
    QVBoxLayout* verticalLayout_14 = nullptr;
    QHBoxLayout* horizontalLayout_20 = nullptr;
    QLabel* label_point_3 = nullptr;
    QLabel* label_desktop_title = nullptr;
    QLabel* label_desktop_text = nullptr;
    QFrame* frame_desktop_botton = nullptr;
    QHBoxLayout* horizontalLayout_9 = nullptr;
    QPushButton* btn_start_desktop = nullptr;

    // Index 1 of the stack; showing the picker takes setCurrentIndex(1), or setCurrentWidget with
    // this pointer.
    QWidget* page_2 = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QFrame* frame_content = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QScrollArea* scrollArea = nullptr;
    // Left without layout or children by setupUi, so the picker's list is blank until something is
    // put in here.
    QWidget* listscrollWidgets = nullptr;
    QFrame* frame_bottom = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QFrame* frame_btn_window = nullptr;
    QHBoxLayout* horizontalLayout_12 = nullptr;
    QPushButton* btn_cancel_window = nullptr;
    QPushButton* btn_castscreen_window = nullptr;

    // Meant to run once per object: a second call would overwrite the pointers with newly built
    // widgets.
    void setupUi(QWidget* ZRNormalStreamContolPanel);
    void retranslateUi(QWidget* ZRNormalStreamContolPanel);
};
