#pragma once

#include <QString>
#include <QWidget>

class MediaPlayer;
struct Services;

// The hidden window that hosts the music player for the whole run.
class frmMuziek : public QWidget {
    Q_OBJECT
public:
    explicit frmMuziek(const Services& services, QWidget* parent = nullptr);
    ~frmMuziek() override;

    // The folder the tunes are looked up in: the current folder's Geluid.
    QString tuneFolder() const;

    MediaPlayer& MediaPlayer1;
    // The number of the chosen tune, as text; the music panel writes it.
    QString txtMuziek = QStringLiteral("7");

private:
    void Form_Load();
    void Form_Unload();

    const Services& m_services;
};
