#pragma once

#include <QCoreApplication>
#include <QString>

// What the main window tells the child about a checked answer and at the end
// of a series: the text, the style and the title of each message box.
class CheckMessages {
    // The texts belong to the window that shows them.
    Q_DECLARE_TR_FUNCTIONS(frmTafix)
public:
    struct Box {
        QString text;
        int style = 0;
        QString title;
    };
    // One of the ten exercises, right or not.
    static Box exercise(bool right);
    // The last exercise of an easy series.
    static Box seriesDone(const QString& count);
    // The closing sum of a hard series, and its right total.
    static Box sum(bool right, const QString& total);
};
