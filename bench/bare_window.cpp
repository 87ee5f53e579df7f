// The yardstick for start-up, memory and idle CPU: a plain Qt window of the
// main window's size with a title, and nothing else. Zoomed to its screen, the
// main window covers the screen's free area.
//
// With --text it shows one line of text as well: the first text a window
// shows makes Qt read the whole font list of the system (fontconfig's cache
// and a font database on the heap), which the game pays for as soon as it
// shows a word, so this is the second yardstick for memory.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    if (QApplication::arguments().contains(QStringLiteral("--text"))) {
        auto* line = new QLabel(QStringLiteral("Vul even je naam in."), &window);
        line->move(20, 20);
    }
    window.show();
    return QApplication::exec();
}
