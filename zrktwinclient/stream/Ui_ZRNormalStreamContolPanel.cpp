/*
 * Builds an 800 by 560 panel with two pages in a stacked widget: a start page with a header and
 * two cards, and a window picker with a scrolling area above two buttons. setupUi works from the
 * outside in through small helpers that create an object, name it and set its sizes; MakeCard
 * builds a whole card and returns its pointers, which setupUi copies into the form. Once the tree
 * is complete the texts are set, page 0 is chosen and slots are connected by name. Style rules and
 * slot connection both depend on the object names.
 */
#include "zrktwinclient/stream/Ui_ZRNormalStreamContolPanel.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace {

constexpr int kDefault = -1;  // keep the style's margin on that side

// With panel false the frame keeps Qt's default of no visible border, so it only groups its
// children.
QFrame* MakeFrame(QWidget* parent, const char* name, bool panel)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    if (panel) {
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
    }
    return frame;
}

QLabel* MakeLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// An owner makes this the widget's own layout; without one the layout is loose and must be passed
// to addLayout, which then takes ownership.
template <typename Layout>
Layout* MakeLayout(const char* name, int spacing, int left, int top, int right, int bottom, QWidget* owner = nullptr)
{
    auto* layout = owner ? new Layout(owner) : new Layout();
    layout->setObjectName(QString::fromLatin1(name));
    // Spacing accepts kDefault too: Qt takes a negative spacing to mean that the style or the
    // parent layout decides.
    layout->setSpacing(spacing);
    // The margins have to be read before they are overwritten. In this file a kDefault margin is
    // asked for only on layouts without an owner, for which Qt reports 0, so horizontalLayout_18
    // with 20, 43, 54 and kDefault ends with a bottom margin of 0.
    const QMargins style = layout->contentsMargins();
    layout->setContentsMargins(left == kDefault ? style.left() : left, top == kDefault ? style.top() : top,
                               right == kDefault ? style.right() : right,
                               bottom == kDefault ? style.bottom() : bottom);
    return layout;
}

// Prefers 40 pixels but can shrink to nothing or grow into the spare width; the layout it is added
// to owns it.
QSpacerItem* HorizontalSpacer() { return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum); }

void SetFixedHeight(QWidget* widget, int height)
{
    widget->setMinimumHeight(height);
    widget->setMaximumHeight(height);
}

// A radius of 3 is half of the 6 pixel side, which turns the square into a circle; a new size
// needs a new radius as well.
QLabel* MakeDot(QWidget* parent, const char* name, const char* colour)
{
    QLabel* dot = MakeLabel(parent, name);
    dot->setFixedSize(6, 6);
    dot->setStyleSheet(QStringLiteral("QLabel#%1\n{\nbackground-color: %2;\nborder-radius:3px;\n}")
                           .arg(QLatin1String(name), QLatin1String(colour)));
    return dot;
}

// The fixed policy holds the width at the size hint, so the button is as wide as its text needs
// and does not fill the row.
QPushButton* MakeStartButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    SetFixedHeight(button, 36);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// One start card: a picture, a dot with a title, a line of text and the
// start button.
struct Card {
    // These pointers own nothing: the widgets and layouts belong to the card's frame, and that to
    // its parent, so a Card may be copied or go out of scope without effect on them.
    QFrame* frame;
    QVBoxLayout* column;
    QHBoxLayout* pictureRow;
    QLabel* picture;
    QVBoxLayout* textColumn;
    QHBoxLayout* titleRow;
    QLabel* dot;
    QLabel* title;
    QLabel* text;
    QFrame* buttonFrame;
    QHBoxLayout* buttonRow;
    QPushButton* button;
};

// Filled by position with 14 strings, so the order of the members is also the order of the two
// lists in setupUi. All have the same type: swapping two still compiles and shows only as a wrong
// name, image or colour.
struct CardNames {
    const char* frame;
    const char* column;
    const char* pictureRow;
    const char* picture;
    const char* pictureImage;
    const char* textColumn;
    const char* titleRow;
    const char* dot;
    const char* dotColour;
    const char* title;
    const char* text;
    const char* buttonFrame;
    const char* buttonRow;
    const char* button;
};

Card MakeCard(QWidget* parent, const CardNames& n)
{
    Card c{};
    c.frame = MakeFrame(parent, n.frame, true);
    c.frame->setFixedSize(354, 280);
    c.frame->setStyleSheet(QStringLiteral("QFrame#%1\n{\nbackground-color: #FFFFFF;\n}").arg(QLatin1String(n.frame)));
    c.column = MakeLayout<QVBoxLayout>(n.column, 0, 0, 32, 0, 30, c.frame);

    c.pictureRow = MakeLayout<QHBoxLayout>(n.pictureRow, kDefault, kDefault, kDefault, kDefault, kDefault);
    c.picture = MakeLabel(c.frame, n.picture);
    c.picture->setFixedSize(90, 90);
    // The picture comes from the style rule, so the label needs no pixmap; pictureImage is just
    // the file name inside the resource folder. The mirror card gets
    // :/ZRKTWinClient/Resources/icon_device.png.
    c.picture->setStyleSheet(QStringLiteral("QLabel#%1\n{\nborder-image: url(:/ZRKTWinClient/Resources/%2);\n}")
                                 .arg(QLatin1String(n.picture), QLatin1String(n.pictureImage)));
    c.pictureRow->addWidget(c.picture);
    c.column->addLayout(c.pictureRow);

    // The text below the title may take two lines: the second comes out of
    // the gap above the button.
    c.textColumn = MakeLayout<QVBoxLayout>(n.textColumn, 4, kDefault, 16, kDefault, 9);
    c.titleRow = MakeLayout<QHBoxLayout>(n.titleRow, 10, kDefault, kDefault, kDefault, kDefault);
    // Equal spacers on both sides keep the dot and the title centred as a pair, 10 pixels apart,
    // as long as the title leaves room.
    c.titleRow->addItem(HorizontalSpacer());
    c.dot = MakeDot(c.frame, n.dot, n.dotColour);
    c.titleRow->addWidget(c.dot);
    c.title = MakeLabel(c.frame, n.title);
    SetFixedHeight(c.title, 20);
    c.title->setAlignment(Qt::AlignCenter);
    c.title->setStyleSheet(QStringLiteral("QLabel#%1\n{\ncolor:#212224;\n}").arg(QLatin1String(n.title)));
    c.titleRow->addWidget(c.title);
    c.titleRow->addItem(HorizontalSpacer());
    c.textColumn->addLayout(c.titleRow);
    c.text = MakeLabel(c.frame, n.text);
    // Longer languages take a second line rather than lose both ends.
    c.text->setFixedSize(354, 36);
    // Leaves 354 - 16 - 16 = 322 pixels for each line of text.
    c.text->setContentsMargins(16, 0, 16, 0);
    c.text->setWordWrap(true);
    c.text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    c.text->setStyleSheet(QStringLiteral("QLabel#%1\n{\ncolor:#9196A0;\n}").arg(QLatin1String(n.text)));
    c.textColumn->addWidget(c.text);
    c.column->addLayout(c.textColumn);

    c.buttonFrame = MakeFrame(c.frame, n.buttonFrame, false);
    // 46 is the button's height of 36 plus the row's bottom margin of 10, so changing one means
    // changing the other.
    SetFixedHeight(c.buttonFrame, 46);
    c.buttonRow = MakeLayout<QHBoxLayout>(n.buttonRow, 0, 0, 0, 0, 10, c.buttonFrame);
    c.button = MakeStartButton(c.buttonFrame, n.button);
    c.buttonRow->addWidget(c.button);
    c.column->addWidget(c.buttonFrame);
    return c;
}

QPushButton* MakeWindowButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(180, 42);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

void Ui_ZRNormalStreamContolPanel::setupUi(QWidget* top)
{
    if (top->objectName().isEmpty())
        top->setObjectName(QStringLiteral("ZRNormalStreamContolPanel"));
    top->resize(800, 560);
    top->setMinimumSize(800, 560);
    top->setMaximumSize(800, 562);
    top->setStyleSheet(QString());
    verticalLayout_4 = MakeLayout<QVBoxLayout>("verticalLayout_4", 0, 0, 0, 0, 0, top);
    stackedWidget_all = new QStackedWidget(top);
    stackedWidget_all->setObjectName(QStringLiteral("stackedWidget_all"));

    // Page 0: the two start cards under the product's name.
    page_3 = new QWidget();
    // The page has no parent yet; addWidget on the stack takes it over. The order of those calls
    // fixes the indices, so page_3 is 0 and page_2 is 1, against what the names suggest.
    page_3->setObjectName(QStringLiteral("page_3"));
    page_3->resize(800, 560);
    // The heights add up to 43 + 200 for the header row, 280 for the cards and 36 of margin: 559
    // of the 560 available.
    verticalLayout_8 = MakeLayout<QVBoxLayout>("verticalLayout_8", 0, 0, 0, 0, 36, page_3);
    horizontalLayout_14 = MakeLayout<QHBoxLayout>("horizontalLayout_14", 0, kDefault, 0, kDefault, kDefault);
    frame_icon = MakeFrame(page_3, "frame_icon", false);
    // This half takes 400 and the picture half 20 + 326 + 54 = 400, which together fill the page's
    // 800.
    frame_icon->setFixedSize(400, 242);
    // The left margin of 100 leaves the 300 that frame is fixed to. In height 242 - 66 - 67 = 109
    // remain, of which the three rows and their gaps use 44 + 6 + 32 + 6 + 18 = 106.
    verticalLayout_9 = MakeLayout<QVBoxLayout>("verticalLayout_9", 0, 100, 66, 0, 67, frame_icon);
    frame = MakeFrame(frame_icon, "frame", true);
    frame->setFixedWidth(300);
    verticalLayout_11 = MakeLayout<QVBoxLayout>("verticalLayout_11", 6, 0, 0, 0, 0, frame);
    horizontalLayout_15 = MakeLayout<QHBoxLayout>("horizontalLayout_15", 0, 12, kDefault, kDefault, 8);
    label_icon = MakeLabel(frame, "label_icon");
    label_icon->setFixedSize(36, 36);
    label_icon->setStyleSheet(
        QStringLiteral("QLabel#label_icon\n{\nborder-image: url(:/ZRKTWinClient/Resources/app_logo#2x.png);\n}"));
    horizontalLayout_15->addWidget(label_icon);
    horizontalLayout_15->addItem(HorizontalSpacer());
    verticalLayout_11->addLayout(horizontalLayout_15);
    horizontalLayout_16 = MakeLayout<QHBoxLayout>("horizontalLayout_16", 0, 12, kDefault, kDefault, kDefault);
    label_name = MakeLabel(frame, "label_name");
    SetFixedHeight(label_name, 32);
    QFont bold = label_name->font();
    bold.setBold(true);
    bold.setWeight(75);
    label_name->setFont(bold);
    horizontalLayout_16->addWidget(label_name);
    verticalLayout_11->addLayout(horizontalLayout_16);
    horizontalLayout_17 = MakeLayout<QHBoxLayout>("horizontalLayout_17", 6, kDefault, kDefault, kDefault, kDefault);
    label_point = MakeDot(frame, "label_point", "#FFAD10");
    horizontalLayout_17->addWidget(label_point);
    label_connect = MakeLabel(frame, "label_connect");
    SetFixedHeight(label_connect, 18);
    horizontalLayout_17->addWidget(label_connect);
    verticalLayout_11->addLayout(horizontalLayout_17);
    verticalLayout_9->addWidget(frame);
    horizontalLayout_14->addWidget(frame_icon);
    horizontalLayout_18 = MakeLayout<QHBoxLayout>("horizontalLayout_18", 0, 20, 43, 54, kDefault);
    home_image = MakeLabel(page_3, "home_image");
    home_image->setFixedSize(326, 200);
    home_image->setStyleSheet(
        QStringLiteral("QLabel#home_image\n{\nborder-image: url(:/ZRKTWinClient/Resources/home_image.png);\n}"));
    horizontalLayout_18->addWidget(home_image);
    horizontalLayout_14->addLayout(horizontalLayout_18);
    verticalLayout_8->addLayout(horizontalLayout_14);

    frame_start = MakeFrame(page_3, "frame_start", false);
    frame_start->setFixedSize(800, 280);
    // Two cards of 354 fit exactly: 36 + 354 + 20 + 354 + 36 = 800. Wider cards or a wider gap
    // need smaller margins.
    horizontalLayout_4 = MakeLayout<QHBoxLayout>("horizontalLayout_4", 20, 36, 0, 36, 0, frame_start);
    // Apart from the image and the colour, the strings repeat the names of the form's members, so
    // keep them in step with the assignments that follow.
    const Card mirror = MakeCard(frame_start, {"frame_mirror", "verticalLayout_7", "horizontalLayout_11",
                                               "label_device", "icon_device.png", "verticalLayout_12",
                                               "horizontalLayout_19", "label_point_2", "#F85D50",
                                               "label_mirror_title", "label_mirror_text", "frame_mirror_botton",
                                               "horizontalLayout_13", "btn_start_mirror"});
    frame_mirror = mirror.frame;
    verticalLayout_7 = mirror.column;
    horizontalLayout_11 = mirror.pictureRow;
    label_device = mirror.picture;
    verticalLayout_12 = mirror.textColumn;
    horizontalLayout_19 = mirror.titleRow;
    label_point_2 = mirror.dot;
    label_mirror_title = mirror.title;
    label_mirror_text = mirror.text;
    frame_mirror_botton = mirror.buttonFrame;
    horizontalLayout_13 = mirror.buttonRow;
    btn_start_mirror = mirror.button;
    horizontalLayout_4->addWidget(frame_mirror);
    const Card desktop = MakeCard(frame_start, {"frame_desktop", "verticalLayout_3", "horizontalLayout_8",
                                                "label_desktop", "icon_desk.png", "verticalLayout_14",
                                                "horizontalLayout_20", "label_point_3", "#FFAD10",
                                                "label_desktop_title", "label_desktop_text",
                                                "frame_desktop_botton", "horizontalLayout_9", "btn_start_desktop"});
    frame_desktop = desktop.frame;
    verticalLayout_3 = desktop.column;
    horizontalLayout_8 = desktop.pictureRow;
    label_desktop = desktop.picture;
    verticalLayout_14 = desktop.textColumn;
    horizontalLayout_20 = desktop.titleRow;
    label_point_3 = desktop.dot;
    label_desktop_title = desktop.title;
    label_desktop_text = desktop.text;
    frame_desktop_botton = desktop.buttonFrame;
    horizontalLayout_9 = desktop.buttonRow;
    btn_start_desktop = desktop.button;
    horizontalLayout_4->addWidget(frame_desktop);
    verticalLayout_8->addWidget(frame_start);
    stackedWidget_all->addWidget(page_3);

    // Page 1: the window picker.
    page_2 = new QWidget();
    page_2->setObjectName(QStringLiteral("page_2"));
    page_2->resize(800, 560);
    page_2->setStyleSheet(QStringLiteral("QWidget#page_2\n{\nbackground-color: #F7F9FB;\n}"));
    verticalLayout_2 = MakeLayout<QVBoxLayout>("verticalLayout_2", 0, 0, 0, 0, 0, page_2);
    frame_content = MakeFrame(page_2, "frame_content", true);
    frame_content->setFixedSize(800, 496);
    gridLayout_2 = new QGridLayout(frame_content);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setHorizontalSpacing(0);
    gridLayout_2->setContentsMargins(20, 15, 20, 0);
    scrollArea = new QScrollArea(frame_content);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    // The width is 800 less the two side margins of 20.
    scrollArea->setFixedSize(760, 474);
    scrollArea->setStyleSheet(
        QStringLiteral("QScrollArea#scrollArea\n{\n\tborder: none;\n\tbackground-color: #F7F9FB;\t\n}"));
    // Switching the bars off hides them only: the area still scrolls with the wheel or from code.
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The area stretches the inner widget to fill the view and lets it grow beyond when its
    // contents need more, so the geometry given to listscrollWidgets below is just a start.
    scrollArea->setWidgetResizable(true);
    scrollArea->setAlignment(Qt::AlignCenter);
    listscrollWidgets = new QWidget();
    listscrollWidgets->setObjectName(QStringLiteral("listscrollWidgets"));
    listscrollWidgets->setGeometry(QRect(0, 0, 760, 474));
    listscrollWidgets->setStyleSheet(QStringLiteral("QWidget#listscrollWidgets\n{\nbackground-color: #F7F9FB;\n}\n"));
    // Hands the widget to the scroll area, which owns it from here. It has neither a layout nor
    // children at this point.
    scrollArea->setWidget(listscrollWidgets);
    gridLayout_2->addWidget(scrollArea, 0, 0);
    verticalLayout_2->addWidget(frame_content);

    frame_bottom = MakeFrame(page_2, "frame_bottom", true);
    frame_bottom->setFixedSize(800, 64);
    frame_bottom->setStyleSheet(QStringLiteral("QFrame#frame_bottom\n{\nborder:none;\n}"));
    horizontalLayout_3 = MakeLayout<QHBoxLayout>("horizontalLayout_3", 0, 0, 0, 0, 0, frame_bottom);
    horizontalLayout_3->addItem(HorizontalSpacer());
    frame_btn_window = MakeFrame(frame_bottom, "frame_btn_window", false);
    // The frame works out at 8 + 180 + 48 + 180 + 8 = 424 wide and 10 + 42 + 10 = 62 high, which
    // fits the 64 of frame_bottom.
    horizontalLayout_12 = MakeLayout<QHBoxLayout>("horizontalLayout_12", 48, 8, 10, 8, 10, frame_btn_window);
    btn_cancel_window = MakeWindowButton(frame_btn_window, "btn_cancel_window");
    btn_cancel_window->setStyleSheet(QStringLiteral(
        "QPushButton#btn_cancel_window\n{\nborder: 1px solid #2A73FF;\nbackground-color: #FFFFFF;\n}\n"
        "QPushButton#btn_cancel_window::hover,pressed\n{\nborder: 1px solid #992A73FF;\nbackground-color: "
        "#FFFFFF;\n}"));
    horizontalLayout_12->addWidget(btn_cancel_window);
    btn_castscreen_window = MakeWindowButton(frame_btn_window, "btn_castscreen_window");
    horizontalLayout_12->addWidget(btn_castscreen_window);
    horizontalLayout_3->addWidget(frame_btn_window);
    horizontalLayout_3->addItem(HorizontalSpacer());
    verticalLayout_2->addWidget(frame_bottom);
    stackedWidget_all->addWidget(page_2);

    verticalLayout_4->addWidget(stackedWidget_all);

    retranslateUi(top);
    stackedWidget_all->setCurrentIndex(0);
    // Connects slots of top that are named after a child and its signal, such as
    // on_btn_start_mirror_clicked. It searches the finished tree by object name, so it has to
    // follow the creation of the widgets, and renaming a button cuts off such a slot without a
    // compile error.
    QMetaObject::connectSlotsByName(top);
}

// Needs a completed setupUi, since it writes through the form's pointers, and can run again when
// the language changes. A key with no translation is shown as it stands.
void Ui_ZRNormalStreamContolPanel::retranslateUi(QWidget* top)
{
    const char* context = "ZRNormalStreamContolPanel";
    top->setWindowTitle(QStringLiteral("ZRNormalStreamContolPanel"));
    // Labels that show a picture or a dot get an empty text, so nothing is drawn over the image.
    label_icon->setText(QString());
    label_name->setText(QCoreApplication::translate(context, "app_name"));
    label_point->setText(QString());
    label_connect->setText(QCoreApplication::translate(context, "connect_linked"));
    home_image->setText(QString());
    label_device->setText(QString());
    label_point_2->setText(QString());
    label_mirror_title->setText(QCoreApplication::translate(context, "mirror_title"));
    label_mirror_text->setText(QCoreApplication::translate(context, "mirror_content"));
    btn_start_mirror->setText(QCoreApplication::translate(context, "start"));
    label_desktop->setText(QString());
    label_point_3->setText(QString());
    label_desktop_title->setText(QCoreApplication::translate(context, "reverse_sync_title"));
    label_desktop_text->setText(QCoreApplication::translate(context, "reverse_sync_content"));
    btn_start_desktop->setText(QCoreApplication::translate(context, "start"));
    btn_cancel_window->setText(QCoreApplication::translate(context, "mirror_cancle"));
    btn_castscreen_window->setText(QCoreApplication::translate(context, "function_mirror"));
}
