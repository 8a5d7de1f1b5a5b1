#include "FakeSound.h"

#include "assets/SoundFiles.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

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
        for (std::string_view name : kSoundFiles)
            QTest::newRow(name.data()) << QString::fromLatin1(name.data(), qsizetype(name.size()));
    }
    void everySoundIsMadeBesideTheProgram()
    {
        QFETCH(QString, file);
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

    void missingOrBrokenFilesFallBackToTheDefaultSound()
    {
        QTemporaryDir dir;
        const QString broken = dir.filePath(QStringLiteral("BROKEN.WAV"));
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a sound at all");
        f.close();
        const QString real = buildDir() + QStringLiteral("/ADD1.WAV");

        QCOMPARE(playableSoundSource(real), real);
        QCOMPARE(playableSoundSource(dir.filePath(QStringLiteral("MISSING.WAV"))),
                 QStringLiteral("qrc:/sounds/DEFAULT.WAV"));
        QCOMPARE(playableSoundSource(broken), QStringLiteral("qrc:/sounds/DEFAULT.WAV"));
        QVERIFY(readWav(QStringLiteral(":/sounds/DEFAULT.WAV")).ok);
    }

    void withoutASoundDeviceNothingWaits()
    {
        // With no sound device at all, playing neither waits nor fails; a hang would show as
        // the test's time-out.
        setSoundSink(nullptr);
        setProgramFolder(buildDir());
        PlaySoundFile(QStringLiteral("\\BACK.WAV"));
        PlaySoundFile(QStringLiteral("\\MISSING.WAV"));
        QCoreApplication::processEvents();
        StopSound();
    }
};

QTEST_MAIN(SoundTest)
#include "SoundTest.moc"
