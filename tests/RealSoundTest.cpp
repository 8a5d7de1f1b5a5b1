// Plays the program's sounds through its own player into a PulseAudio null sink and listens
// to the sink's monitor: the sounds must really come out. tools/pulse.sh starts that server.

#include "SoundSupport.h"

#include "app/ProgramFolder.h"

#include <QTemporaryDir>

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

    void silenceWhenNothingPlays()
    {
        SinkRecording sink;
        QVERIFY2(sink.start(), qPrintable(sink.account()));
        QVERIFY2(sink.staysQuiet(50), qPrintable(sink.account()));
    }

    void theWelcomeIsHeard()
    {
        QString account;
        QVERIFY2(playsAloud(QStringLiteral("\\BACK.WAV"), 500, &account), qPrintable(account));
    }

    void aMissingFileGivesTheDefaultSound()
    {
        QString account;
        QVERIFY2(playsAloud(QStringLiteral("\\NOSUCH.WAV"), 300, &account), qPrintable(account));
    }

    void aFifoInPlaceOfASoundGivesTheDefaultSound()
    {
        // A fresh player, as at the program's start, reads the sounds of a program folder whose
        // welcome is a FIFO: opening it would wait for a writer for ever.
        QVERIFY(releaseSound());
        QTemporaryDir dir;
        QVERIFY(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("BACK.WAV"))).constData(), 0600) == 0);
        setProgramFolder(dir.path());
        QString account;
        QVERIFY2(playsAloud(QStringLiteral("\\BACK.WAV"), 300, &account), qPrintable(account));
        // and the player goes on with the next sound
        setProgramFolder(qEnvironmentVariable("TENFRAME_BUILD_DIR"));
        QVERIFY2(playsAloud(QStringLiteral("\\BACK.WAV"), 500, &account), qPrintable(account));
    }

    void stopSilencesAtOnce()
    {
        SinkRecording sink;
        QVERIFY2(sink.start(), qPrintable(sink.account()));
        PlaySoundFile(QStringLiteral("\\BACK.WAV"));
        StopSound();
        QVERIFY2(sink.staysQuiet(200), qPrintable(sink.account()));
    }
};

SOUND_TEST_MAIN(RealSoundTest)
#include "RealSoundTest.moc"
