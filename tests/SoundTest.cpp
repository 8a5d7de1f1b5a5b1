#include "FakeSound.h"
#include "SoundSupport.h"

#include "app/ProgramFolder.h"
#include "assets/SoundFiles.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <sys/stat.h>

namespace {
QString buildDir() { return qEnvironmentVariable("TENFRAME_BUILD_DIR"); }

struct WavInfo
{
    bool ok = false;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    QByteArray data;
};

QStringList soundTable()
{
    QStringList files;
    for (const SoundRecipe& sound : kSounds)
        files << QString::fromLatin1(sound.file.data(), qsizetype(sound.file.size()));
    return files;
}

WavInfo readWav(const QString& path)
{
    WavInfo info;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return info;
    const QByteArray b = f.readAll();
    if (b.size() < 44 || !b.startsWith("RIFF") || b.mid(8, 8) != "WAVEfmt ")
        return info;
    auto u16 = [&](int at) { return qFromLittleEndian<quint16>(b.constData() + at); };
    auto u32 = [&](int at) { return qFromLittleEndian<quint32>(b.constData() + at); };
    info.channels = u16(22);
    info.rate = int(u32(24));
    info.bits = u16(34);
    if (b.mid(36, 4) != "data" || 44 + qsizetype(u32(40)) != b.size())
        return info;
    info.data = b.mid(44);
    info.ok = u16(20) == 1;
    return info;
}
} // namespace

class SoundTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { setProgramFolder({}); }

    void namesAreJoinedToTheProgramFolder()
    {
        FakeSound sound;
        setProgramFolder(QStringLiteral("/opt/zq"));
        PlaySoundFile(QStringLiteral("\\OPEN.WAV"));
        StopSound();
        QCOMPARE(sound.paths, QStringList({"/opt/zq/OPEN.WAV"}));
        QCOMPARE(sound.calls, QStringList({"play OPEN.WAV", "stop"}));
    }

    void everySoundIsMadeBesideTheProgram_data()
    {
        QTest::addColumn<QString>("file");
        // the names the windows ask for
        for (const char* file : {"BACK.WAV", "MAINCLICK.WAV", "POP.WAV", "OPEN.WAV", "ADD1.WAV",
                                 "SKILLSELECT.WAV", "CLASSSELECT.WAV"})
            QTest::newRow(file) << QString::fromLatin1(file);
    }
    void everySoundIsMadeBesideTheProgram()
    {
        QFETCH(QString, file);
        // The table is what the build makes the files from and the player loads: a file left in
        // the build folder by an earlier build would not show a sound gone from it.
        QVERIFY2(soundTable().contains(file), qPrintable(file + QStringLiteral(" is not in the table")));
        const WavInfo wav = readWav(buildDir() + QLatin1Char('/') + file);
        QVERIFY2(wav.ok, qPrintable(file));
        QCOMPARE(wav.channels, 1);
        QCOMPARE(wav.bits, 16);
        const double seconds = double(wav.data.size()) / 2 / wav.rate;
        QVERIFY(seconds > 0.3 && seconds < 2.0);
        // the player cuts the end of a clip short, so every clip ends in 0.3 s of silence
        const QByteArray tail = wav.data.right(int(0.3 * wav.rate) * 2);
        QVERIFY(std::all_of(tail.begin(), tail.end(), [](char c) { return c == 0; }));
        // and it is not silent as a whole
        const QByteArray head = wav.data.left(wav.data.size() - tail.size());
        QVERIFY(std::any_of(head.begin(), head.end(), [](char c) { return c != 0; }));
    }

    void onlyAWavFileIsPlayedAsItself_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("itself");
        QTest::newRow("a sound of the program") << "wav" << true;
        QTest::newRow("missing") << "missing" << false;
        QTest::newRow("not a sound") << "text" << false;
        // opening a FIFO waits for a writer: it must not even be opened
        QTest::newRow("FIFO") << "fifo" << false;
        QTest::newRow("folder") << "folder" << false;
    }
    void onlyAWavFileIsPlayedAsItself()
    {
        QFETCH(QString, kind);
        QFETCH(bool, itself);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("SOUND.WAV"));
        if (kind == QLatin1String("wav")) {
            QVERIFY(QFile::copy(buildDir() + QStringLiteral("/ADD1.WAV"), path));
        } else if (kind == QLatin1String("text")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a sound at all");
        } else if (kind == QLatin1String("fifo")) {
            QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        }
        QCOMPARE(playableSoundSource(path), itself ? path : QStringLiteral("qrc:/sounds/DEFAULT.WAV"));
    }

    void theDefaultSoundIsBuiltIn() { QVERIFY(readWav(QStringLiteral(":/sounds/DEFAULT.WAV")).ok); }

    void withoutASoundDeviceNothingWaits()
    {
        // This test runs with no sound server at all, as on a machine without sound.
        QVERIFY(QMediaDevices::audioOutputs().isEmpty());
        setSoundSink(nullptr);
        setProgramFolder(buildDir());
        // The window thread goes on at once, and the player has played out every call and
        // ends without waiting for a device.
        QVERIFY(eventLoopTurnsWhilePlaying(200, 10000));
        QVERIFY(releaseSound(10000));
    }
};

SOUND_TEST_MAIN(SoundTest)
#include "SoundTest.moc"
