/*
 * Exercises the menu, the About box and the shared number and signal helpers under Qt Test,
 * sending mouse clicks to shown controls and then checking which windows remain and which sounds
 * were asked for. Each test function gets its own FakeSound, put in place before it runs and
 * dropped after it, and the tests that look only at later sounds clear the record first. The
 * signal test works differently: it starts this same executable again as a child process and reads
 * the result from its standard error.
 */
#include "TestSupport.h"
#include "FakeSound.h"

#include "app/DecimalText.h"
#include "app/ProgramEnd.h"
#include "assets/Twips.h"
#include "menu/About.h"
#include "menu/Main.h"
#include "practice/NoName.h"

#include <QDesktopServices>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <cstdio>

// Catches the About box's requests to open the web site.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    // Has to be a slot, because QDesktopServices calls the handler by its name, "open". Repeated
    // addresses are kept, so the list's size counts the requests.
    void open(const QUrl& url) { urls << url; }
};

class WindowTest : public QObject
{
    Q_OBJECT

private:
    static void closeAll() { Windows::closeAll(); }

    // Every test function hears the sounds asked for, and none reaches a sound server.
    std::optional<FakeSound> sound;

private Q_SLOTS:
    void init() { sound.emplace(); }
    void cleanup()
    {
        // The windows go first, so a sound asked for while they close still meets the fake.
        closeAll();
        sound.reset();
    }

    void twipsRoundToNearestPixel_data()
    {
        // At 15 twips to a pixel, 11460 is exactly 764, 1810 is 120.67 and gives 121, and -120
        // gives -8.
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("exact") << 11460 << 764;
        QTest::newRow("rounds down") << 1810 << 121;
        QTest::newRow("half rounds up") << 1105 << 74;
        QTest::newRow("negative") << -120 << -8;
        QTest::newRow("zero") << 0 << 0;
    }
    void twipsRoundToNearestPixel()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(px(twips), pixels);
    }

    void placesReadBackInTwips()
    {
        QWidget parent;
        Image img(&parent, QStringLiteral("x"), {ArtId::OkButton}, 1810, 2640);
        // The twips have to be kept beside the pixel position: 1810 is placed at pixel 121, and
        // turning that back would give 1815.
        QCOMPARE(img.left(), 1810);
        QCOMPARE(img.top(), 2640);
        QCOMPARE(img.pos(), QPoint(121, 176));
        img.setTop(-120);
        QCOMPARE(img.left(), 1810);
        QCOMPARE(img.top(), -120);
        QCOMPARE(img.size(), QSize(155, 60));
    }

    void decimalTextReadsLikeAHandWrittenCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<long long>("value");
        QTest::newRow("plain") << "42" << 42LL;
        QTest::newRow("empty") << "" << 0LL;
        QTest::newRow("question mark") << "?" << 0LL;
        QTest::newRow("leading blanks") << "  7" << 7LL;
        QTest::newRow("negative") << "-3" << -3LL;
        // Reading stops at the first character that cannot belong to the number; text that starts
        // with none counts as 0, as the "?" and "Question" rows show.
        QTest::newRow("trailing text") << "12abc" << 12LL;
        QTest::newRow("word") << "Question" << 0LL;
    }
    void decimalTextReadsLikeAHandWrittenCount()
    {
        QFETCH(QString, text);
        QFETCH(long long, value);
        QCOMPARE(decimalValue(text), value);
    }

    void startUpPlaysTheWelcomeOnce()
    {
        Main* menu = openWindow<Main>();
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->windowTitle(), QStringLiteral("Welcome To Zorvik Quillan  - Ten Frame Edition"));
        QCOMPARE(menu->size(), QSize(763, 580));
        QCOMPARE(sound->calls, QStringList({"stop", "play BACK.WAV"}));
        // opening it again only brings it to the front
        QCOMPARE(openWindow<Main>(), menu);
        // Still the two calls of the first opening; a larger count would mean that the welcome was
        // played again.
        QCOMPARE(sound->calls.size(), 2);
    }

    void menuButtonsStandAtTheirPlaces()
    {
        Main* menu = openWindow<Main>();
        // left and top are in twips but size is in pixels: the first button's left of 2280 is
        // pixel 152.
        struct Place { QString name; int left, top; QSize size; };
        const Place places[] = {
            {"ShowNumButton", 2280, 2160, {470, 79}},
            {"TenFramePracticeButton", 3000, 3720, {362, 78}},
            {"AboutProgram", 7200, 7245, {126, 88}},
            {"ExitButton", 9480, 7250, {126, 88}},
        };
        for (const Place& p : places) {
            auto* img = menu->findChild<Image*>(p.name);
            QVERIFY2(img, qPrintable(p.name));
            QCOMPARE(img->left(), p.left);
            QCOMPARE(img->top(), p.top);
            QCOMPARE(img->size(), p.size);
        }
    }

    void aboutOpensOnceAndOkClosesIt()
    {
        Main* menu = openWindow<Main>();
        CLICK(menu->AboutProgram);
        CLICK(menu->AboutProgram);
        // Counted over the whole window list, since findWindow gives back a single pointer and
        // would not reveal a second About box.
        int abouts = 0;
        for (Window* w : Windows::all())
            abouts += w->Name() == QLatin1String("About");
        QCOMPARE(abouts, 1);
        About* about = findWindow<About>();
        QCOMPARE(about->windowTitle(), QStringLiteral("About This Program"));
        QCOMPARE(about->size(), QSize(669, 459));
        CLICK(about->OkButton);
        // Looked up afresh, because the click on OK has closed the window that about points to.
        QVERIFY(!findWindow<About>());
        QVERIFY(findWindow<Main>());
    }

    void eachLinkClickAsksAgain()
    {
        UrlCatcher catcher;
        const QString scheme = QUrl(About::WebsiteAddress()).scheme();
        // Sends addresses of this scheme to the catcher, so the clicks start no browser.
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
        About* about = openWindow<About>();
        CLICK(about->WebsiteLink);
        CLICK(about->WebsiteLink);
        // Removed before the checks, because a failing check returns from the function at once and
        // would skip this call.
        QDesktopServices::unsetUrlHandler(scheme);
        QCOMPARE(catcher.urls.size(), 2);
        QCOMPARE(catcher.urls.first(), QUrl(About::WebsiteAddress()));
        QVERIFY(findWindow<About>());
    }

    void exitClosesEveryWindow()
    {
        Main* menu = openWindow<Main>();
        openWindow<About>();
        openWindow<NoName>();
        sound->calls.clear();
        CLICK(menu->ExitButton);
        QVERIFY(Windows::all().isEmpty());
        // One stop for the whole exit, although three windows were open.
        QCOMPARE(sound->calls, QStringList({"stop"}));
    }

    void closingTheMenuByItsTitleBarLeavesOthersOpen()
    {
        Main* menu = openWindow<Main>();
        openWindow<About>();
        sound->calls.clear();
        menu->close();
        QVERIFY(!findWindow<Main>());
        QVERIFY(findWindow<About>());
        // Unlike Exit, closing the menu by itself asks for no stop.
        QVERIFY(sound->calls.isEmpty());
        // a menu opened again starts afresh, with its welcome
        Main* again = openWindow<Main>();
        QVERIFY(again != nullptr);
        QCOMPARE(sound->calls, QStringList({"stop", "play BACK.WAV"}));
    }

    // A signal that the program was started with ignored (nohup ignores SIGHUP) stays ignored,
    // and the others get the handler that ends the program as Exit does. The program's start is
    // played in a child of the test, which says what each signal then does.
    void aSignalIgnoredAtStartStaysIgnored_data()
    {
        QTest::addColumn<int>("ignored");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGINT") << SIGINT;
    }
    void aSignalIgnoredAtStartStaysIgnored()
    {
        static constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
        // True only in the child, which reports and returns here before reaching the part that
        // would start another child.
        if (qEnvironmentVariableIsSet("TENFRAME_TEST_SIGNALS")) {
            quitOnSignals();
            QByteArray dispositions = "dispositions:";
            for (const int number : kSignals) {
                struct sigaction action = {};
                // With a null new action, sigaction only reads the current disposition and changes
                // nothing.
                QCOMPARE(sigaction(number, nullptr, &action), 0);
                dispositions += action.sa_handler == SIG_IGN   ? " ignored"
                                : action.sa_handler == SIG_DFL ? " default"
                                                               : " handled";
            }
            std::fprintf(stderr, "%s\n", dispositions.constData());
            return;
        }
        QFETCH(int, ignored);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TENFRAME_TEST_SIGNALS"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        // each at its default but the one ignored, whatever the test itself was started with
        child.setChildProcessModifier([ignored] {
            // Runs in the child after the fork and before the new program is loaded. Ignored and
            // default dispositions survive that loading, so the child's own start finds them as
            // set here.
            for (const int number : kSignals)
                signal(number, number == ignored ? SIG_IGN : SIG_DFL);
        });
        // Qt Test's own handler for a crash would stand where the program's is looked for
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("-nocrashhandler"),
                     QStringLiteral("aSignalIgnoredAtStartStaysIgnored:SIGTERM")});
        QVERIFY(child.waitForFinished(30000));
        const QByteArray errors = child.readAllStandardError();
        // Qt Test's exit code counts failures, so a failed check inside the child also fails this
        // one.
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 child.readAllStandardOutput() + errors);
        const qsizetype said = errors.indexOf("dispositions:");
        QVERIFY2(said >= 0, errors.constData());
        // Built in the order of kSignals: with SIGHUP ignored it reads "dispositions: handled
        // ignored handled". The child is always asked for the SIGTERM row, which merely makes it
        // run once; the signal ignored comes from the modifier above.
        QByteArray expected = "dispositions:";
        for (const int number : kSignals)
            expected += number == ignored ? " ignored" : " handled";
        // Compares only from the marker to the end of its line, so other output on standard error
        // does not matter.
        QCOMPARE(errors.mid(said, errors.indexOf('\n', said) - said), expected);
    }

    void closedWindowsStopTheirTimers()
    {
        auto* about = openWindow<About>();
        // The timer is a child of the window, so reading it after close() relies on the window not
        // being deleted within that call. The test checks that closing alone stops it.
        auto* timer = new QTimer(about);
        timer->start(1000);
        about->close();
        QVERIFY(!timer->isActive());
    }
};

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
