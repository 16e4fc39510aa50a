#pragma once

namespace zr::media {

// Installs this machine's media plane behind the session's seams: casting
// the X display, the reverse screen, touch back through XTest and the
// window list over EWMH. Called once at start-up by a program that casts;
// false (logged) when there is no X display, and nothing is installed.
bool InstallCastingMediaPlane();

}  // namespace zr::media
