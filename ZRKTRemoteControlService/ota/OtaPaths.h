#pragma once

#include <string>

// Where the host keeps a download: the folder "update" under the
// application data folder (0700), made when missing.
std::string GetUpdateDirectory();
// "<update folder>/update.exe", or "" when the folder cannot be made.
std::string ReadDownloadPath();
// The running program's folder.
std::string GetExeDirectory();

// The partial file of a download to `path` and the record beside it of
// which download it belongs to.
std::string PartialPath(const std::string& path);
std::string PartialRecordPath(const std::string& path);
// Removes the partial file and its record; true when nothing is left.
bool RemovePartialDownload(const std::string& path);
