#pragma once

#include <QMetaType>
#include <QWidget>

#include <memory>

class QUrl;

namespace Ui {
class ZRUserExperiencePlan;
}

// The consent card the main window lays over its content: a title, a
// rich-text body with links to the published pages, and two buttons. Its
// plan type picks the texts: the privacy and terms notice at first start
// (0), the invitation to the user-experience plan (1), the question
// whether to leave it (2). The buttons report the plan type; the owner
// stores the answer and hides the card.
class ZRUserExperiencePlan : public QWidget {
    Q_OBJECT

public:
    enum PlanType : int { FirstStartNotice = 0, JoinPlan = 1, LeavePlan = 2 };
    Q_ENUM(PlanType)

    explicit ZRUserExperiencePlan(QWidget* parent);
    ~ZRUserExperiencePlan() override;

    // Stores the type and fills the texts of 0, 1 and 2; another value
    // changes no text.
    void SetPlanType(PlanType type);
    PlanType GetPlanType() const { return planType; }

    // The body's anchors for the given page addresses, as the texts use
    // them (empty for an address that is not http or https).
    static QString TermsLink(const QString& address);
    static QString PrivacyLink(const QString& address);

    // What tests read.
    Ui::ZRUserExperiencePlan* Form() const { return ui.get(); }

signals:
    void ConfirmSgl(ZRUserExperiencePlan::PlanType type);
    void CancelSgl(ZRUserExperiencePlan::PlanType type);

protected:
    void changeEvent(QEvent* event) override;

private:
    void ClearTexts();
    void OnAnchorClicked(const QUrl& link);

    std::unique_ptr<Ui::ZRUserExperiencePlan> ui;
    PlanType planType = LeavePlan;
};

Q_DECLARE_METATYPE(ZRUserExperiencePlan::PlanType)
