/*
 * Shows which class folder is in use and where it came from, and stores or clears the user's own
 * choice of one. The constructor builds the widgets and shows the folder in use; the two click
 * handlers write the setting first and then call showFolder and say. That order matters, because
 * showFolder reads the setting back to decide whether the Geen button can be used. The running
 * program is not switched to another folder here.
 */
#include "parents/ClassFolderBox.h"

#include "base/Look.h"
#include "base/Settings.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

ClassFolderBox::ClassFolderBox(Settings& settings, const ClassFolder::Choice& inUse, QWidget* parent)
    : QGroupBox(tr("Klasmap"), parent), m_settings(settings)
{
    setObjectName(QStringLiteral("fraClassFolder"));
    // The folder and its two buttons on one row: the side column is full.
    auto* grid = new QGridLayout(this);
    lblClassFolder = new QLabel(this);
    Look::name(lblClassFolder, QStringLiteral("lblClassFolder"));
    // Plain text, so that a path with characters such as < or & is shown as it is and not read as
    // markup.
    lblClassFolder->setTextFormat(Qt::PlainText);
    // A long path must not widen the window: the label takes what is left.
    lblClassFolder->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // With its size hint ignored the label could be squeezed to nothing; this keeps room for about
    // twenty letters.
    lblClassFolder->setMinimumWidth(QFontMetrics(lblClassFolder->font()).horizontalAdvance(QLatin1Char('x')) * 20);
    grid->addWidget(lblClassFolder, 0, 0);
    cmdClassFolder = new QPushButton(tr("Kiezen ..."), this);
    Look::name(cmdClassFolder, QStringLiteral("cmdClassFolder"), tr("Kiezen"));
    grid->addWidget(cmdClassFolder, 0, 1);
    cmdNoClassFolder = new QPushButton(tr("Geen"), this);
    Look::name(cmdNoClassFolder, QStringLiteral("cmdNoClassFolder"));
    grid->addWidget(cmdNoClassFolder, 0, 2);
    grid->setColumnStretch(0, 1);
    // Only when there is something to say: what a choice does, or that it failed.
    lblClassFolderNote = new QLabel(this);
    Look::name(lblClassFolderNote, QStringLiteral("lblClassFolderNote"));
    lblClassFolderNote->setWordWrap(true);
    lblClassFolderNote->hide();
    grid->addWidget(lblClassFolderNote, 1, 0, 1, 3);

    askFolder = [this](const QString& start) {
        return QFileDialog::getExistingDirectory(this, tr("Klasmap"), start);
    };
    connect(cmdClassFolder, &QPushButton::clicked, this, &ClassFolderBox::cmdClassFolder_Click);
    connect(cmdNoClassFolder, &QPushButton::clicked, this, &ClassFolderBox::cmdNoClassFolder_Click);
    showFolder(inUse.folder, inUse.source);
    setToolTip(tr("Elke reeks gaat ook naar deze map, die alle pc's van de klas delen."));
}

void ClassFolderBox::say(const QString& text)
{
    lblClassFolderNote->setText(text);
    lblClassFolderNote->show();
}

void ClassFolderBox::showFolder(const QString& folder, ClassFolder::Source source)
{
    switch (source) {
    case ClassFolder::Source::None:
        lblClassFolder->setText(tr("Geen"));
        break;
    case ClassFolder::Source::User:
        lblClassFolder->setText(QDir::toNativeSeparators(folder));
        break;
    case ClassFolder::Source::Given:
        lblClassFolder->setText(tr("%1 (gegeven met --klasmap of TAFIX_KLASMAP)").arg(QDir::toNativeSeparators(folder)));
        break;
    case ClassFolder::Source::System:
        lblClassFolder->setText(tr("%1 (ingesteld door de beheerder)").arg(QDir::toNativeSeparators(folder)));
        break;
    }
    // There is something to clear only when a folder is stored in the settings. A folder given in
    // another way does not count, so the button can be grey while a folder is shown.
    cmdNoClassFolder->setEnabled(!m_settings.value(ClassFolder::SettingKey).isEmpty());
}

void ClassFolderBox::cmdClassFolder_Click()
{
    const QString current = m_settings.value(ClassFolder::SettingKey);
    // The chooser opens at the stored folder, which need not be the one in use, and at the home
    // folder when none is stored.
    const QString folder = askFolder(current.isEmpty() ? QDir::homePath() : current);
    if (folder.isEmpty())
        return;
    // When storing fails the label keeps the old folder and only the note tells of it.
    if (!m_settings.setValue(ClassFolder::SettingKey, folder)) {
        say(tr("De keuze kon niet bewaard worden."));
        return;
    }
    showFolder(folder, ClassFolder::Source::User);
    say(tr("Geldt vanaf de volgende start."));
}

void ClassFolderBox::cmdNoClassFolder_Click()
{
    if (!m_settings.setValue(ClassFolder::SettingKey, QString())) {
        say(tr("De keuze kon niet bewaard worden."));
        return;
    }
    showFolder(QString(), ClassFolder::Source::None);
    say(tr("Geldt vanaf de volgende start."));
}
