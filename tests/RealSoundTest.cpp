// Plays the program's sounds through its own player into a PulseAudio null sink and listens
// to the sink's monitor: the sounds must really come out. tools/pulse.sh starts that server.

#include "SoundSupport.h"

#include "app/ProgramFolder.h"

#include <sys/stat.h>

class RealSoundTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("TENFRAME_SINK"),
                 "no PulseAudio test sink: run the tests through tools/test.sh");
        setSoundSink(nullptr);
        setProgramFolder(qEnvironmentVariable("TENFRAME_BUILD_DIR"));
    }
    void cleanupTestCase() { setProgramFolder({}); }

    void silenceWhenNothingPlays() { QVERIFY(loudnessWhile([] {}) < 50); }

    void theWelcomeIsHeard()
    {
        QVERIFY(loudnessWhile([] { PlaySoundFile(QStringLiteral("\\BACK.WAV")); }) > 500);
    }

    void aMissingFileGivesTheDefaultSound()
    {
        QVERIFY(loudnessWhile([] { PlaySoundFile(QStringLiteral("\\NOSUCH.WAV")); }) > 300);
    }

    void aFifoInPlaceOfASoundGivesTheDefaultSound()
    {
        // A fresh player, as at the program's start, reads the sounds of a program folder whose
        // welcome is a FIFO: opening it would wait for a writer for ever.
        QVERIFY(releaseSound());
        QTemporaryDir dir;
        QVERIFY(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("BACK.WAV"))).constData(), 0600) == 0);
        setProgramFolder(dir.path());
        QVERIFY(loudnessWhile([] { PlaySoundFile(QStringLiteral("\\BACK.WAV")); }) > 300);
        // and the player goes on with the next sound
        setProgramFolder(qEnvironmentVariable("TENFRAME_BUILD_DIR"));
        QVERIFY(loudnessWhile([] { PlaySoundFile(QStringLiteral("\\BACK.WAV")); }) > 500);
    }

    void stopSilencesAtOnce()
    {
        const double level = loudnessWhile([] {
            PlaySoundFile(QStringLiteral("\\BACK.WAV"));
            StopSound();
        });
        QVERIFY2(level < 200, qPrintable(QString::number(level)));
    }
};

SOUND_TEST_MAIN(RealSoundTest)
#include "RealSoundTest.moc"
