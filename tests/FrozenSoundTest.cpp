// A sound server that stops answering (frozen with SIGSTOP) must hold up no window: the menu
// comes up and the window thread goes on while sounds are asked for, and the sounds come back
// once the server goes on. The test starts a sound server of its own with tools/pulse.sh, since
// it freezes it.

#include "SoundSupport.h"
#include "TestSupport.h"

#include "app/ProgramFolder.h"
#include "menu/Main.h"
#include "practice/TenFrameAct.h"

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

namespace {

// Freezes the sound server for as long as it lives. A window thread held up by the frozen
// server could never reach the end of the test: a watchdog lets the server go on after a while,
// so that such a test ends, and fails on its deadline.
class FrozenServer
{
public:
    explicit FrozenServer(pid_t pid) : m_pid(pid)
    {
        ::kill(m_pid, SIGSTOP);
        m_watchdog = std::thread([this] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_thawed.wait_for(lock, std::chrono::seconds(15), [this] { return m_over; }))
                ::kill(m_pid, SIGCONT);
        });
    }
    ~FrozenServer()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_over = true;
        }
        m_thawed.notify_all();
        m_watchdog.join();
        ::kill(m_pid, SIGCONT);
    }

private:
    pid_t m_pid;
    std::mutex m_mutex;
    std::condition_variable m_thawed;
    bool m_over = false;
    std::thread m_watchdog;
};

// Well short of the time the sound library waits on a server that does not answer.
constexpr int kDeadlineMs = 10000;

} // namespace

class FrozenSoundTest : public QObject
{
    Q_OBJECT

private:
    pid_t m_serverPid = 0;

    static bool runPulseScript(const QString& command, QByteArray* output = nullptr)
    {
        QProcess script;
        script.start(QStringLiteral("bash"), {qEnvironmentVariable("TENFRAME_PULSE_SCRIPT"), command});
        if (!script.waitForFinished(30000) || script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0)
            return false;
        if (output)
            *output = script.readAllStandardOutput();
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The server of this test only: the program has not spoken to any server yet.
        for (const char* name : {"PULSE_SERVER", "TENFRAME_PULSE_DIR", "TENFRAME_SINK"})
            qunsetenv(name);
        QByteArray exports;
        QVERIFY2(runPulseScript(QStringLiteral("start"), &exports), "the test's sound server did not start");
        // "export NAME='value' NAME='value' ..."
        const QByteArrayList words = exports.trimmed().split(' ');
        for (const QByteArray& word : words.mid(1)) {
            const qsizetype eq = word.indexOf('=');
            QVERIFY(eq > 0);
            QByteArray value = word.mid(eq + 1);
            value.replace('\'', "");
            qputenv(word.left(eq).constData(), value);
        }
        QFile pidFile(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/pulse/pid"));
        QVERIFY(pidFile.open(QIODevice::ReadOnly));
        m_serverPid = pid_t(pidFile.readAll().trimmed().toInt());
        QVERIFY(m_serverPid > 0);
        setSoundSink(nullptr);
        setProgramFolder(qEnvironmentVariable("TENFRAME_BUILD_DIR"));
    }

    void cleanupTestCase()
    {
        Windows::closeAll();
        const bool released = releaseSound(kDeadlineMs);
        setProgramFolder({});
        // the server goes whatever the test found
        QVERIFY(runPulseScript(QStringLiteral("stop")));
        QVERIFY(released);
    }

    // First of all: the program has not yet spoken to the server when it freezes.
    void theMenuComesUpWhileTheServerIsFrozenAtStart()
    {
        {
            FrozenServer frozen(m_serverPid);
            Main* menu = openWindow<Main>();
            QVERIFY(menu->isVisible());
            QVERIFY(eventLoopTurnsWhilePlaying(200, kDeadlineMs));
            QTest::mouseClick(menu->TenFramePracticeButton, Qt::LeftButton);
            QVERIFY(findWindow<TenFrameAct>());
            Windows::closeAll();
        }
        // the sound comes back once the server goes on
        QString account;
        QVERIFY2(playsAloud(QStringLiteral("\\BACK.WAV"), 500, &account), qPrintable(account));
    }

    void noWindowWaitsWhileTheServerIsFrozenInPlay()
    {
        // the player has played (the test above heard it) when the server freezes
        {
            FrozenServer frozen(m_serverPid);
            QVERIFY(eventLoopTurnsWhilePlaying(200, kDeadlineMs));
            Main* menu = openWindow<Main>();
            QTest::mouseClick(menu->TenFramePracticeButton, Qt::LeftButton);
            QVERIFY(findWindow<TenFrameAct>());
            Windows::closeAll();
        }
        QString account;
        QVERIFY2(playsAloud(QStringLiteral("\\BACK.WAV"), 500, &account), qPrintable(account));
    }
};

SOUND_TEST_MAIN(FrozenSoundTest)
#include "FrozenSoundTest.moc"
