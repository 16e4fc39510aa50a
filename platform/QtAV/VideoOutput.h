#pragma once

#include "platform/QtAV/VideoRenderer.h"

#include <QObject>

namespace QtAV {

// The renderer as an object with a parent: made for a renderer id, it
// deletes its widget when it goes.
class VideoOutput : public QObject, public VideoRenderer {
    Q_OBJECT

public:
    explicit VideoOutput(VideoRendererId id, QObject* parent = nullptr);
    ~VideoOutput() override;

    VideoRendererId id() const { return id_; }

private:
    VideoRendererId id_;
};

}  // namespace QtAV
