// Only built while the controller's implementation is not in the tree:
// the window tests run without a controller (null), but the window's code
// still names these operations. None of them is ever reached.
#include "zrktwinclient/Controller/AppController.h"

#include <cstdlib>

namespace {
// Ends the process on the spot, also in builds where assert does nothing, so a test that gets here
// cannot go on with a made-up result. Being noreturn, it lets the bodies below that owe a value,
// such as IsSessionAlive, do without a return statement.
[[noreturn]] void Unreachable() { std::abort(); }
}  // namespace

// Each definition has to match its declaration in AppController.h, or it does not compile. When
// the window's code starts to use another operation of the controller, that one needs a definition
// here too, or the tests do not link.
void AppController::SetHexPincode(bool) { Unreachable(); }
bool AppController::IsSessionAlive() { Unreachable(); }
void AppController::EndStream() { Unreachable(); }
void AppController::StopReverseScreen() { Unreachable(); }
void AppController::CloseReverseScreen() { Unreachable(); }
void AppController::StartReverseScreen() { Unreachable(); }
void AppController::StopSession() { Unreachable(); }
void AppController::ReleaseStreamPlayService() { Unreachable(); }
void AppController::ResumeStream() { Unreachable(); }
void AppController::PauseStream() { Unreachable(); }
void AppController::StartStream(HWND, bool, int) { Unreachable(); }
void AppController::CutoverStream(HWND, int) { Unreachable(); }
void AppController::SetCutoverModule(bool) { Unreachable(); }
void AppController::ChangeStreamResolution(int) { Unreachable(); }
void AppController::ChangeBitRate(int) { Unreachable(); }
void AppController::CloseTouchBack() { Unreachable(); }
void AppController::OpenTouchBack() { Unreachable(); }
void AppController::FullScreen(int) { Unreachable(); }
void AppController::KeepRatioScreen(bool) { Unreachable(); }
void AppController::RequestCaptureWindow() { Unreachable(); }
std::vector<WindowCaptureinfo> AppController::GetApplicationWindowInfo() { Unreachable(); }
void AppController::SendFileTransferResponse(bool, int) { Unreachable(); }
// The two overloads are separate symbols to the linker, so each needs its own body.
void AppController::StartLink(const std::string&, uint16_t, bool, bool) { Unreachable(); }
void AppController::StartLink(const std::string&, bool) { Unreachable(); }
void AppController::SetLinkOption(bool) { Unreachable(); }
bool AppController::BreakReConnect() { Unreachable(); }
