#pragma once

// What the tests of the program's own player share: listening to a PulseAudio test sink
// (tools/pulse.sh starts such a server) and asking for sounds from the window thread.

#include "app/Sound.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <QtTest>
#include <cmath>
#include <functional>

// Records the sink named by TENFRAME_SINK while the action runs and returns the loudness (RMS
// of 16-bit samples), or -1 when the recording failed.
inline double loudnessWhile(const std::function<void()>& action)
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

// Asks for a sound or a stop on every turn of the window thread's event loop, as fast clicks
// would, and tells whether the loop made that many turns before the deadline: a sound call that
// waits on the sound server holds the loop up.
inline bool eventLoopTurnsWhilePlaying(int turns, int deadlineMs)
{
    const QString calls[] = {QStringLiteral("\\BACK.WAV"), QStringLiteral("\\MAINCLICK.WAV"),
                             QStringLiteral("\\NOSUCH.WAV"), QString()};
    int done = 0;
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        const QString& call = calls[done % std::size(calls)];
        if (call.isEmpty())
            StopSound();
        else
            PlaySoundFile(call);
        ++done;
    });
    turn.start();
    return QTest::qWaitFor([&] { return done >= turns; }, deadlineMs);
}

// QTEST_MAIN for a test that plays through the program's own player: the process ends as the
// program's does.
#define SOUND_TEST_MAIN(TestObject)                                                                \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        int status = 0;                                                                            \
        {                                                                                          \
            QApplication app(argc, argv);                                                          \
            app.setAttribute(Qt::AA_Use96Dpi, true);                                               \
            TestObject test;                                                                       \
            QTEST_SET_MAIN_SOURCE_PATH                                                             \
            status = QTest::qExec(&test, argc, argv);                                              \
        }                                                                                          \
        exitWithoutSoundTeardown(status);                                                          \
    }
