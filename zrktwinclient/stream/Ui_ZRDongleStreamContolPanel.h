/*
 * Declares the plain form object for the dongle panel: public pointers to widgets and layouts,
 * plus two methods that take the host widget. It has no destructor and frees nothing itself. Only
 * pointers are stored, so forward declarations are enough here, and code that calls into one of
 * these widgets must include that widget's own header.
 */
#pragma once

class ClickableLabel;
class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

// The form of the dongle-mode stream panel: a centred title, the two
// quality rows, and the touch, keep-ratio and extended-desktop switches
// with their notes.
class Ui_ZRDongleStreamContolPanel {
public:
    // Each pointer starts as null, so a use before it has been set meets a null pointer and not a
    // random address.
    QWidget* layoutWidget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* paddinglabel3 = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* paddinglabel3_2 = nullptr;
    QFrame* hdFrame = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    ClickableLabel* highQualityTextLabel = nullptr;
    ClickableLabel* highQualityFlagLabel = nullptr;
    QFrame* autoFrame = nullptr;
    QHBoxLayout* horizontalLayout_15 = nullptr;
    ClickableLabel* lowQualityTextLabel = nullptr;
    ClickableLabel* lowQualityFlagLabel = nullptr;
    QLabel* paddinglabel2 = nullptr;
    QFrame* touchFrame = nullptr;
    QHBoxLayout* horizontalLayout_22 = nullptr;
    QLabel* label_33 = nullptr;
    QCheckBox* allowTouchCheckBox = nullptr;
    QLabel* paddinglabel3_3 = nullptr;
    QLabel* label_13 = nullptr;
    QLabel* paddinglabel1 = nullptr;
    QFrame* touchFrame_3 = nullptr;
    QHBoxLayout* horizontalLayout_25 = nullptr;
    QLabel* label_37 = nullptr;
    QCheckBox* keepRatioCheckBox = nullptr;
    QLabel* paddinglabel3_4 = nullptr;
    QLabel* label_15 = nullptr;
    QLabel* label_4 = nullptr;
    QFrame* touchFrame_4 = nullptr;
    QHBoxLayout* horizontalLayout_26 = nullptr;
    QLabel* label_38 = nullptr;
    QCheckBox* ExtendCheckBox = nullptr;

    void setupUi(QWidget* ZRDongleStreamContolPanel);
    void retranslateUi(QWidget* ZRDongleStreamContolPanel);
};
