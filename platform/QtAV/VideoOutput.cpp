/*
 * Keeps the id and hands the parent to QObject; VideoRenderer does the drawing.
 */
#include "platform/QtAV/VideoOutput.h"

namespace QtAV {

VideoOutput::VideoOutput(VideoRendererId id, QObject* parent) : QObject(parent), id_(id) {}

VideoOutput::~VideoOutput() = default;

}  // namespace QtAV
