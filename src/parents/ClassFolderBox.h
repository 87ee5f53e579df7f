#pragma once

#include "history/ClassFolder.h"

#include <QGroupBox>

#include <functional>

class QLabel;
class QPushButton;
class Settings;

// "Klasmap" in the parents' window: the class folder this PC and account
// write to, chosen with a folder chooser and kept as klasmap= in the user's
// settings. It counts from the next start. A folder given on the command line,
// in TAFIX_KLASMAP or by the administrator is shown, and said where it comes from.
class ClassFolderBox : public QGroupBox {
    Q_OBJECT
public:
    ClassFolderBox(Settings& settings, const ClassFolder::Choice& inUse, QWidget* parent = nullptr);

    void cmdClassFolder_Click();
    void cmdNoClassFolder_Click();

    // Asks for a folder, starting at the one given; "" means cancelled. A
    // folder dialog unless a test puts something else here.
    std::function<QString(const QString& start)> askFolder;

    QLabel* lblClassFolder = nullptr;
    QPushButton* cmdClassFolder = nullptr;
    QPushButton* cmdNoClassFolder = nullptr;
    QLabel* lblClassFolderNote = nullptr;

private:
    void showFolder(const QString& folder, ClassFolder::Source source);
    void say(const QString& text);

    Settings& m_settings;
};
