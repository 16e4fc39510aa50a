/*
 * Holds the pointers to the popup's widgets and layouts, all null until setupUi builds the tree
 * under the widget it is given. retranslateUi may be called only after that, since it writes
 * through these pointers. The class deletes nothing: Qt's parent links own the objects.
 */
#pragma once

class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QVBoxLayout;
class QWidget;

// The form of the clarity and aspect-ratio popup; texts in the translation
// context "ZRMirrorToolbarMore".
class Ui_ZRMirrorToolbarMore {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QLabel* label_arrow = nullptr;
    QFrame* frame = nullptr;
    QVBoxLayout* verticalLayout_5 = nullptr;
    QFrame* frame_clarity = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QLabel* label_clarity_title = nullptr;
    QFrame* frame_radioButton = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    // These three form one exclusive group, since they share frame_radioButton as parent.
    QRadioButton* radioButton_UHD = nullptr;
    QRadioButton* radioButton_HD = nullptr;
    QRadioButton* radioButton_Smooth = nullptr;
    QFrame* frame_aspect_ratio = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QFrame* frame_aspect_ratio_text = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QLabel* label_aspect_ratio_title = nullptr;
    QLabel* label_aspect_ratio_text = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QCheckBox* checkBox_aspect_ratio = nullptr;

    void setupUi(QWidget* ZRMirrorToolbarMore);
    void retranslateUi(QWidget* ZRMirrorToolbarMore);
};
