/*
 * Fills the consent card with the texts of one plan type and reports each button press together
 * with that type. The card starts out empty: SetPlanType stores the type, reads both page
 * addresses from the settings and writes title, buttons and body. The button handlers and
 * GetPlanType share that stored type. A language change empties the card again but keeps the type,
 * so SetPlanType has to run once more before the card has texts in the new language. Clicks on
 * links in the body go through PageAddress.
 */
#include "zrktwinclient/windows/ZRUserExperiencePlan.h"

#include "platform/ZRTools/ZRConfigSys.h"
#include "ui_ZRUserExperiencePlan.h"
#include "zrktwinclient/windows/PageAddress.h"

#include <QEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

namespace {

// Takes the getter itself, so the setting is read at the moment of the call and each SetPlanType
// works with the current address.
QString Setting(std::string (*getter)()) { return QString::fromStdString(getter()); }

}  // namespace

ZRUserExperiencePlan::ZRUserExperiencePlan(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ZRUserExperiencePlan>())
{
    // A queued connection can only carry the plan type in ConfirmSgl and CancelSgl if the type is
    // registered; the name matches the one written in the signal signatures.
    qRegisterMetaType<ZRUserExperiencePlan::PlanType>("ZRUserExperiencePlan::PlanType");
    ui->setupUi(this);
    ClearTexts();
    // Without this attribute a QWidget subclass does not paint the background a style sheet gives
    // it.
    setAttribute(Qt::WA_StyledBackground);
    // The type is read when the button is clicked, not when the connection is made, so the signal
    // carries the value of the latest SetPlanType.
    connect(ui->cancelButton, &QPushButton::clicked, this, [this] { emit CancelSgl(planType); });
    connect(ui->confirmButton, &QPushButton::clicked, this, [this] { emit ConfirmSgl(planType); });
    connect(ui->textBrowser, &QTextBrowser::anchorClicked, this, &ZRUserExperiencePlan::OnAnchorClicked);
}

// Defined here because deleting the form needs the full Ui class, which the header only declares.
ZRUserExperiencePlan::~ZRUserExperiencePlan() = default;

// The space keeps the link apart from what precedes its text in the translation; an address that
// gives no anchor gives an empty string, without a stray space.
QString ZRUserExperiencePlan::TermsLink(const QString& address)
{
    const QString anchor = PageAddress::AnchorStart(address);
    return anchor.isEmpty() ? anchor : anchor + QLatin1Char(' ');
}

QString ZRUserExperiencePlan::PrivacyLink(const QString& address) { return PageAddress::AnchorStart(address); }

void ZRUserExperiencePlan::SetPlanType(PlanType type)
{
    planType = type;
    // All pieces go in at once, so a marker inside an address or a piece is
    // never filled again; a translation without a marker just leaves that
    // piece out.
    const QString terms = TermsLink(Setting(&ZRConfigSys::GetTermsOfServiceAddress));
    const QString privacy = PrivacyLink(Setting(&ZRConfigSys::GetPrivacyPolicyAddress));
    switch (type) {
    case FirstStartNotice:
        ui->titleLabel->setText(tr("userexperienceplan_remind_title").arg(QStringLiteral("&")));
        ui->cancelButton->setText(tr("reject"));
        ui->confirmButton->setText(tr("agree"));
        // With %1 to %5 all present in the translation, they become the paragraph start, the
        // paragraph end, the link end, the terms anchor and the privacy anchor, in that order.
        ui->textBrowser->setHtml(tr("userexperienceplan_read_reminder")
                                     .arg(QStringLiteral("<p>"), QStringLiteral("</p>"), QStringLiteral("</a>"),
                                          terms, privacy));
        // With this off, the browser still emits anchorClicked but does not try to load the page
        // into the card.
        ui->textBrowser->setOpenLinks(false);
        break;
    case JoinPlan:
        ui->titleLabel->setText(tr("user_experience_plan"));
        ui->cancelButton->setText(tr("reject"));
        ui->confirmButton->setText(tr("agree"));
        ui->textBrowser->setHtml(tr("userexperienceplan_reminder")
                                     .arg(QStringLiteral("<p>"), QStringLiteral("</p>"),
                                          QStringLiteral("<p style='text-indent:25px;'>"), QStringLiteral("</a>"),
                                          privacy, QStringLiteral("<strong style='color:#222222;'>"),
                                          QStringLiteral("</strong>")));
        ui->textBrowser->setOpenLinks(false);
        break;
    // The buttons swap their sense here: confirm is "not now" and stays in the plan, cancel is the
    // one that quits. A receiver of ConfirmSgl or CancelSgl must look at the type before it stores
    // an answer.
    case LeavePlan:
        ui->titleLabel->setText(tr("userexperienceplan_quittting_title"));
        ui->cancelButton->setText(tr("userexperienceplan_quite_button"));
        ui->confirmButton->setText(tr("userexperienceplan_Notnow_button"));
        ui->textBrowser->setHtml(tr("userexperienceplan_quittting_reminder")
                                     .arg(QStringLiteral("<p>"), QStringLiteral("</p>"),
                                          QStringLiteral("<strong style='color:#222222;'>"),
                                          QStringLiteral("</strong>")));
        break;
    }
}

void ZRUserExperiencePlan::OnAnchorClicked(const QUrl& link)
{
    // The browser follows nothing itself: only the page addresses it was
    // given, when they are web addresses, open in the desktop's browser.
    PageAddress::Open(link.toString(QUrl::FullyEncoded), "ZRUserExperiencePlan::OnAnchorClicked");
}

void ZRUserExperiencePlan::ClearTexts()
{
    ui->titleLabel->clear();
    ui->cancelButton->setText(QString());
    ui->confirmButton->setText(QString());
    ui->textBrowser->setHtml(QString());
}

void ZRUserExperiencePlan::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The order matters: retranslateUi writes the form's own texts back, and ClearTexts then
        // removes them, so no text from the form file shows on the card.
        ui->retranslateUi(this);
        ClearTexts();
    }
}

#include "moc_ZRUserExperiencePlan.cpp"
