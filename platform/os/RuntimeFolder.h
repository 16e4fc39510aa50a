#pragma once

#include <string>

namespace zr::os {

// The per-user folder for lock files and local sockets: $XDG_RUNTIME_DIR
// when it is set, else /tmp/quorvel-<uid>, created with mode 0700. The
// fallback is used only when lstat shows a real directory (not a link)
// owned by this user with mode 0700, so another user cannot plant it.
// Returns an empty text when no safe folder can be had.
std::string RuntimeFolder();

// Whether `path` is a directory (not a link) owned by the calling user
// whose mode is exactly 0700.
bool IsPrivateFolder(const std::string& path);

}  // namespace zr::os
