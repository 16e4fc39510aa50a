/*
 * Offers an update with its version, release notes and two buttons. SetUpdateInfo fills in the
 * texts and fits the notes' height between the limits the constructor saved. Either button reports
 * the choice and closes the dialog; the update button emits UpdateNow first.
 */
#include "zrktwinclient/update/YFUpdateDialog.h"

#include "ui_YFUpdateDialog.h"

#include "platform/Formkit/DPIHelper.h"
#include "platform/ZRTools/OrbiskReport.h"

#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>

YFUpdateDialog::YFUpdateDialog(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::YFUpdateDialog>())
{
    ui->setupUi(this);
    // Saved now because setFixedHeight() later overwrites both limits of the view.
    minimumNotesHeight = ui->textBrowser->minimumHeight();
    maximumNotesHeight = ui->textBrowser->maximumHeight();
    setWindowFlags(Qt::FramelessWindowHint);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 8);
    shadow->setColor(QColor("#1A2A73FF"));
    shadow->setBlurRadius(20);
    ui->updateButton->setGraphicsEffect(shadow);
    // Release notes come from the server: rich text, no link followed.
    ui->textBrowser->setOpenLinks(false);
    ui->textBrowser->setOpenExternalLinks(false);
    connect(ui->closeButton, &QPushButton::clicked, this, &YFUpdateDialog::OnClickCloseButton);
    connect(ui->updateButton, &QPushButton::clicked, this, &YFUpdateDialog::OnClickUpdateButton);
}

YFUpdateDialog::~YFUpdateDialog() = default;

void YFUpdateDialog::SetUpdateInfo(const std::string& version, const std::string& notes, bool fileReady)
{
    ui->titleLabel->setText(tr("update_newtips").arg(QString::fromStdString(version)));
    QTextBrowser* view = ui->textBrowser;
    int wanted = 0;
    const double padding = DPIHelper::GetDevicePixelRatio() * 36;
    const QString text = QString::fromStdString(notes);
    // Notes without a line break skip the measuring and leave the wanted height at 0.
    if (text.contains('\n')) {
        const QFontMetrics metrics(view->font());
        const int width = view->width() - static_cast<int>(padding);
        int lines = 0;
        // Each line counts once plus once per full width it fills: 650 pixels in a width of 300
        // make 1 + 2 = 3. The test on width avoids a division by zero.
        for (const QString& line : text.split('\n'))
            lines += 1 + (width > 0 ? metrics.horizontalAdvance(line) / width : 0);
        wanted = metrics.lineSpacing() * lines + static_cast<int>(padding);
    }
    const int low = minimumNotesHeight;
    const int high = maximumNotesHeight;
    if (wanted > low && wanted < high)
        view->setFixedHeight(wanted);
    else if (wanted < low)
        view->setFixedHeight(low);
    else if (wanted > high)
        view->setFixedHeight(high);
    view->setText(text);
    ui->updateButton->setText(fileReady ? tr("update_install") : tr("about_update_and_install"));
}

void YFUpdateDialog::OnClickUpdateButton()
{
    emit UpdateNow();
    OrbiskReport::ClientUpdate(true);
    close();
}

void YFUpdateDialog::OnClickCloseButton()
{
    OrbiskReport::ClientUpdate(false);
    close();
}

void YFUpdateDialog::showEvent(QShowEvent*)
{
    // Done at every show, so the dialog covers the parent at its current size; without a parent it
    // keeps its own.
    if (parentWidget())
        setFixedSize(parentWidget()->size());
}
