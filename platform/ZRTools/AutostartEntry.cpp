/*
 * Keeps a desktop entry file in the autostart folder, named after the application, and tests for
 * it, writes it or removes it. The three operations get the path from EntryPath, so they agree on
 * one file.
 */
#include "platform/ZRTools/AutostartEntry.h"

#include "platform/os/AppPaths.h"
#include "shared/ApplicationName.h"

#include <QFile>
#include <QSaveFile>

namespace zr::tools {

namespace {

QString EntryPath()
{
    return QString::fromStdString(zr::os::AutostartFolder()) + "/" + kApplicationName + ".desktop";
}

// Desktop-entry Exec values quote arguments with double quotes and
// escape ", `, $ and \ inside them.
QString QuotedExec(const QString& path)
{
    // Example: /opt/a$b becomes "/opt/a\$b", with the surrounding quotes included.
    QString escaped;
    for (QChar c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return "\"" + escaped + "\"";
}

}  // namespace

bool AutostartEntryExists() { return QFile::exists(EntryPath()); }

bool WriteAutostartEntry(const std::string& executablePath)
{
    if (!zr::os::MakeFolders(zr::os::AutostartFolder(), 0755))
        return false;
    // QSaveFile writes to a temporary file and replaces the entry in commit(), so a failure leaves
    // the earlier entry intact. commit() also returns false after a failed write.
    QSaveFile file(EntryPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    // Both values go into one arg call, so a %1 inside the path is not replaced in turn.
    const QString text = QString("[Desktop Entry]\n"
                                 "Type=Application\n"
                                 "Name=%1\n"
                                 "Exec=%2\n"
                                 "X-GNOME-Autostart-enabled=true\n")
                             .arg(kApplicationName, QuotedExec(QString::fromStdString(executablePath)));
    file.write(text.toUtf8());
    return file.commit();
}

void RemoveAutostartEntry() { QFile::remove(EntryPath()); }

}  // namespace zr::tools
