#pragma once

#include <QLabel>
#include <QPixmap>
#include <QTimer>

// A label that turns a picture round its centre while it is shown: a
// busy indicator. The turning runs only while the label is visible.
class ZRLoadingLabel : public QLabel {
    Q_OBJECT
public:
    explicit ZRLoadingLabel(QWidget* parent = nullptr);

    // The picture to turn (a resource or file path).
    void SetLoading(const QString& picturePath);
    // Each step turns the picture by `degreesPerStep`, one step every
    // `millisecondsPerStep`.
    void SetRotateParam(int degreesPerStep, int millisecondsPerStep);

    int Angle() const { return angle_; }
    bool IsTurning() const { return timer_.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Step();

    QPixmap picture_;
    QTimer timer_;
    int degreesPerStep_ = 10;
    int angle_ = 0;
};
