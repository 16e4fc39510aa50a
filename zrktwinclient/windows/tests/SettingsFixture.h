#pragma once

#include "platform/ZRTools/OrbiskReport.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "zrktwinclient/windows/tests/TestWindow.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A settings folder of its own for one case: the store is loaded anew
// from it, as in a new process.
class FreshSettings {
public:
    FreshSettings()
    {
        qputenv("XDG_CONFIG_HOME", folder.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", folder.filePath("data").toUtf8());
        ZRConfigSys::Unload();
    }
    ~FreshSettings() { ZRConfigSys::Unload(); }

    // A value the deployment would put into the settings file.
    static void Store(const char* key, const QVariant& value)
    {
        const QString path = QString::fromStdString(ZRConfigSys::FilePath());
        ZRConfigSys::Unload();
        QSettings file(path, QSettings::IniFormat);
        file.setValue(key, value);
        file.sync();
    }

    // The usage events recorded so far, each as "name value" ("name" alone
    // when it has no value).
    static QStringList UsageEvents()
    {
        QStringList events;
        QFile file(QString::fromStdString(OrbiskReport::EventFilePath()));
        if (!file.open(QIODevice::ReadOnly))
            return events;
        while (!file.atEnd()) {
            const QJsonObject line = QJsonDocument::fromJson(file.readLine()).object();
            QString event = line.value("event").toString();
            for (const QString& key : line.keys()) {
                if (key != "event" && key != "time")
                    event += " " + line.value(key).toVariant().toString();
            }
            events << event;
        }
        return events;
    }
    static void ClearUsageEvents() { QFile::remove(QString::fromStdString(OrbiskReport::EventFilePath())); }

    QTemporaryDir folder;
};

// A main window whose remote notices and session are watched: the notices
// the consent answers hand over to are counted, and a test says whether a
// session is alive.
class ConsentWindow : public TestWindow {
public:
    int notices = 0;
    bool sessionAlive = false;

    bool IsSessionAlive() override { return sessionAlive; }

protected:
    void ShowNextRemoteMessage() override { ++notices; }
};
