#pragma once

#include <string>

namespace zr::os {

// The stand-in for a small named shared memory that one program writes
// and another reads: the file "<runtime folder>/<name>" (the runtime folder
// is this user's, mode 0700). It is written with mode 0600 and read only
// from a regular file of this user with mode 0600, never through a link,
// so nobody else can plant its contents.

// Writes `text`, NUL-terminated and zero-filled to `size` bytes (cut to
// size - 1 characters). False when the file cannot be made safely.
bool WriteSharedNameFile(const std::string& name, const std::string& text, size_t size);

// Maps the file read-only and copies its text up to the first NUL (at most
// `size` - 1 characters). False with a reason in `error` when it is
// missing or refused.
bool ReadSharedNameFile(const std::string& name, size_t size, std::string* text, std::string* error);

std::string SharedNameFilePath(const std::string& name);

}  // namespace zr::os
