// The yardstick for start-up, memory and idle CPU: a plain Qt window of the
// main window's size with a title, and nothing else. Zoomed to its screen, the
// main window covers the screen's free area.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.show();
    return QApplication::exec();
}
