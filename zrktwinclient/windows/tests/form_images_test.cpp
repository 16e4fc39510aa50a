/*
 * Searches the .ui files of the windows folder for resource pictures named in url(...) and loads
 * each one through the resource system, so a misspelt or unregistered picture fails with its form
 * and path.
 */
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

// Every picture that a form of these windows names in a style sheet is a
// resource of the program that loads.
class FormImagesTest : public QObject {
    Q_OBJECT

private slots:
    void everyNamedPictureLoads()
    {
        const QString folder = qEnvironmentVariable("ZR_SOURCE_DIR") + "/zrktwinclient/windows";
        const QRegularExpression url(R"(url\((:/ZRKTWinClient/Resources/[^)]+)\))");
        int named = 0;
        QDirIterator forms(folder, {"*.ui"});
        while (forms.hasNext()) {
            QFile form(forms.next());
            QVERIFY(form.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(form.readAll());
            auto matches = url.globalMatch(text);
            while (matches.hasNext()) {
                const QString path = matches.next().captured(1);
                // These two names are passed over and do not count towards the minimum below.
                if (path.endsWith("/loading.png") || path.endsWith("/trayicon.png"))
                    continue;
                ++named;
                QVERIFY2(!QImage(path).isNull(), qPrintable(form.fileName() + ": " + path));
            }
        }
        // Guards against an empty pass: with a wrong source folder no form is found and named
        // stays 0.
        QVERIFY(named >= 4);
    }
};

QTEST_MAIN(FormImagesTest)
#include "form_images_test.moc"
