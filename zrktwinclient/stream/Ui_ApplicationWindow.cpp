/*
 * Builds the widget tree, layouts and style sheets of a two-page toolbar. setupUi must run first:
 * it creates the objects, stores their pointers in the public fields and ends by calling
 * retranslateUi, which writes the texts and can be run again later. The style rules select on
 * object names and on dynamic properties such as state, able and switch, so the look is changed by
 * setting properties rather than by assigning pictures. The small helpers build those rules and
 * the structure that the six buttons share.
 */
#include "zrktwinclient/stream/Ui_ApplicationWindow.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace {

const QString kImages = QStringLiteral(":/ZRKTWinClient/Resources/");

// The object name matters beyond identification: style rules such as QFrame#frame_big_middle find
// their widget by it, so a name has to be changed in both places. The parent owns the frame.
QFrame* MakePanel(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

// Takes up spare width. One on each side of a panel shares the space equally and keeps the panel
// centred; the layout that receives the item owns it.
QSpacerItem* HorizontalSpacer() { return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum); }

void SetFixedHeight(QWidget* widget, int height)
{
    widget->setMinimumHeight(height);
    widget->setMaximumHeight(height);
}

// The closing newline lets several rules be joined with + into one sheet.
QString Rule(const QString& selector, const QString& body) { return selector + QStringLiteral("{") + body + QStringLiteral("}\n"); }

// A border-image without cut values is stretched over the whole widget, so the label's fixed size
// decides how large the picture appears.
QString Image(const char* file) { return QStringLiteral("border-image: url(%1%2);").arg(kImages, QLatin1String(file)); }

// Gives one dot two looks, chosen by its state property. For label_big_cast the first selector
// reads QLabel#label_big_cast[state="casting"]. With another value, or before the property is set,
// neither rule matches and the dot shows no picture.
QString DotStyle(const char* name)
{
    const QString widget = QStringLiteral("QLabel#%1").arg(QLatin1String(name));
    return Rule(widget + QStringLiteral("[state=\"casting\"]"), Image("ic_casting.png")) +
           Rule(widget + QStringLiteral("[state=\"pausing\"]"), Image("ic_pausing.png"));
}

// One of the six buttons: a frame holding a column of the icon row and the
// text label.
void MakeButton(QWidget* parent, QHBoxLayout* row, const char* frameName, const char* columnName,
                const char* iconRowName, const char* iconName, const char* labelName, QFrame*& frame,
                QVBoxLayout*& column, QHBoxLayout*& iconRow, QLabel*& icon, QLabel*& label)
{
    // The last five parameters are references to the caller's pointers, so each new object lands
    // directly in its field of the form.
    frame = MakePanel(parent, frameName);
    // At least 65 wide and free to grow as the row shares out its width, but fixed in height.
    // Inside, 8 of top margin, 24 of icon and 18 of text use 50 of the 54 pixels.
    frame->setMinimumSize(65, 54);
    SetFixedHeight(frame, 54);
    frame->setCursor(Qt::PointingHandCursor);
    column = new QVBoxLayout(frame);
    column->setObjectName(QString::fromLatin1(columnName));
    column->setSpacing(0);
    column->setContentsMargins(0, 8, 0, 0);
    // Made without a parent; column->addLayout below hands it to the column, while the icon itself
    // is a child of the frame.
    iconRow = new QHBoxLayout();
    iconRow->setObjectName(QString::fromLatin1(iconRowName));
    iconRow->setSpacing(6);
    icon = new QLabel(frame);
    icon->setObjectName(QString::fromLatin1(iconName));
    icon->setFixedSize(24, 24);
    iconRow->addWidget(icon);
    column->addLayout(iconRow);
    label = new QLabel(frame);
    label->setObjectName(QString::fromLatin1(labelName));
    SetFixedHeight(label, 18);
    label->setAlignment(Qt::AlignCenter);
    column->addWidget(label);
    // Appending here makes the order of the MakeButton calls the order of the buttons along the
    // row.
    row->addWidget(frame);
}

}  // namespace

void Ui_ApplicationWindow::setupUi(QWidget* top)
{
    if (top->objectName().isEmpty())
        top->setObjectName(QStringLiteral("ApplicationWindow"));
    // Wide enough for the big bar: six buttons of 65 make 390, and 30 of row margins plus 24 of
    // outer margins bring that to 444 of the 448.
    top->resize(448, 106);
    top->setStyleSheet(QString());

    verticalLayout_8 = new QVBoxLayout(top);
    verticalLayout_8->setObjectName(QStringLiteral("verticalLayout_8"));
    verticalLayout_8->setSpacing(0);
    verticalLayout_8->setContentsMargins(0, 0, 0, 0);
    casting_toolbar = new QFrame(top);
    casting_toolbar->setObjectName(QStringLiteral("casting_toolbar"));
    casting_toolbar->setMinimumSize(0, 0);
    casting_toolbar->setStyleSheet(QString());
    horizontalLayout_5 = new QHBoxLayout(casting_toolbar);
    horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
    horizontalLayout_5->setSpacing(0);
    horizontalLayout_5->setContentsMargins(0, 0, 0, 0);
    stackedWidget = new QStackedWidget(casting_toolbar);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));

    // Page 0, the big bar.
    widget_big_toolbar = new QWidget();
    widget_big_toolbar->setObjectName(QStringLiteral("widget_big_toolbar"));
    // The 106 is the sum of the parts: a title of 22, a button row of 72 and the bottom margin of
    // 12 set below. Changing one of them means changing this as well.
    SetFixedHeight(widget_big_toolbar, 106);
    verticalLayout_9 = new QVBoxLayout(widget_big_toolbar);
    verticalLayout_9->setObjectName(QStringLiteral("verticalLayout_9"));
    verticalLayout_9->setSpacing(0);
    // Space is left at the sides and the bottom but not at the top, so the white panel meets the
    // bar's upper edge, where its corners are square.
    verticalLayout_9->setContentsMargins(12, 0, 12, 12);
    widget_shadow = new QWidget(widget_big_toolbar);
    widget_shadow->setObjectName(QStringLiteral("widget_shadow"));
    widget_shadow->setStyleSheet(Rule(QStringLiteral("QWidget#widget_shadow"),
                                      QStringLiteral("background-color: #FFFFFF; border-top-left-radius: 0px; "
                                                     "border-top-right-radius: 0px; border-bottom-left-radius: 8px; "
                                                     "border-bottom-right-radius: 8px;")));
    verticalLayout = new QVBoxLayout(widget_shadow);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    frame_big_toolbar_title = MakePanel(widget_shadow, "frame_big_toolbar_title");
    SetFixedHeight(frame_big_toolbar_title, 22);
    horizontalLayout = new QHBoxLayout(frame_big_toolbar_title);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(4);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout->addItem(HorizontalSpacer());
    frame_big_middle = MakePanel(frame_big_toolbar_title, "frame_big_middle");
    // Used again for the small tab further down. It ends with a semicolon so that more
    // declarations can be appended.
    const QString radii = QStringLiteral(
        "border-top-left-radius: 0px; border-top-right-radius: 0px; border-bottom-left-radius: 8px; "
        "border-bottom-right-radius: 8px;");
    // Qt reads an eight-digit colour with alpha first: 1A is 26 of 255, about a tenth opaque, over
    // blue for casting or red for pausing. The title text below uses the same two colours at full
    // strength.
    frame_big_middle->setStyleSheet(
        Rule(QStringLiteral("QFrame#frame_big_middle[state=\"casting\"]"),
             QStringLiteral("background-color: #1A2A73FF; ") + radii) +
        Rule(QStringLiteral("QFrame#frame_big_middle[state=\"pausing\"]"),
             QStringLiteral("background-color: #1AF85D50; ") + radii));
    horizontalLayout_3 = new QHBoxLayout(frame_big_middle);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(4);
    horizontalLayout_3->setContentsMargins(10, 0, 10, 3);
    label_big_cast = new QLabel(frame_big_middle);
    label_big_cast->setObjectName(QStringLiteral("label_big_cast"));
    label_big_cast->setFixedSize(10, 10);
    label_big_cast->setStyleSheet(DotStyle("label_big_cast"));
    horizontalLayout_3->addWidget(label_big_cast);
    label_big_cast_title = new QLabel(frame_big_middle);
    label_big_cast_title->setObjectName(QStringLiteral("label_big_cast_title"));
    label_big_cast_title->setAlignment(Qt::AlignCenter);
    // QFrame in the selector still matches, because QLabel derives from QFrame.
    label_big_cast_title->setStyleSheet(
        Rule(QStringLiteral("QFrame#label_big_cast_title[state=\"casting\"]"),
             QStringLiteral("background: transparent; color: #2A73FF;")) +
        Rule(QStringLiteral("QFrame#label_big_cast_title[state=\"pausing\"]"),
             QStringLiteral("background: transparent; color: #F85D50;")));
    horizontalLayout_3->addWidget(label_big_cast_title);
    horizontalLayout->addWidget(frame_big_middle);
    horizontalLayout->addItem(HorizontalSpacer());
    verticalLayout->addWidget(frame_big_toolbar_title);

    frame_big_toolbar_button = MakePanel(widget_shadow, "frame_big_toolbar_button");
    SetFixedHeight(frame_big_toolbar_button, 72);
    frame_big_toolbar_button->setStyleSheet(QString());
    horizontalLayout_2 = new QHBoxLayout(frame_big_toolbar_button);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    // Top 10 and bottom 8 leave 54 of the row's 72 pixels, exactly the fixed height of a button.
    horizontalLayout_2->setContentsMargins(15, 10, 15, 8);
    QWidget* bar = frame_big_toolbar_button;
    MakeButton(bar, horizontalLayout_2, "frame_full_screen", "verticalLayout_7", "hl_full_screen", "icon_full_screen",
               "label_full_screen", frame_full_screen, verticalLayout_7, hl_full_screen, icon_full_screen,
               label_full_screen);
    MakeButton(bar, horizontalLayout_2, "frame_pause", "verticalLayout_2", "hl_pause", "icon_pause", "label_pause",
               frame_pause, verticalLayout_2, hl_pause, icon_pause, label_pause);
    // Must follow MakeButton: setAlignment searches this row for the icon and has no effect if it
    // has not been added yet.
    hl_pause->setAlignment(icon_pause, Qt::AlignCenter);
    MakeButton(bar, horizontalLayout_2, "frame_switch_window", "verticalLayout_3", "hl_switch_window", "icon_cutover",
               "label_cutover", frame_switch_window, verticalLayout_3, hl_switch_window, icon_cutover,
               label_cutover);
    MakeButton(bar, horizontalLayout_2, "frame_touch", "verticalLayout_6", "hl_touch", "icon_touch", "label_touch",
               frame_touch, verticalLayout_6, hl_touch, icon_touch, label_touch);
    frame_touch->setStyleSheet(QString());
    MakeButton(bar, horizontalLayout_2, "frame_more", "verticalLayout_5", "hl_more", "icon_more", "label_more",
               frame_more, verticalLayout_5, hl_more, icon_more, label_more);
    MakeButton(bar, horizontalLayout_2, "frame_close", "verticalLayout_4", "hl_close", "icon_close", "label_close",
               frame_close, verticalLayout_4, hl_close, icon_close, label_close);
    frame_close->setStyleSheet(QString());

    // Two properties decide together: with able true, state picks the full or the narrow picture;
    // with able false, the disabled picture shows whatever the state. A property changed after the
    // widget has been styled takes effect once the style is applied again, for example by unpolish
    // and polish.
    icon_full_screen->setStyleSheet(
        Rule(QStringLiteral("QLabel#icon_full_screen[state=\"full\"][able=\"true\"]"),
             Image("mirror_toolbar_full_screen.png")) +
        Rule(QStringLiteral("QLabel#icon_full_screen[state=\"narrow\"][able=\"true\"]"),
             Image("mirror_toolbar_narrow_screen.png")) +
        Rule(QStringLiteral("QLabel#icon_full_screen[able=\"false\"]"), Image("mirror_toolbar_full_screen_disable.png")));
    icon_pause->setStyleSheet(
        Rule(QStringLiteral("QLabel#icon_pause[state=\"pause\"]"), Image("mirror_toolbar_pause.png")) +
        Rule(QStringLiteral("QLabel#icon_pause[state=\"play\"]"), Image("mirror_toolbar_play.png")));
    // Unlike the full-screen and touch icons, this one has no able property: its state itself is
    // "able" or "disable".
    icon_cutover->setStyleSheet(
        Rule(QStringLiteral("QLabel#icon_cutover[state=\"able\"]"), Image("mirror_toolbar_switch.png")) +
        Rule(QStringLiteral("QLabel#icon_cutover[state=\"disable\"]"), Image("mirror_toolbar_switch_disable.png")));
    // The on or off setting sits in a property called switch, and able false overrides it.
    icon_touch->setStyleSheet(
        Rule(QStringLiteral("QLabel#icon_touch[switch=\"off\"][able=\"true\"]"), Image("mirror_toolbar_touch_off.png")) +
        Rule(QStringLiteral("QLabel#icon_touch[switch=\"on\"][able=\"true\"]"), Image("mirror_toolbar_touch_on.png")) +
        Rule(QStringLiteral("QLabel#icon_touch[able=\"false\"]"), Image("mirror_toolbar_touch_disable.png")));
    icon_more->setStyleSheet(Rule(QStringLiteral("QLabel#icon_more"), Image("mirror_toolbar_more.png")));
    icon_close->setStyleSheet(Rule(QStringLiteral("QLabel#icon_close"), Image("mirror_toolbar_close.png")));

    verticalLayout->addWidget(frame_big_toolbar_button);
    verticalLayout_9->addWidget(widget_shadow);
    // The page gets its parent here, having been created without one. Being added first makes it
    // index 0; the small bar, added second, becomes index 1.
    stackedWidget->addWidget(widget_big_toolbar);

    // Page 1, the small bar.
    widget_small_toolbar = new QWidget();
    widget_small_toolbar->setObjectName(QStringLiteral("widget_small_toolbar"));
    SetFixedHeight(widget_small_toolbar, 22);
    horizontalLayout_6 = new QHBoxLayout(widget_small_toolbar);
    horizontalLayout_6->setObjectName(QStringLiteral("horizontalLayout_6"));
    horizontalLayout_6->setSpacing(0);
    horizontalLayout_6->setContentsMargins(0, 0, 0, 0);
    horizontalLayout_6->addItem(HorizontalSpacer());
    frame_small_middle = MakePanel(widget_small_toolbar, "frame_small_middle");
    // Alpha 99 is 153 of 255, so the dark tab is 60 percent opaque. Neither this rule nor the
    // title's depends on state; in the small bar the dot alone does.
    frame_small_middle->setStyleSheet(Rule(QStringLiteral("QFrame#frame_small_middle"),
                                           QStringLiteral("background-color: #990B1A2C; ") + radii +
                                               QStringLiteral(" border-top: 0px;")));
    horizontalLayout_4 = new QHBoxLayout(frame_small_middle);
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    horizontalLayout_4->setSpacing(4);
    horizontalLayout_4->setContentsMargins(10, 0, 10, 3);
    label_small_cast = new QLabel(frame_small_middle);
    label_small_cast->setObjectName(QStringLiteral("label_small_cast"));
    label_small_cast->setFixedSize(10, 10);
    label_small_cast->setAlignment(Qt::AlignCenter);
    label_small_cast->setStyleSheet(DotStyle("label_small_cast"));
    horizontalLayout_4->addWidget(label_small_cast);
    label_small_cast_title = new QLabel(frame_small_middle);
    label_small_cast_title->setObjectName(QStringLiteral("label_small_cast_title"));
    label_small_cast_title->setAlignment(Qt::AlignCenter);
    label_small_cast_title->setStyleSheet(Rule(QStringLiteral("QLabel#label_small_cast_title"),
                                               QStringLiteral("background: transparent; color: #FFFFFF;")));
    horizontalLayout_4->addWidget(label_small_cast_title);
    horizontalLayout_6->addWidget(frame_small_middle);
    horizontalLayout_6->addItem(HorizontalSpacer());
    stackedWidget->addWidget(widget_small_toolbar);

    horizontalLayout_5->addWidget(stackedWidget);
    verticalLayout_8->addWidget(casting_toolbar);

    // Has to wait until the labels exist, since it writes to them without checking the pointers.
    retranslateUi(top);
    // Starts on the small bar. This must come after both pages are in the stack, because an index
    // with no page is ignored.
    stackedWidget->setCurrentIndex(1);
}

void Ui_ApplicationWindow::retranslateUi(QWidget* top)
{
    // Translations are looked up by this context plus the text id, so it must match the context in
    // the translation files. An id without a translation is shown as it stands.
    const char* context = "ApplicationWindow";
    top->setWindowTitle(QStringLiteral("ApplicationWindow"));
    label_big_cast->setText(QString());
    // Each run puts these default texts back, so a label text changed since then has to be set
    // again after a language change.
    label_big_cast_title->setText(QCoreApplication::translate(context, "window_casting_tip"));
    icon_full_screen->setText(QString());
    label_full_screen->setText(QCoreApplication::translate(context, "applicationwindow_full_screen"));
    icon_pause->setText(QString());
    label_pause->setText(QCoreApplication::translate(context, "applicationwindow_hover_pause"));
    icon_cutover->setText(QString());
    label_cutover->setText(QCoreApplication::translate(context, "applicationwindow_hover_switchwindow"));
    icon_touch->setText(QString());
    label_touch->setText(QCoreApplication::translate(context, "applicationwindow_touch"));
    icon_more->setText(QString());
    label_more->setText(QCoreApplication::translate(context, "applicationwindow_more"));
    icon_close->setText(QString());
    label_close->setText(QCoreApplication::translate(context, "applicationwindow_hover_close"));
    label_small_cast->setText(QString());
    label_small_cast_title->setText(QCoreApplication::translate(context, "label_casting_title"));
}
