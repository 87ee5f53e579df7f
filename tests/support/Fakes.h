#pragma once

// Stand-ins for the platform services, recording what the game asked of them.

#include "base/Dialogs.h"
#include "base/LinkOpener.h"
#include "base/RandomSource.h"
#include "media/AudioOut.h"
#include "media/MediaPlayer.h"

#include <QByteArray>
#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <functional>

class FakeDialogs : public Dialogs {
public:
    struct Message {
        QString text;
        int style;
        QString title;
        QString spoken;
    };
    struct Prompt {
        QString prompt;
        QString title;
        int maxLength = 0;
        QWidget* owner = nullptr;
    };

    int MsgBox(const QString& text, int style, const QString& title, const QString& spoken = {}) override;
    // Cuts the name it hands out to maxLength, as the real box takes no more.
    QString InputBox(const QString& prompt, const QString& title, int maxLength, QWidget* owner = nullptr) override;

    QList<Message> messages;
    QList<Prompt> prompts;
    // Answers handed out in order; when empty, MsgBox answers OK (or Yes to a
    // Yes/No question) and InputBox answers the empty text.
    QQueue<int> answers;
    QQueue<QString> names;
    // Runs while a box is "open", e.g. to let timers fire behind a modal box.
    std::function<void()> whileOpen;

    QStringList titles() const;
};

// Returns the numbers it was given, over and over.
class FixedRandom : public RandomSource {
public:
    explicit FixedRandom(QList<double> values = {0.0}) : values(std::move(values)) {}
    void Randomize() override { ++randomizeCalls; }
    double Rnd() override;

    QList<double> values;
    int next = 0;
    int randomizeCalls = 0;
};

class RecordingAudioOut : public AudioOut {
public:
    void sndPlaySound(const QByteArray& image, unsigned flags) override
    {
        played.append(image);
        this->flags.append(flags);
    }
    QList<QByteArray> played;
    QList<unsigned> flags;
};

// A player whose state is whatever the test says; play and stop change it at once.
class FakeMediaPlayer : public MediaPlayer {
public:
    void setFileName(const QString& path) override { fileName = path; log << "file " + path; }
    void play() override { state = Playing; log << "play"; }
    void stop() override { state = Stopped; log << "stop"; }
    int playState() const override { return state; }
    void setPlayCount(int count) override { playCount = count; log << QString("count %1").arg(count); }

    QString fileName;
    int state = Stopped;
    int playCount = 0;
    QStringList log;
};

class RecordingLinkOpener : public LinkOpener {
public:
    void openLink(const QString& url, std::function<void()> failed) override
    {
        opened << url;
        if (!opens)
            failed();
    }
    QStringList opened;
    // Whether some program on the "computer" takes the links.
    bool opens = true;
};
