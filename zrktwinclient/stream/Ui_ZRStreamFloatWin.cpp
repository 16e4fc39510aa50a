/*
 * Builds a small floating window: one central widget whose horizontal layout holds an image label,
 * a text label and a button, from left to right. setupUi creates them and then calls
 * retranslateUi, which leaves the three without text, so whoever owns the form has to supply the
 * content.
 */
#include "zrktwinclient/stream/Ui_ZRStreamFloatWin.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMetaObject>
#include <QPushButton>

void Ui_ZRStreamFloatWin::setupUi(QMainWindow* window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("ZRStreamFloatWin"));
    window->resize(186, 50);
    // Alpha 50 is 80 of 255, so the black plate is about 31 percent opaque. The selector names the
    // central widget, which keeps the plate off its children.
    window->setStyleSheet(QStringLiteral("QWidget#centralwidget\n{\nbackground-color: #50000000;\nborder-radius:4px;\n}"));
    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    horizontalLayout = new QHBoxLayout(centralwidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    label_floatImg = new QLabel(centralwidget);
    label_floatImg->setObjectName(QStringLiteral("label_floatImg"));
    horizontalLayout->addWidget(label_floatImg);
    label_floatText = new QLabel(centralwidget);
    label_floatText->setObjectName(QStringLiteral("label_floatText"));
    QFont font;
    // The families are tried in order, the later ones serving where an earlier one is not
    // installed.
    font.setFamilies({QString::fromUtf8("华文细黑"), QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setPointSize(10);
    label_floatText->setFont(font);
    horizontalLayout->addWidget(label_floatText);
    btn_floatCntl = new QPushButton(centralwidget);
    btn_floatCntl->setObjectName(QStringLiteral("btn_floatCntl"));
    horizontalLayout->addWidget(btn_floatCntl);
    // The main window takes ownership of the central widget and with it of the whole tree.
    window->setCentralWidget(centralwidget);

    retranslateUi(window);
    QMetaObject::connectSlotsByName(window);
}

void Ui_ZRStreamFloatWin::retranslateUi(QMainWindow* window)
{
    window->setWindowTitle(QCoreApplication::translate("ZRStreamFloatWin", "ZRStreamFloatWin"));
    label_floatImg->setText(QString());
    label_floatText->setText(QString());
    btn_floatCntl->setText(QString());
}
