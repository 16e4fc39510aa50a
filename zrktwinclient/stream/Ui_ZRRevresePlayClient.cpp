/*
 * Builds the widget tree of the reverse-screen window in code. setupUi creates the title bar with
 * its two nested layouts, then the exit handle, the loading frame, the mouse frame and the toast
 * as direct children of the window, and hands over to retranslateUi for the texts. Object names
 * matter here, because the style sheets select widgets by them. The pointers are filled in by
 * setupUi, so retranslateUi may run only after it. The widgets belong to their Qt parents, and
 * this class deletes nothing.
 */
#include "zrktwinclient/stream/Ui_ZRRevresePlayClient.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QWidget>

namespace {

// Turns a bare picture name into its resource path, so "error.png" becomes
// ":/ZRKTWinClient/Resources/error.png". The name is read as Latin-1.
QString Image(const char* name) { return QStringLiteral(":/ZRKTWinClient/Resources/") + QLatin1String(name); }

// A 20 x 20 title button drawn by its normal and hover pictures.
QPushButton* TitleButton(QWidget* parent, const char* name, const char* normal, const char* hover, bool pointing,
                         bool rightToLeft)
{
    // With a null normal picture the button gets no style sheet here and the caller has to style
    // it; hover is read only when normal is given.
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(20, 20);
    if (pointing)
        button->setCursor(Qt::PointingHandCursor);
    if (rightToLeft)
        button->setLayoutDirection(Qt::RightToLeft);
    // The %1 marker stands in three selectors and arg() fills them all with the object name, so
    // the sheet touches just this button.
    if (normal)
        button->setStyleSheet(QStringLiteral("QPushButton#%1{border:none;border-image: url(%2);}"
                                             "QPushButton#%1:hover,QPushButton#%1:pressed{border-image: url(%3);}")
                                  .arg(QLatin1String(name), Image(normal), Image(hover)));
    return button;
}

}  // namespace

void Ui_ZRRevresePlayClient::setupUi(QWidget* window)
{
    // A name set by the caller is kept, but the background rule below matches only the default
    // name.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("ZRRevresePlayClient"));
    window->resize(780, 496);
    window->setStyleSheet(QStringLiteral("QWidget#ZRRevresePlayClient{border:none;background:#808A87;}"));

    QFrameTitle = new QFrame(window);
    QFrameTitle->setObjectName(QStringLiteral("QFrameTitle"));
    // Starting geometry only: the window's own code later fixes the bar to the real window width
    // and the scaled title height.
    QFrameTitle->setGeometry(QRect(0, 0, 600, 40));
    QFrameTitle->setMinimumSize(600, 40);
    QFrameTitle->setMaximumSize(600, 40);
    QFrameTitle->setStyleSheet(QStringLiteral(
        "QFrame#QFrameTitle{background-color: #2D81FF;border-top-left-radius:15px;border-top-right-radius:15px;"
        "border:none;}"));
    horizontalLayout_2 = new QHBoxLayout(QFrameTitle);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(8);
    // The vertical margins leave 40 - 11 - 9 = 20 pixels, exactly the height of a title button.
    horizontalLayout_2->setContentsMargins(18, 11, 18, 9);

    label_icon = new QLabel(QFrameTitle);
    label_icon->setObjectName(QStringLiteral("label_icon"));
    label_icon->setFixedSize(20, 20);
    label_icon->setStyleSheet(QStringLiteral("border-image: url(%1);").arg(Image("app_logo#2x.png")));
    horizontalLayout_2->addWidget(label_icon);

    label_app_name = new QLabel(QFrameTitle);
    label_app_name->setObjectName(QStringLiteral("label_app_name"));
    label_app_name->setStyleSheet(QStringLiteral("QLabel#label_app_name{padding: 0 6;color:#FFFFFF;}"));
    horizontalLayout_2->addWidget(label_app_name);

    label_line = new QLabel(QFrameTitle);
    label_line->setObjectName(QStringLiteral("label_line"));
    label_line->setFixedSize(1, 18);
    // Qt reads an eight-digit colour as alpha first: 4D is 77 of 255, so the border is white at
    // about 30 percent.
    label_line->setStyleSheet(QStringLiteral("background:#FFFFFF;border:1px solid #4DFFFFFF;"));
    horizontalLayout_2->addWidget(label_line);

    btn_device = TitleButton(QFrameTitle, "btn_device", "device_normal.png", "device_hover.png", false, false);
    horizontalLayout_2->addWidget(btn_device);

    // The expanding spacer takes the free width and so pushes the window buttons to the right end
    // of the bar.
    horizontalSpacer = new QSpacerItem(200, 48, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_2->addItem(horizontalSpacer);

    // Made without a parent; addLayout below places it in the title bar's layout, which then owns
    // it.
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(20);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    btn_change_window_max = TitleButton(QFrameTitle, "btn_change_window_max", "maximize_normal.png",
                                        "maximize_hover.png", true, false);
    horizontalLayout->addWidget(btn_change_window_max);
    btn_min = TitleButton(QFrameTitle, "btn_min", "minimize_normal.png", "minimize_hover.png", true, true);
    horizontalLayout->addWidget(btn_min);
    // Drawn by an icon rather than a style sheet picture, because the window swaps the icon itself
    // when the pointer enters or leaves. Hence the null pictures and the separate transparent
    // style.
    btn_change_window = TitleButton(QFrameTitle, "btn_change_window", nullptr, nullptr, true, true);
    btn_change_window->setStyleSheet(QStringLiteral("QPushButton#btn_change_window{border:none;background:transparent;}"));
    btn_change_window->setIcon(QIcon(Image("reduction_normal.png")));
    btn_change_window->setIconSize(QSize(20, 20));
    horizontalLayout->addWidget(btn_change_window);
    btn_close = TitleButton(QFrameTitle, "btn_close", "close_normal.png", "close_hover.png", true, true);
    horizontalLayout->addWidget(btn_close);
    horizontalLayout_2->addLayout(horizontalLayout);

    // A child of the window, not of the title bar, so it can lie on the picture. The radius of 18
    // is half the height of 36, which gives round ends; alpha 99 is 153 of 255, or 60 percent
    // black.
    QFrameExit = new QFrame(window);
    QFrameExit->setObjectName(QStringLiteral("QFrameExit"));
    QFrameExit->setGeometry(QRect(400, 200, 190, 36));
    QFrameExit->setFixedSize(190, 36);
    QFrameExit->setStyleSheet(QStringLiteral("QFrame#QFrameExit{background-color:#99000000;border:1px solid #666666;border-radius:18px;}"));
    btn_exit = new QPushButton(QFrameExit);
    btn_exit->setObjectName(QStringLiteral("btn_exit"));
    btn_exit->setGeometry(QRect(10, 8, 22, 22));
    btn_exit->setFixedSize(22, 22);
    btn_exit->setStyleSheet(QStringLiteral("QPushButton#btn_exit{border:none;border-image: url(%1);}"
                                           "QPushButton#btn_exit:hover,QPushButton#btn_exit:pressed{border-image: url(%2);}")
                                .arg(Image("icon_exit.png"), Image("ic_back_hover.png")));
    label_exit_tip = new QLabel(QFrameExit);
    label_exit_tip->setObjectName(QStringLiteral("label_exit_tip"));
    // The text starts 8 pixels right of the button, which ends at 10 + 22 = 32.
    label_exit_tip->setGeometry(QRect(40, 0, 100, 36));
    label_exit_tip->setFixedSize(100, 36);
    label_exit_tip->setLayoutDirection(Qt::LeftToRight);
    label_exit_tip->setStyleSheet(QStringLiteral("QLabel#label_exit_tip{color:#FFFFFF;background:transparent;}"));

    frame_showloading = new QFrame(window);
    frame_showloading->setObjectName(QStringLiteral("frame_showloading"));
    frame_showloading->setGeometry(QRect(540, 350, 141, 91));
    // The same grey as the window's background, so the frame looks like an empty window while it
    // covers the video area.
    frame_showloading->setStyleSheet(QStringLiteral("QFrame#frame_showloading{background:#808A87;}"));
    frame_showloading->setFrameShape(QFrame::StyledPanel);
    frame_showloading->setFrameShadow(QFrame::Raised);

    frame_mouse = new QFrame(window);
    frame_mouse->setObjectName(QStringLiteral("frame_mouse"));
    frame_mouse->setGeometry(QRect(340, 370, 120, 80));
    frame_mouse->setStyleSheet(QStringLiteral("QFrame#frame_mouse{background:transparent;}"));

    frame_control_dialog = new QFrame(window);
    frame_control_dialog->setObjectName(QStringLiteral("frame_control_dialog"));
    frame_control_dialog->setGeometry(QRect(70, 180, 200, 48));
    frame_control_dialog->setFixedHeight(48);
    // The icon's picture follows its dynamic "success" property. Until that is set neither rule
    // matches and no picture shows, and after a change the label must be polished again.
    frame_control_dialog->setStyleSheet(QStringLiteral(
        "QFrame#frame_control_dialog{background-color:#9908101B;border-radius:8px;}"
        "QLabel#label_control_icon[success=\"true\"]{border-image: url(%1);}"
        "QLabel#label_control_icon[success=\"false\"]{border-image: url(%2);}"
        "QLabel#label_control_tip{color:#FFFFFF;background:transparent;}")
                                            .arg(Image("dongle_successful.png"), Image("error.png")));
    label_control_icon = new QLabel(frame_control_dialog);
    label_control_icon->setObjectName(QStringLiteral("label_control_icon"));
    // Centred in the 48 pixel high toast: (48 - 24) / 2 = 12. The icon ends at 39 and the text
    // starts at 50.
    label_control_icon->setGeometry(QRect(15, 12, 24, 24));
    label_control_icon->setFixedSize(24, 24);
    label_control_tip = new QLabel(frame_control_dialog);
    label_control_tip->setObjectName(QStringLiteral("label_control_tip"));
    label_control_tip->setGeometry(QRect(50, 12, 54, 24));
    label_control_tip->setFixedHeight(24);

    // Both calls need the finished tree: retranslateUi uses the labels and buttons made above, and
    // connectSlotsByName finds children by object name to link slots called on_name_signal.
    retranslateUi(window);
    QMetaObject::connectSlotsByName(window);
}

void Ui_ZRRevresePlayClient::retranslateUi(QWidget* window)
{
    // The translation context has to equal the one in the translation files; without a match
    // translate() returns the key itself, such as "app_name".
    const char* context = "ZRRevresePlayClient";
    window->setWindowTitle(QCoreApplication::translate(context, "app_name"));
    label_icon->setText(QString());
    label_app_name->setText(QCoreApplication::translate(context, "app_name"));
    label_line->setText(QString());
    btn_device->setText(QString());
    btn_change_window_max->setText(QString());
    btn_min->setText(QString());
    btn_change_window->setText(QString());
    btn_close->setText(QString());
    btn_exit->setText(QString());
    label_exit_tip->setText(QCoreApplication::translate(context, "revrese_exit_tip"));
    label_control_icon->setText(QString());
    // Just a first text: the window replaces it each time it shows a toast.
    label_control_tip->setText(QCoreApplication::translate(context, "revrese_touch_toast"));
}
