/*
 * Builds one tile of the window picker as nested fixed-size boxes: the tile holds a card, and the
 * card holds a picture frame above a caption. The sizes and margins depend on one another, so
 * changing one means recomputing the others. The texts start empty and are left to the owner of
 * the tile.
 */
#include "zrktwinclient/stream/Ui_ZRWindowCaptureItem.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

void Ui_ZRWindowCaptureItem::setupUi(QWidget* tile)
{
    if (tile->objectName().isEmpty())
        tile->setObjectName(QStringLiteral("ZRWindowCaptureItem"));
    // The 8 pixel margins below leave 174 x 132, exactly the card's fixed size.
    tile->setFixedSize(190, 148);
    tile->setCursor(Qt::PointingHandCursor);
    verticalLayout = new QVBoxLayout(tile);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(8, 8, 8, 8);

    frame_main = new QFrame(tile);
    frame_main->setObjectName(QStringLiteral("frame_main"));
    frame_main->setFixedSize(174, 132);
    frame_main->setFrameShape(QFrame::StyledPanel);
    frame_main->setFrameShadow(QFrame::Raised);
    // The card's look depends on its dynamic "isCheck" property, so code that changes the property
    // must also polish the card again to make the new look appear.
    frame_main->setStyleSheet(QStringLiteral(
        "QFrame#frame_main[isCheck=false]\n{\nbackground-color: #FFFFFF;\n}\n\n"
        "QFrame#frame_main::hover,pressed[isCheck=false]\n{\nbackground-color: #FFFFFF;\nborder: 2px solid #2A73FF;\n}\n\n"
        "QFrame#frame_main[isCheck=true]\n{\nbackground-color: qlineargradient(x1:0, y1:0, x2:0, y2:1,stop:0 "
        "#4484FF,stop:1 #2A73FF);\n}"));
    verticalLayout_3 = new QVBoxLayout(frame_main);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(10);
    // The width left is 174 - 20 = 154, the picture's width. In height 132 - 10 - 8 = 114 remain;
    // the picture takes 88 and the spacing 10, which leaves 16 for the caption.
    verticalLayout_3->setContentsMargins(10, 10, 10, 8);

    frame_picture = new QFrame(frame_main);
    frame_picture->setObjectName(QStringLiteral("frame_picture"));
    frame_picture->setFixedSize(154, 88);
    frame_picture->setFrameShape(QFrame::StyledPanel);
    frame_picture->setFrameShadow(QFrame::Raised);
    verticalLayout_2 = new QVBoxLayout(frame_picture);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    label_picture = new QLabel(frame_picture);
    label_picture->setObjectName(QStringLiteral("label_picture"));
    label_picture->setFixedSize(154, 88);
    label_picture->setAlignment(Qt::AlignCenter);
    verticalLayout_2->addWidget(label_picture);
    verticalLayout_3->addWidget(frame_picture);

    label_window_name = new QLabel(frame_main);
    label_window_name->setObjectName(QStringLiteral("label_window_name"));
    label_window_name->setAlignment(Qt::AlignCenter);
    verticalLayout_3->addWidget(label_window_name);
    verticalLayout->addWidget(frame_main);

    retranslateUi(tile);
}

void Ui_ZRWindowCaptureItem::retranslateUi(QWidget* tile)
{
    tile->setWindowTitle(QStringLiteral("ZRWindowCaptureItem"));
    // Setting a label's text replaces its content, so running this again on a tile in use clears
    // both the picture and the caption.
    label_picture->setText(QString());
    label_window_name->setText(QString());
}
