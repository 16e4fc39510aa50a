#pragma once

#include <QString>

#include <functional>

class QUrl;

// The product's web pages as the windows link to them: only http and https
// addresses become anchors or are opened; any other (empty, "ftp:",
// "javascript:", a file) shows its text without a link and opens nothing,
// with a log line saying so.
namespace PageAddress {

bool IsWebAddress(const QString& address);

// "<a href = '" + address + "'" followed by `afterHref` and ">"; empty
// when the address is not a web address. The address is quoted so that it
// cannot leave the attribute.
QString AnchorStart(const QString& address, const QString& afterHref = QString());

// Opens a web address in the desktop's browser; false (logged under `tag`)
// for any other.
bool Open(const QString& address, const char* tag);

// Tests watch what would be opened; an empty function restores the
// desktop's browser.
using Opener = std::function<void(const QUrl&)>;
void SetOpener(Opener opener);

}  // namespace PageAddress
