// The yardstick for start-up, memory and idle CPU: a plain Qt window of the
// main window's size (19080 x 12990 twips) with a title, and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(19080 / 15, 12990 / 15);
    window.show();
    return QApplication::exec();
}
