#include "app/Sound.h"

#include "app/ProgramFolder.h"
#include "assets/SoundFiles.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>

namespace {

const QString kDefaultSound = QStringLiteral("qrc:/sounds/DEFAULT.WAV");

void exitWithoutSoundTeardownAtExit(int status, void*) { exitWithoutSoundTeardown(status); }

// An exit() from the window thread that skips main's end (Qt's own, from deep inside the event
// loop, when the X display goes away) would run the sound library's teardown while the sound
// thread still plays, and crash. Exit handlers run newest first, and the libraries register
// theirs as they first use something (the sound library as its first sound plays), so no
// handler registered ahead of time is sure to come before theirs. But exit() destroys its
// thread's thread_local objects before it runs any handler: this one registers, right then,
// the newest handler of all, which ends the process as main does, with exit()'s status.
struct ExitAsMainDoes
{
    ~ExitAsMainDoes() { on_exit(exitWithoutSoundTeardownAtExit, nullptr); }
};

void endExitsOfThisThreadAsMainDoes() { thread_local ExitAsMainDoes onExit; }

bool looksLikeWav(const QString& path)
{
    // Opening a FIFO waits for a writer, and a device may never end: only a regular file is read.
    if (!QFileInfo(path).isFile())
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

// Plays through QSoundEffect, one effect kept per file so that a repeated sound starts at once.
// An effect still loading starts when it is ready, unless another sound or a stop came first.
// It lives on the sound thread: the sound server can keep any of its calls waiting.
class EffectPlayer : public QObject
{
public:
    void load()
    {
        if (!hasOutput())
            return;
        for (const SoundRecipe& sound : kSounds)
            effectFor(playableSoundSource(
                ProgramFile(QString::fromLatin1(sound.file.data(), qsizetype(sound.file.size())))));
        effectFor(kDefaultSound);
    }

    void play(const QString& path)
    {
        stop();
        if (!hasOutput())
            return;
        m_current = effectFor(playableSoundSource(path));
        startIfReady(m_current);
    }

    void stop()
    {
        if (m_current)
            m_current->stop();
        m_current = nullptr;
    }

    void releaseEffects()
    {
        m_current = nullptr;
        qDeleteAll(m_effects);
        m_effects.clear();
    }

private:
    bool hasOutput()
    {
        // With no device there is nothing to hear; skipping keeps the player from waiting on one.
        if (m_hasOutput < 0)
            m_hasOutput = !QMediaDevices::audioOutputs().isEmpty();
        return m_hasOutput;
    }

    void startIfReady(QSoundEffect* effect)
    {
        if (effect != m_current)
            return;
        if (effect->status() == QSoundEffect::Ready) {
            effect->play();
        } else if (effect->status() == QSoundEffect::Error && effect->source() != QUrl(kDefaultSound)) {
            // a file that turns out unreadable plays the default sound in its place
            m_current = effectFor(kDefaultSound);
            startIfReady(m_current);
        }
    }

    QSoundEffect* effectFor(const QString& source)
    {
        QSoundEffect*& effect = m_effects[source];
        if (!effect) {
            effect = new QSoundEffect(this);
            QSoundEffect* e = effect;
            connect(e, &QSoundEffect::statusChanged, this, [this, e] { startIfReady(e); });
            e->setSource(source.startsWith(QLatin1String("qrc:")) ? QUrl(source) : QUrl::fromLocalFile(source));
        }
        return effect;
    }

    QHash<QString, QSoundEffect*> m_effects;
    QSoundEffect* m_current = nullptr;
    int m_hasOutput = -1;
};

// The program's own sink. The window thread only hands each call on to the player on a thread
// of its own: a sound server that does not answer (frozen, or slow to connect at start) holds
// up that thread and never a window. Calls made while the player is held up are not piled up:
// each play cuts off the sound before it and a stop silences it, so only the last call counts.
class ThreadedSink : public SoundSink
{
public:
    ThreadedSink()
    {
        endExitsOfThisThreadAsMainDoes();
        m_thread.setObjectName(QStringLiteral("sound"));
        m_player.moveToThread(&m_thread);
        m_thread.start();
        post([](EffectPlayer& p) { p.load(); });
    }

    void play(const QString& path) override { request(path); }

    void stop() override { request(QString()); }

    bool release(int waitMs)
    {
        post([](EffectPlayer& p) {
            p.releaseEffects();
            QThread::currentThread()->quit();
        });
        return m_thread.wait(QDeadlineTimer(waitMs));
    }

private:
    // An empty path stops.
    void request(const QString& path)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const bool taken = !m_pending.has_value();
        m_pending = path;
        if (taken)
            post([this](EffectPlayer& p) { serve(p); });
    }

    void serve(EffectPlayer& player)
    {
        std::optional<QString> call;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            call.swap(m_pending);
        }
        if (!call)
            return;
        if (call->isEmpty())
            player.stop();
        else
            player.play(*call);
    }

    template <typename Call>
    void post(Call call)
    {
        EffectPlayer* player = &m_player;
        QMetaObject::invokeMethod(player, [player, call] { call(*player); }, Qt::QueuedConnection);
    }

    std::mutex m_mutex;
    std::optional<QString> m_pending;
    // deleted only once the thread has ended, so the player can go from here
    QThread m_thread;
    EffectPlayer m_player;
};

SoundSink*& currentSink()
{
    static SoundSink* sink = nullptr;
    return sink;
}

ThreadedSink*& programPlayer()
{
    static ThreadedSink* player = nullptr;
    return player;
}

void releaseSoundAtExit() { releaseSound(); }

SoundSink& programSink()
{
    if (!programPlayer()) {
        programPlayer() = new ThreadedSink;
        qAddPostRoutine(releaseSoundAtExit);
    }
    return *programPlayer();
}

} // namespace

void PlaySoundFile(const QString& name)
{
    QString file = name;
    while (file.startsWith(QLatin1Char('\\')) || file.startsWith(QLatin1Char('/')))
        file.remove(0, 1);
    // Where the program folder is not known, the sound that stands in for a missing file: an
    // empty path would be a stop.
    const QString path = ProgramFile(file);
    soundSink()->play(path.isEmpty() ? playableSoundSource(path) : path);
}

void StopSound() { soundSink()->stop(); }

void setSoundSink(SoundSink* sink) { currentSink() = sink; }

SoundSink* soundSink() { return currentSink() ? currentSink() : &programSink(); }

QString playableSoundSource(const QString& path)
{
    return looksLikeWav(path) ? path : kDefaultSound;
}

bool releaseSound(int waitMs)
{
    ThreadedSink* player = programPlayer();
    if (!player)
        return true;
    if (!player->release(waitMs))
        return false;
    qRemovePostRoutine(releaseSoundAtExit);
    delete player;
    programPlayer() = nullptr;
    return true;
}

void exitWithoutSoundTeardown(int status)
{
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    std::fflush(nullptr);
    std::_Exit(status);
}
