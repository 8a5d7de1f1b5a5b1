#include "app/Sound.h"

#include "assets/SoundFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

const QString kDefaultSound = QStringLiteral("qrc:/sounds/DEFAULT.WAV");

QString& programFolderOverride()
{
    static QString folder;
    return folder;
}

bool looksLikeWav(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

// Plays through QSoundEffect, one effect kept per file so that a repeated sound starts at once.
// An effect still loading starts when it is ready, unless another sound or a stop came first.
class EffectSink : public SoundSink
{
public:
    EffectSink()
    {
        if (!hasOutput())
            return;
        for (std::string_view name : kSoundFiles)
            effectFor(playableSoundSource(
                QDir(ProgramFolder()).filePath(QString::fromLatin1(name.data(), qsizetype(name.size())))));
        effectFor(kDefaultSound);
    }

    void play(const QString& path) override
    {
        stop();
        if (!hasOutput())
            return;
        m_current = effectFor(playableSoundSource(path));
        startIfReady(m_current);
    }

    void stop() override
    {
        if (m_current)
            m_current->stop();
        m_current = nullptr;
    }

private:
    static bool hasOutput()
    {
        // With no device there is nothing to hear; skipping keeps the program from waiting on one.
        static const bool any = !QMediaDevices::audioOutputs().isEmpty();
        return any;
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
            // Effects live to the end of the process: taking one down while the sound server
            // is still busy with it can hold up the program's exit.
            effect = new QSoundEffect;
            QSoundEffect* e = effect;
            QObject::connect(e, &QSoundEffect::statusChanged, e, [this, e] { startIfReady(e); });
            e->setSource(source.startsWith(QLatin1String("qrc:")) ? QUrl(source) : QUrl::fromLocalFile(source));
        }
        return effect;
    }

    QHash<QString, QSoundEffect*> m_effects;
    QSoundEffect* m_current = nullptr;
};

SoundSink*& currentSink()
{
    static SoundSink* sink = nullptr;
    return sink;
}

SoundSink& programSink()
{
    static EffectSink sink;
    return sink;
}

} // namespace

QString ProgramFolder()
{
    if (!programFolderOverride().isEmpty())
        return programFolderOverride();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder) { programFolderOverride() = folder; }

void PlaySoundFile(const QString& name)
{
    QString file = name;
    while (file.startsWith(QLatin1Char('\\')) || file.startsWith(QLatin1Char('/')))
        file.remove(0, 1);
    soundSink()->play(QDir(ProgramFolder()).filePath(file));
}

void StopSound() { soundSink()->stop(); }

void setSoundSink(SoundSink* sink) { currentSink() = sink; }

SoundSink* soundSink() { return currentSink() ? currentSink() : &programSink(); }

QString playableSoundSource(const QString& path)
{
    return looksLikeWav(path) ? path : kDefaultSound;
}
