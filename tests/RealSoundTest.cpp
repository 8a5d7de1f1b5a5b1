// Plays the program's sounds through its own player into a PulseAudio null sink and listens
// to the sink's monitor: the sounds must really come out. tools/pulse.sh starts that server.

#include "app/Sound.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <cmath>

class RealSoundTest : public QObject
{
    Q_OBJECT

private:
    // Records the sink while the action runs and returns the loudness (RMS of 16-bit samples).
    static double loudnessWhile(const std::function<void()>& action)
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("rec.wav"));
        QProcess rec;
        rec.start(QStringLiteral("parecord"),
                  {QStringLiteral("--latency-msec=20"), QStringLiteral("-d"),
                   qEnvironmentVariable("TENFRAME_SINK") + QStringLiteral(".monitor"),
                   QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                   QStringLiteral("--rate=22050"), QStringLiteral("--file-format=wav"), file});
        if (!rec.waitForStarted())
            return -1;
        // the recorder takes a while to connect; listen only once it really records
        if (!QTest::qWaitFor([&] { return QFileInfo(file).size() > 4096; }, 10000))
            return -1;
        action();
        QTest::qWait(1500);
        rec.terminate();
        rec.waitForFinished();
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray bytes = f.readAll().mid(44);
        double sum = 0;
        const qsizetype n = bytes.size() / 2;
        for (qsizetype i = 0; i < n; ++i) {
            const double v = qFromLittleEndian<qint16>(bytes.constData() + 2 * i);
            sum += v * v;
        }
        return n ? std::sqrt(sum / double(n)) : 0;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("TENFRAME_SINK"),
                 "no PulseAudio test sink: run the tests through tools/test.sh");
        setSoundSink(nullptr);
        setProgramFolder(qEnvironmentVariable("TENFRAME_BUILD_DIR"));
    }

    void silenceWhenNothingPlays() { QVERIFY(loudnessWhile([] {}) < 50); }

    void theWelcomeIsHeard()
    {
        QVERIFY(loudnessWhile([] { PlaySoundFile(QStringLiteral("\\BACK.WAV")); }) > 500);
    }

    void aMissingFileGivesTheDefaultSound()
    {
        QVERIFY(loudnessWhile([] { PlaySoundFile(QStringLiteral("\\NOSUCH.WAV")); }) > 300);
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

QTEST_MAIN(RealSoundTest)
#include "RealSoundTest.moc"
