/*
 * Turns the version, date and revision set at build time into the texts the program uses, with
 * fixed fallbacks where the build sets none. Path and version are worked out on the first call and
 * copied from statics afterwards.
 */
#include "zrktwinclient/update/AppVersion.h"

#include "platform/ZRUtils/WideText.h"
#include "platform/os/AppPaths.h"

#include <QString>
#include <QStringList>

#ifndef ZR_APP_VERSION
#define ZR_APP_VERSION "0.0.0"
#endif
#ifndef ZR_BUILD_DATE
#define ZR_BUILD_DATE "1970-01-01"
#endif
#ifndef ZR_SOURCE_REVISION
#define ZR_SOURCE_REVISION "00000000"
#endif

std::wstring GetAppModulePath()
{
    static const std::wstring path = ZRUtils::Utf8ToWide(zr::os::ExecutablePath());
    return path;
}

std::wstring GetAppFileVersion(bool fourParts)
{
    static const auto texts = [] {
        int parts[4] = {0, 0, 0, 0};
        const QStringList numbers = QString(ZR_APP_VERSION).split('.');
        for (int i = 0; i < 4 && i < numbers.size(); ++i)
            parts[i] = numbers[i].toInt();
        const QString three = QString("%1.%2.%3").arg(parts[0]).arg(parts[1]).arg(parts[2]);
        return std::make_pair(three.toStdWString(), QString("%1.%2").arg(three).arg(parts[3]).toStdWString());
    }();
    return fourParts ? texts.second : texts.first;
}

std::string WStringToString(const std::wstring& text)
{
    // Without a zero character find() returns npos, and substr() takes the whole text.
    const std::wstring upToZero = text.substr(0, text.find(L'\0'));
    return QString::fromStdWString(upToZero).toStdString();
}

std::string AppBuildDate() { return ZR_BUILD_DATE; }
std::string AppSourceRevision() { return ZR_SOURCE_REVISION; }
