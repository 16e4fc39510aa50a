#pragma once

#include <string>

// The program's version and build, as the build compiled them in.

// The running executable's full path, read once.
std::wstring GetAppModulePath();
// "a.b.c.d" with four parts, "a.b.c" with three.
std::wstring GetAppFileVersion(bool fourParts);
// Wide text to the narrow text the pipe and the settings use (UTF-8 here),
// up to its first zero character.
std::string WStringToString(const std::wstring& text);
// The build date, "YYYY-MM-DD", and the source revision, eight hex digits.
std::string AppBuildDate();
std::string AppSourceRevision();
