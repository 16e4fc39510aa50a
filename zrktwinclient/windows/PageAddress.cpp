/*
 * Filters addresses through WebUrl before they are linked or opened, so the link builder and the
 * opener accept the same set. Open hands the parsed URL to the replaceable opener, or to the
 * desktop when none is set.
 */
#include "zrktwinclient/windows/PageAddress.h"

#include "platform/logging/Logger.h"

#include <QDesktopServices>
#include <QUrl>

#include <mutex>

namespace PageAddress {
namespace {

std::mutex openerMutex;
Opener opener;

QUrl WebUrl(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    // The host check turns away texts such as "http:page", which parse as valid but name no host.
    if (!url.isValid() || url.host().isEmpty())
        return QUrl();
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return QUrl();
    return url;
}

}  // namespace

bool IsWebAddress(const QString& address) { return WebUrl(address).isValid(); }

QString AnchorStart(const QString& address, const QString& afterHref)
{
    const QUrl url = WebUrl(address);
    if (!url.isValid())
        return QString();
    QString href = QString::fromLatin1(url.toEncoded(QUrl::FullyEncoded));
    // The attribute is delimited by single quotes, which neither the URL encoding nor
    // toHtmlEscaped replaces: a'b becomes a%27b.
    href.replace(QLatin1Char('\''), QLatin1String("%27"));
    return QStringLiteral("<a href = '") + href.toHtmlEscaped() + QLatin1Char('\'') + afterHref +
           QLatin1Char('>');
}

bool Open(const QString& address, const char* tag)
{
    const QUrl url = WebUrl(address);
    if (!url.isValid()) {
        ZRLOG(2, tag) << "not opened, no web address:" << address.toStdString();
        return false;
    }
    // Copied under the lock but called outside it, so an opener may itself call SetOpener without
    // deadlock.
    Opener current;
    {
        std::lock_guard<std::mutex> lock(openerMutex);
        current = opener;
    }
    if (current)
        current(url);
    else
        QDesktopServices::openUrl(url);
    return true;
}

void SetOpener(Opener replacement)
{
    std::lock_guard<std::mutex> lock(openerMutex);
    opener = std::move(replacement);
}

}  // namespace PageAddress
