/*
 * Turns mouse input on the reverse-screen view into control messages and queues them on the
 * session core. The public input methods all end in SendEvent, which drops the event while the
 * service is disabled, scales points by the rectangle from SetVideoRect and sends the rest. The
 * switch and the rectangle share one mutex, so the view and the session may set them from
 * different threads. Sending starts disabled and needs SetEnabled(true); points also need a
 * rectangle.
 */
#include "platform/ZRMediaPlayService/ReverseControlService.h"

#include "platform/ZRMediaPlayService/SessionCore.h"
#include "platform/ZRMediaPlayService/SessionWire.h"
#include "shared/messages/ControlMessages.h"
#include "shared/messages/MessageNumbers.h"

#include <algorithm>
#include <chrono>
#include <mutex>

struct ReverseControlService::State {
    std::shared_ptr<SessionCore> core;
    std::mutex mutex;
    bool enabled = false;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

ReverseControlService::ReverseControlService(std::shared_ptr<SessionCore> core)
    : state_(std::make_shared<State>())
{
    state_->core = std::move(core);
}

ReverseControlService::~ReverseControlService() = default;

void ReverseControlService::SetVideoRect(int width, int height, int left, int top)
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->width = width;
    state_->height = height;
    state_->left = left;
    state_->top = top;
}

void ReverseControlService::SetEnabled(bool enabled)
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->enabled = enabled;
}

void ReverseControlService::Stop() { SetEnabled(false); }

void ReverseControlService::SendEvent(int8_t kind, float x, float y, bool position)
{
    auto message = std::make_shared<SDK_Control::CoordinateMessage>();
    message->cmdType = MessageNumbers::Control::kType;
    message->cmdNum = kind;
    message->enable = kind != SessionWire::kLeave;
    // Milliseconds of a steady clock cut to 32 bits: the value wraps about every 49.7 days, so
    // only differences between events mean something, not the time of day.
    message->timestamp = static_cast<int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  std::chrono::steady_clock::now().time_since_epoch())
                                                  .count());
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        if (!state_->enabled)
            return;
        if (position) {
            // Without a rectangle there is nothing to scale by, and the division below would be by
            // zero.
            if (state_->width <= 0 || state_->height <= 0)
                return;
            // With left 100 and width 800, x 500 gives (500 - 100) / 800 = 0.5; x 940 gives 1.05
            // and is clamped to 1, so a drag past the edge stays on the edge.
            message->x = std::clamp((x - state_->left) / state_->width, 0.0f, 1.0f);
            message->y = std::clamp((y - state_->top) / state_->height, 0.0f, 1.0f);
        } else {
            message->x = x;
            message->y = y;
        }
    }
    state_->core->Send(message);
}

void ReverseControlService::LeftDown(float x, float y) { SendEvent(SessionWire::kLeftDown, x, y, true); }
void ReverseControlService::LeftUp(float x, float y) { SendEvent(SessionWire::kLeftUp, x, y, true); }
void ReverseControlService::LeftDoubleClick(float x, float y) { SendEvent(SessionWire::kDoubleClick, x, y, true); }
void ReverseControlService::RightDown(float x, float y) { SendEvent(SessionWire::kRightDown, x, y, true); }
void ReverseControlService::RightUp(float x, float y) { SendEvent(SessionWire::kRightUp, x, y, true); }
void ReverseControlService::Move(float x, float y) { SendEvent(SessionWire::kMove, x, y, true); }
void ReverseControlService::Wheel(float dx, float dy) { SendEvent(SessionWire::kWheel, dx, dy, false); }
// Not sent as a position, so it goes out even before a rectangle is set.
void ReverseControlService::Leave() { SendEvent(SessionWire::kLeave, 0, 0, false); }
