#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

// A label that reports clicks: Clicked on a left-button release inside it,
// SustainedClicked once the left button has been held on it for
// kSustainMilliseconds (that press then gives no Clicked).
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    static constexpr int kSustainMilliseconds = 2000;

    explicit ClickableLabel(QWidget* parent = nullptr);

signals:
    void Clicked();
    void SustainedClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QTimer sustain_;
    bool pressed_ = false;
    bool sustained_ = false;
};
