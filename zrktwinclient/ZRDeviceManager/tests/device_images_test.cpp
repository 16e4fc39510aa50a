#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

// Every picture the device windows name (their forms, icon tables, their
// part of the program's style sheet and the grant hint) is a resource of
// the program that loads.
class DeviceImagesTest : public QObject {
    Q_OBJECT

private slots:
    void everyNamedPictureLoads()
    {
        const QString root = qEnvironmentVariable("ZR_SOURCE_DIR") + "/zrktwinclient/";
        const QStringList sources{"ZRDeviceManager", "Resources/devices", "windows/ZRGrantHints.cpp"};
        const QRegularExpression path(QStringLiteral("(:/ZRKTWinClient/Resources/[\\w/#%]+\\.png)"));
        const QRegularExpression table(QStringLiteral("\\{\"[-\\d,]+\",\\s*\"([\\w#]+\\.png)\"\\}"));
        int named = 0;
        for (const QString& source : sources) {
            QDirIterator files(root + source, {"*.cpp", "*.qss"});
            QStringList names;
            if (source.endsWith(".cpp"))
                names << root + source;
            while (files.hasNext())
                names << files.next();
            for (const QString& name : names) {
                QFile file(name);
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QString text = QString::fromUtf8(file.readAll());
                QStringList pictures;
                for (auto match = path.globalMatch(text); match.hasNext();)
                    pictures << match.next().captured(1);
                // The icon tables name pictures of the device folder.
                for (auto match = table.globalMatch(text); match.hasNext();)
                    pictures << ":/ZRKTWinClient/Resources/device/" + match.next().captured(1);
                for (QString picture : pictures) {
                    if (picture.contains("%"))
                        continue;
                    ++named;
                    QVERIFY2(!QImage(picture).isNull(), qPrintable(name + ": " + picture));
                }
            }
        }
        QVERIFY(named > 30);
    }
};

QTEST_MAIN(DeviceImagesTest)
#include "device_images_test.moc"
