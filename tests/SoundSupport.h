#pragma once

// What the tests of the program's own player share: listening to a PulseAudio test sink
// (tools/pulse.sh starts such a server) and asking for sounds from the window thread.

#include "app/Sound.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>
#include <QtEndian>
#include <QtTest>
#include <cmath>

// Listens to the test sink named by TENFRAME_SINK: records what it plays from the moment start()
// returns, as 16-bit mono samples read as the recorder hands them over. Every wait ends at a
// deadline and fails, with the reason in account(), when the recorder cannot record: a test
// must never pass on a recording that was not made.
class SinkRecording
{
public:
    static constexpr int kRate = 22050;
    // Loudness is measured over stretches of 50 ms, half a stretch apart: a sound is heard when
    // one stretch is loud, silence holds while none is.
    static constexpr qsizetype kStretch = kRate / 20;
    // The sink when nothing plays: it plays zeros, and every sound of the program is far louder.
    static constexpr double kSilent = 50;
    // Silence is only sure once this much has been recorded after the action: a sound asked
    // for comes out well within it, a loaded machine included.
    static constexpr qsizetype kQuiet = 2 * kRate;
    static constexpr int kDeadlineMs = 10000;

    ~SinkRecording()
    {
        m_recorder.kill();
        m_recorder.waitForFinished();
    }

    // Starts the recorder and waits until it records.
    bool start()
    {
        m_recorder.start(QStringLiteral("parecord"),
                         {QStringLiteral("--raw"), QStringLiteral("--latency-msec=20"), QStringLiteral("-d"),
                          qEnvironmentVariable("TENFRAME_SINK") + QStringLiteral(".monitor"),
                          QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                          QStringLiteral("--rate=%1").arg(kRate)});
        if (!m_recorder.waitForStarted()) {
            m_account = QStringLiteral("the recorder did not start: ") + m_recorder.errorString();
            return false;
        }
        // The recorder takes a while to connect: listen only once it really records, and once
        // the sink has fallen silent, so that what is heard next began after start().
        const auto silent = [this] { return samples() >= kStretch && rms(samples() - kStretch, kStretch) < kSilent; };
        if (!waitFor(silent, "no silence was recorded"))
            return false;
        m_from = m_scanned = m_loudestAt = samples();
        return true;
    }

    // Waits until a stretch louder than the level has been recorded.
    bool heard(double level)
    {
        return waitFor([this, level] { return scan() > level; }, "nothing loud enough was heard");
    }

    // Waits until enough has been recorded to be sure of silence, and tells whether every
    // stretch of it was quieter than the level.
    bool staysQuiet(double level)
    {
        if (!waitFor([this] { return samples() - m_from >= kQuiet; }, "too little was recorded"))
            return false;
        if (scan() < level)
            return true;
        m_account = QStringLiteral("a sound was heard: ") + account();
        return false;
    }

    // Why the last wait failed, or what has been recorded.
    QString account() const
    {
        return m_account.isEmpty()
            ? QStringLiteral("loudest stretch %1 at %2 s, of %3 s recorded")
                  .arg(m_loudest, 0, 'f', 0)
                  .arg(double(m_loudestAt - m_from) / kRate, 0, 'f', 2)
                  .arg(double(samples() - m_from) / kRate, 0, 'f', 2)
            : m_account;
    }

private:
    qsizetype samples() const { return m_raw.size() / 2; }

    double rms(qsizetype first, qsizetype count) const
    {
        double sum = 0;
        for (qsizetype i = first; i < first + count; ++i) {
            const double v = qFromLittleEndian<qint16>(m_raw.constData() + 2 * i);
            sum += v * v;
        }
        return std::sqrt(sum / double(count));
    }

    // Measures the stretches recorded since the last scan; returns the loudest so far.
    double scan()
    {
        for (; m_scanned + kStretch <= samples(); m_scanned += kStretch / 2) {
            const double level = rms(m_scanned, kStretch);
            if (level > m_loudest) {
                m_loudest = level;
                m_loudestAt = m_scanned;
            }
        }
        return m_loudest;
    }

    template <typename Done>
    bool waitFor(Done done, const char* missed)
    {
        const bool reached = QTest::qWaitFor(
            [&] {
                m_raw += m_recorder.readAllStandardOutput();
                return m_recorder.state() == QProcess::NotRunning || done();
            },
            kDeadlineMs);
        if (m_recorder.state() == QProcess::NotRunning) {
            m_account = QStringLiteral("the recorder ended: ")
                + QString::fromLocal8Bit(m_recorder.readAllStandardError()).trimmed();
            return false;
        }
        if (!reached) {
            m_account = QLatin1String(missed) + QStringLiteral(" before the deadline; ") + account();
            return false;
        }
        return true;
    }

    QProcess m_recorder;
    QByteArray m_raw;
    qsizetype m_from = 0;
    qsizetype m_scanned = 0;
    double m_loudest = 0;
    qsizetype m_loudestAt = 0;
    QString m_account;
};

// Plays a sound of the program folder through the program's player and listens until it is
// heard louder than the level; false at the deadline, with what was recorded, or why nothing
// could be, in the account.
inline bool playsAloud(const QString& name, double level, QString* account)
{
    SinkRecording sink;
    bool heard = sink.start();
    if (heard) {
        PlaySoundFile(name);
        heard = sink.heard(level);
    }
    *account = sink.account();
    return heard;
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
