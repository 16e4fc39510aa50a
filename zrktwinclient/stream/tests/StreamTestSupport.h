#pragma once

#include "platform/ZRTools/ZRConfigSys.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

// Settings in a folder of the test's own, so each test starts from none.
class ScopedConfigFolder {
public:
    ScopedConfigFolder()
    {
        qputenv("XDG_CONFIG_HOME", folder_.path().toLocal8Bit());
        ZRConfigSys::Unload();
    }
    ~ScopedConfigFolder() { ZRConfigSys::Unload(); }

private:
    QTemporaryDir folder_;
};

// The program-wide style sheet as the program applies it.
inline void ApplyProgramStyleSheet()
{
    QString sheet;
    for (const char* path : {":/ZRKTWinClient/qss/ZRKTClient.qss", ":/ZRKTWinClient/qss/ZRKTStream.qss"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly))
            sheet += QString::fromUtf8(file.readAll()) + QLatin1Char('\n');
    }
    qApp->setStyleSheet(sheet);
}
