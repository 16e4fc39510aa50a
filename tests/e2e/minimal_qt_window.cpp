// The baseline of the start-up benchmark: the smallest Qt Widgets program
// that shows one window.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel window("minimal window");
    window.resize(800, 600);
    window.show();
    return application.exec();
}
