// The baseline of the start-up benchmark, and a window to cast in the
// end-to-end test: the smallest Qt Widgets program that shows one window
// ("--size WxH", 800x600 unless told).
#include <QApplication>
#include <QLabel>
#include <QStringList>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QSize size(800, 600);
    const QStringList arguments = QApplication::arguments();
    const int at = arguments.indexOf("--size");
    if (at >= 0 && at + 1 < arguments.size()) {
        const QStringList parts = arguments.at(at + 1).split('x');
        if (parts.size() == 2)
            size = QSize(parts[0].toInt(), parts[1].toInt());
    }
    QLabel window("minimal window");
    window.setWindowTitle("minimal window");
    window.setAlignment(Qt::AlignCenter);
    window.setStyleSheet("background: #36B37E; color: white; font-size: 32px;");
    window.resize(size);
    window.show();
    return application.exec();
}
