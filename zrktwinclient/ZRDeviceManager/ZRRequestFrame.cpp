/*
 * Turns a device type, request type and state into a translated tip, a choice of visible buttons
 * and "status" properties that the style sheet selects on. SetRequest is the central step: it sets
 * the buttons, then has the tip worded and styled. SetTouchState may afterwards make the accept
 * button a touch switch, which the next SetRequest takes back. The click handlers read state,
 * touchMode and touchGranted to choose the signal, and clickDepth tells receivers that a handler
 * is still running.
 */
#include "zrktwinclient/ZRDeviceManager/ZRRequestFrame.h"

#include "platform/Formkit/DPIHelper.h"
#include "platform/Formkit/ZRLoadingLabel.h"
#include "platform/ZRTools/OrbiskReport.h"
#include "zrktwinclient/stream/WidgetRepolish.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVariant>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSizePolicy>

namespace {

// Width in pixels that an elided tip is cut to; a text that already fits comes back from
// elidedText unchanged.
constexpr int kElidedTipWidth = 178;

// The keys for states 1, 2 and 3 of one request type.
struct TipKeys {
    const char* requested;
    const char* waiting;
    const char* working;
};

bool IsScreenDevice(int deviceType) { return deviceType >= 9 && deviceType <= 12; }

// Returns a pointer to function-local statics, so it stays valid after the call, or null where the
// pair has no wording. Request 4 on device type 13 gives the copy-screen keys, on other types the
// mirroring keys.
const TipKeys* KeysFor(int deviceType, int requestType)
{
    static const TipKeys control{"request_control", "request_control", "content_controling"};
    static const TipKeys copyScreen{"request_copy_screen", "request_copy_screen", "request_state_screen_copying"};
    static const TipKeys mirrorToClient{"request_mirroring_to_client", "request_mirroring_to_client",
                                        "content_mirroring"};
    // Differs from the next set only in state 2, where it has a waiting text of its own.
    static const TipKeys screenWaiting{"request_mirroring_to_server", "request_screen_waiting", "content_screening"};
    static const TipKeys screen{"request_mirroring_to_server", "request_mirroring_to_server", "content_screening"};
    static const TipKeys camera{"request_camera", "request_camera", "content_cameraing"};
    static const TipKeys media{"request_media", "request_media", "content_mediaing"};
    static const TipKeys photo{"request_photo", "request_photo", "content_photoing"};
    static const TipKeys file{"request_file", "request_file", "content_filing"};
    switch (requestType) {
    case 3: return &control;
    case 4: return deviceType == 13 ? &copyScreen : &mirrorToClient;
    case 5: return &screenWaiting;
    case 6:
    case 10: return &screen;
    case 7: return &camera;
    case 8: return &media;
    case 9: return &photo;
    case 11: return &file;
    case 12:
    case 13:
    case 14:
    // These four types have a wording only on device types 9 to 12; request 12 on device type 2
    // yields null and so an empty tip.
    case 15: return IsScreenDevice(deviceType) ? &screenWaiting : nullptr;
    default: return nullptr;
    }
}

}  // namespace

// The initializers must set deviceType before the body runs, because SetRequest reads it for the
// tip text and style.
ZRRequestFrame::ZRRequestFrame(QWidget* parent, int deviceType, int requestType, int state)
    : QFrame(parent), requestType(requestType), state(state), deviceType(deviceType)
{
    ui.setupUi(this);
    QSizePolicy keep = ui.acceptButton->sizePolicy();
    // The hidden accept button keeps its place in the layout, so its neighbours do not shift when
    // it comes and goes.
    keep.setRetainSizeWhenHidden(true);
    ui.acceptButton->setSizePolicy(keep);
    connect(ui.acceptButton, &QPushButton::clicked, this, &ZRRequestFrame::OnAcceptClicked);
    connect(ui.refuseButton, &QPushButton::clicked, this, &ZRRequestFrame::OnRefuseClicked);
    SetRequest(requestType, state);
    // The tip's elision depends on the width of this frame, so its resizes are watched in
    // eventFilter.
    ui.frame_3->installEventFilter(this);
    ui.loadingLabel->SetLoading(QStringLiteral(":/ZRKTWinClient/Resources/device/device_loading.png"));
    ui.loadingLabel->SetRotateParam(15, 40);
    ui.loadingLabel->hide();
}

ZRRequestFrame::~ZRRequestFrame() = default;

// A state outside 1 to 3 selects no key and gives an empty string. For example, device 2, request
// 5, state 2 looks up "request_screen_waiting". Where no translation is installed, translate
// returns the key itself.
QString ZRRequestFrame::GetRequestText(int deviceType, int requestType, int state)
{
    const TipKeys* keys = KeysFor(deviceType, requestType);
    if (!keys)
        return QString();
    const char* key = state == 1 ? keys->requested : state == 2 ? keys->waiting : state == 3 ? keys->working : nullptr;
    return key ? QCoreApplication::translate("ZRRequestFrame", key) : QString();
}

// Qt does not restyle a widget when a dynamic property changes, so callers follow this with
// RepolishWidget; without that the old look would stay.
void ZRRequestFrame::SetStatus(QWidget* widget, const char* status)
{
    widget->setProperty("status", QLatin1String(status));
}

// Can be called repeatedly on the same frame. It leaves acceptVisible and touchGranted alone, but
// ends touch mode through UpdateTipStyle.
void ZRRequestFrame::SetRequest(int newRequestType, int newState)
{
    requestType = newRequestType;
    state = newState;
    ui.refuseButton->setEnabled(true);
    ui.refuseButton->setProperty("loading", false);
    switch (state) {
    case 1:
        ui.acceptButton->setVisible(true);
        ui.refuseButton->setVisible(true);
        SetStatus(ui.refuseButton, "request");
        break;
    case 3:
        ui.acceptButton->setVisible(false);
        ui.refuseButton->setVisible(true);
        SetStatus(ui.refuseButton, "working");
        break;
    case 2:
        ui.acceptButton->setVisible(false);
        ui.refuseButton->setVisible(false);
        ui.loadingLabel->show();
        break;
    default:
        ui.acceptButton->setVisible(false);
        ui.refuseButton->setVisible(false);
        break;
    }
    RepolishWidget(ui.refuseButton);
    // The loading mark may still be up from state 2 or from ShowLoading, so any other state takes
    // it down.
    if (state != 2) {
        ui.loadingLabel->hide();
        ui.refuseButton->show();
    }
    UpdateTipText();
    UpdateTipStyle(deviceType, requestType, state);
}

// Clearing touchMode makes the accept button answer the frame's own request again until
// SetTouchState sets it anew. Combinations outside the two ranges keep their previous status
// values. In state 3, requests 3 and 4 are styled "reverse" and the others "positive".
void ZRRequestFrame::UpdateTipStyle(int device, int request, int current)
{
    touchMode = false;
    const bool plainRequest = request >= 3 && request <= 11;
    const bool screenRequest = request >= 12 && request <= 15 && IsScreenDevice(device);
    if (plainRequest || screenRequest) {
        if (current == 1 || current == 2) {
            SetStatus(ui.acceptButton, "accept");
            SetStatus(ui.requestTipLabel, "request");
        } else if (current == 3) {
            if (plainRequest && (request == 3 || request == 4)) {
                SetStatus(ui.requestTipLabel, "reverse");
                if (request == 4)
                    ui.acceptButton->hide();
            } else {
                SetStatus(ui.requestTipLabel, "positive");
            }
        }
    }
    RepolishWidget(ui.requestTipLabel);
    RepolishWidget(ui.acceptButton);
}

// Starts from the full text each time, so a tip that was cut can grow back. The test uses the
// label's current width: 150 at a ratio of 2 counts as 300, which exceeds a frame width of 250 and
// elides, while at a ratio of 1 it does not.
void ZRRequestFrame::UpdateTipText()
{
    QString text = GetRequestText(deviceType, requestType, state);
    if (ui.requestTipLabel->width() * DPIHelper::GetDevicePixelRatio() > ui.frame_3->width())
        text = ui.requestTipLabel->fontMetrics().elidedText(text, Qt::ElideRight, kElidedTipWidth);
    ui.requestTipLabel->setText(text);
}

// The remembered flag is read when a touch switch is offered; SetRequest shows or hides the button
// without updating it.
void ZRRequestFrame::SetAcceptVisible(bool visible)
{
    acceptVisible = visible;
    ui.acceptButton->setVisible(visible);
}

// offer takes precedence over granted, and with neither set the widgets are merely repolished. An
// offer needs acceptVisible and a device type other than 13, otherwise the button is hidden; a
// grant checks neither.
void ZRRequestFrame::SetTouchState(bool offer, bool granted)
{
    if (offer) {
        if (acceptVisible && deviceType != 13) {
            touchMode = true;
            SetStatus(ui.acceptButton, "touch");
            ui.acceptButton->show();
        } else {
            ui.acceptButton->hide();
        }
    } else if (granted) {
        touchMode = true;
        touchGranted = true;
        SetStatus(ui.acceptButton, "touch_selected");
        ui.acceptButton->show();
        // A grant also ends a pending wait, so the loading mark gives way to the button that ends
        // the function.
        if (!ui.loadingLabel->isHidden()) {
            ui.loadingLabel->hide();
            ui.refuseButton->show();
        }
        ui.refuseButton->show();
        SetStatus(ui.refuseButton, "working");
        RepolishWidget(ui.refuseButton);
    }
    RepolishWidget(ui.requestTipLabel);
    RepolishWidget(ui.acceptButton);
    RepolishWidget(ui.frame_2);
}

// Flips the flag without restyling. The click handler has already flipped it when its signal goes
// out, so a receiver can undo the click with this.
void ZRRequestFrame::ToggleTouchGranted() { touchGranted = !touchGranted; }

void ZRRequestFrame::SetMoreItem(bool more)
{
    SetStatus(ui.frame_2, more ? "moreItem" : "normal");
    RepolishWidget(ui.frame_2);
}

// Leaves state unchanged; the mark goes away with a SetRequest to a state other than 2 or with a
// granted touch.
void ZRRequestFrame::ShowLoading()
{
    ui.acceptButton->hide();
    ui.refuseButton->hide();
    ui.loadingLabel->show();
}

// The handlers copy what they report before emitting: a receiver may
// answer by removing this frame.
void ZRRequestFrame::OnAcceptClicked()
{
    // Receivers can query this through IsHandlingClick during the emit. The frame must outlive the
    // handler, since the counter is lowered at the end; a counter rather than a flag stays right
    // if handlers nest.
    ++clickDepth;
    const int device = deviceType;
    const int request = requestType;
    if (!touchMode) {
        emit AccpetSignal(request, true);
        OrbiskReport::DevicesRequestControl(device, request, true);
    } else if (!touchGranted) {
        // Set before the emit so that a receiver sees the new value and can reverse it. The signal
        // carries 3, the control request, whatever the frame's own type is, such as 4 for
        // mirroring.
        touchGranted = true;
        emit AccpetSignal(3, true);
        OrbiskReport::DevicesTouchAuthority(true);
    } else {
        touchGranted = false;
        emit RefuseSignal(3);
        OrbiskReport::DevicesTouchAuthority(false);
    }
    --clickDepth;
}

// One button serves two purposes: in state 1 it refuses the request, in state 3 it ends the
// running function. In other states a click emits nothing.
void ZRRequestFrame::OnRefuseClicked()
{
    ++clickDepth;
    const int device = deviceType;
    const int request = requestType;
    if (state == 1) {
        emit RefuseSignal(request);
        OrbiskReport::DevicesRequestControl(device, request, false);
    } else if (state == 3) {
        emit TerminateSignal(request);
        OrbiskReport::DevicesControlClose(device, request);
    }
    --clickDepth;
}

// Only observes the resize; the event still goes on to its target by way of the base class.
bool ZRRequestFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui.frame_3 && event->type() == QEvent::Resize)
        UpdateTipText();
    return QFrame::eventFilter(watched, event);
}

// The label holds text that is already translated, so a language change has to look it up again.
void ZRRequestFrame::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        UpdateTipText();
}
