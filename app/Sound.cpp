#include "app/Sound.h"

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
class EffectSink : public SoundSink
{
public:
    void play(const QString& path) override
    {
        stop();
        if (!hasOutput())
            return;
        QSoundEffect* effect = effectFor(playableSoundSource(path));
        m_current = effect;
        effect->play();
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

    QSoundEffect* effectFor(const QString& source)
    {
        QSoundEffect*& effect = m_effects[source];
        if (!effect) {
            effect = new QSoundEffect(QCoreApplication::instance());
            effect->setSource(source.startsWith(QLatin1String("qrc:")) ? QUrl(source)
                                                                        : QUrl::fromLocalFile(source));
            QObject::connect(effect, &QSoundEffect::statusChanged, effect, [this, effect] {
                // A file that turns out unreadable plays the default sound in its place.
                if (effect->status() == QSoundEffect::Error && m_current == effect
                    && effect->source() != QUrl(kDefaultSound)) {
                    m_current = effectFor(kDefaultSound);
                    m_current->play();
                }
            });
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
