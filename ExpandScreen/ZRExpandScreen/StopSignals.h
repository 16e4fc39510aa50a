#pragma once

// The program's way out on SIGTERM, SIGINT and SIGHUP: the signals are
// blocked and read from a signal file descriptor, so every pause of the
// program wakes at once when one arrives and the layout is put back before
// the program ends.
namespace zr::extendscreen {

// Blocks the signals; call first, before any thread or child exists.
// Children started afterwards get an empty signal mask back.
bool InstallStopSignals();
// Waits `ms` milliseconds; false (at once) when a stop signal arrived.
bool PauseUnlessStopped(int ms);
bool StopRequested();
// The descriptor that becomes readable when a stop signal arrives (-1
// before InstallStopSignals), for a wait elsewhere; only this file reads it.
int StopSignalFd();
// Waits for one byte on standard input; false when stopped first or the
// input ended.
bool WaitForKeyUnlessStopped();

}  // namespace zr::extendscreen
