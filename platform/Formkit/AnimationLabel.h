#pragma once

#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QVector>

// A label that plays a numbered series of pictures in a loop. Init takes
// the series' name, e.g. ":/res/connecting_stage.png", and finds its frames
// connecting_stage1.png, connecting_stage2.png, ... (as many as exist in a
// row). The label's own pixmap stays shown while it is stopped.
class AnimationLabel : public QLabel {
    Q_OBJECT
public:
    explicit AnimationLabel(QWidget* parent = nullptr);

    // Loads the frames and starts playing, one frame every `interval` ms.
    // Returns the number of frames found (0: nothing plays).
    int Init(const QString& seriesPath, int interval);
    void Start();
    void Stop();

    bool IsPlaying() const { return timer_.isActive(); }
    int FrameCount() const { return frames_.size(); }
    int CurrentFrame() const { return current_; }

private:
    void Next();

    QVector<QPixmap> frames_;
    QPixmap still_;
    QTimer timer_;
    int current_ = 0;
};
