#include "FakeSound.h"
#include "MonkeyTables.h"
#include "TestSupport.h"

#include "app/Clock.h"
#include "app/DecimalText.h"
#include "app/ProgramFolder.h"
#include "menu/Main.h"
#include "practice/TenFrameAct.h"
#include "report/PrintHelperProtocol.h"
#include "report/ResultsFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimerEvent>
#include <QtTest>

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <map>
#include <tuple>

// Plays the program as a hostile classroom would, through Qt's own event delivery, and checks
// after every event that nothing is lost or stuck. A failing run is replayed with its seed:
//   TENFRAME_MONKEY_SEED=<seed> TENFRAME_MONKEY_EVENTS=<count> tests/MonkeyTest
// Where the test command's print server is up, Print Results prints for real; elsewhere it
// finds no print helper, and no print server is asked.

namespace {

QString latin(std::string_view s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

const MonkeyTable::WindowRow* rowOf(const QString& className)
{
    for (const MonkeyTable::WindowRow& row : MonkeyTable::WindowRows)
        if (latin(row.className) == className)
            return &row;
    return nullptr;
}

QString hostileName(const MonkeyTable::HostileName& name)
{
    return QString::fromUtf16(name.text.data(), qsizetype(name.text.size())).repeated(name.repeat);
}

// A window as the pupil tells it apart: its class, and for a message box its name and title.
QString windowKey(const QWidget* w)
{
    if (const auto* window = qobject_cast<const Window*>(w))
        return window->Name();
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(latin(w->metaObject()->className()), w->objectName(), w->windowTitle());
}

// Every window on the screen, in an order that does not depend on where it lies in memory, so
// that a seed replays the same run.
QList<QWidget*> shownWindows()
{
    QList<QWidget*> shown;
    const auto all = QApplication::topLevelWidgets();
    for (QWidget* w : all)
        if (w->isVisible())
            shown << w;
    std::sort(shown.begin(), shown.end(),
              [](const QWidget* a, const QWidget* b) { return windowKey(a) < windowKey(b); });
    return shown;
}

// What a pupil can click on a window: its shown pictures, text boxes and push buttons.
QList<QWidget*> controlsOf(QWidget* window)
{
    QList<QWidget*> found;
    const auto children = window->findChildren<QWidget*>();
    for (QWidget* c : children) {
        if (c->window() != window || !c->isVisible())
            continue;
        if (!qobject_cast<Image*>(c) && !qobject_cast<QLineEdit*>(c) && !qobject_cast<QAbstractButton*>(c))
            continue;
        if (QRect(c->mapTo(window, QPoint()), c->size()).intersects(window->rect()))
            found << c;
    }
    return found;
}

// A count as the program writes it; -1 for any other text.
long long plainCount(const QString& text)
{
    const long long value = decimalValue(text);
    return value >= 0 && decimalText(value) == text ? value : -1;
}

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    int visits = 0;
public Q_SLOTS:
    void open(const QUrl&) { ++visits; }
};

// The monkey holds the clock: the windows' timers tick when it says, never because time went
// by while Qt delivered its events, so that a seed replays the same run.
class HeldTimers : public QObject
{
public:
    HeldTimers() { qApp->installEventFilter(this); }
    ~HeldTimers() override { qApp->removeEventFilter(this); }

    void tick(QTimer* timer)
    {
        m_ticking = true;
        QTimerEvent e(timer->timerId());
        QCoreApplication::sendEvent(timer, &e);
        m_ticking = false;
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* e) override
    {
        return e->type() == QEvent::Timer && !m_ticking && qobject_cast<QTimer*>(receiver)
               && qobject_cast<Window*>(receiver->parent());
    }

private:
    bool m_ticking = false;
};

class Monkey
{
public:
    Monkey(quint64 seed, const QString& programFolder)
        : m_random(seed), m_resultsFolder(QDir(programFolder).filePath(ResultsFolderName()))
    {
        setClockForTesting([this] { return m_now; });
    }
    ~Monkey() { setClockForTesting(nullptr); }

    void step();
    // Why the program is no longer as it should be, or an empty text.
    QString broken();
    QString lastEvents() const { return m_log.join(QLatin1Char('\n')); }
    QString figures() const;

private:
    int pick(int n) { return int(m_random.bounded(n)); }
    QWidget* pickWindow(const QList<QWidget*>& windows);
    void note(const QString& event);

    // True when the control is one the pupil seldom presses, and is not pressed this time.
    bool passesBy(QWidget* window, const QWidget* control);
    QPoint anywhere(QWidget* window);
    void click(QWidget* window, QPoint at, bool twice);
    bool clickControl(QWidget* window, bool twice);
    bool clickTowardTheAnswer(QWidget* window);
    void clickAnywhere(QWidget* window);
    void burst(QWidget* window);
    void pressKey(QWidget* window);
    void paste(QWidget* window);
    bool tick();
    void closeByTitleBar(QWidget* window);

    QString brokenWindows();
    QString brokenPractice(const TenFrameAct& p);
    QString brokenResultsFiles();

    HeldTimers m_clock;
    QRandomGenerator m_random;
    QString m_resultsFolder;
    QDateTime m_now{QDate(2026, 3, 2), QTime(8, 0)};
    QStringList m_log;
    // results files already checked, by inode, size and time of change
    std::map<QString, std::tuple<ino_t, off_t, long long>> m_checked;
    QList<QPointer<QWidget>> m_front; // the last is in front
    QSet<QString> m_open;
    QMap<QString, int> m_openings;
    int m_starts = 0;
    int m_ticks = 0;
    long long m_mostAnswers = 0;
    int m_records = 0; // of the practice window, when last checked
    int m_rightAnswers = 0;
};

void Monkey::note(const QString& event)
{
    m_log << event;
    if (m_log.size() > 40)
        m_log.removeFirst();
}

void Monkey::step()
{
    m_now = m_now.addMSecs(m_random.bounded(1, 2000));
    const QList<QWidget*> windows = shownWindows();
    if (windows.isEmpty()) {
        // The program ended as it may; the next pupil starts it again.
        note(QStringLiteral("start the program"));
        ++m_starts;
        openWindow<Main>();
        return;
    }
    QWidget* window = pickWindow(windows);
    // in thousandths; a window closed by its title bar is rare, so that tests run to their end
    const int roll = pick(1000);
    if (roll < 330) {
        if (clickControl(window, false))
            return;
    } else if (roll < 390) {
        if (clickControl(window, true))
            return;
    } else if (roll < 610) {
        if (tick())
            return;
    } else if (roll < 650) {
        burst(window);
        return;
    } else if (roll < 740) {
        pressKey(window);
        return;
    } else if (roll < 800) {
        paste(window);
        return;
    } else if (roll < 802) {
        closeByTitleBar(window);
        return;
    } else if (roll < 952) {
        if (clickTowardTheAnswer(window))
            return;
    }
    clickAnywhere(window);
}

QWidget* Monkey::pickWindow(const QList<QWidget*>& windows)
{
    // A pupil mostly works in the window in front: the newest, or the one clicked last.
    m_front.removeIf([&windows](const QPointer<QWidget>& w) { return !w || !windows.contains(w); });
    for (QWidget* w : windows)
        if (!m_front.contains(w))
            m_front << w;
    QWidget* window = pick(8) != 0 ? m_front.last().data() : windows[pick(int(windows.size()))];
    m_front.removeOne(window);
    m_front << window;
    return window;
}

void Monkey::click(QWidget* window, QPoint at, bool twice)
{
    QWindow* handle = window->windowHandle();
    if (twice)
        QTest::mouseDClick(handle, Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(handle, Qt::LeftButton, {}, at);
}

bool Monkey::clickControl(QWidget* window, bool twice)
{
    // An array of like controls ("Counter2_13") is one target, so that fifty counters on a
    // board do not outweigh its buttons.
    QMap<QString, QList<QWidget*>> arrays;
    for (QWidget* c : controlsOf(window))
        arrays[c->objectName().section(QLatin1Char('_'), 0, 0)] << c;
    if (arrays.isEmpty())
        return false;
    const QList<QWidget*>& members = std::next(arrays.cbegin(), pick(int(arrays.size()))).value();
    QWidget* control = members[pick(int(members.size()))];
    if (passesBy(window, control))
        return false;
    const QRect area = QRect(control->mapTo(window, QPoint()), control->size()) & window->rect();
    const QPoint at(area.left() + pick(area.width()), area.top() + pick(area.height()));
    note(QStringLiteral("%1 %2/%3 at %4,%5")
             .arg(twice ? QStringLiteral("double-click") : QStringLiteral("click"), windowKey(window),
                  control->objectName())
             .arg(at.x())
             .arg(at.y()));
    click(window, at, twice);
    return true;
}

bool Monkey::passesBy(QWidget* window, const QWidget* control)
{
    const MonkeyTable::WindowRow* row = rowOf(windowKey(window));
    if (!row || !control)
        return false;
    const auto seldom = [control](std::string_view name) { return !name.empty() && control->objectName() == latin(name); };
    return std::any_of(row->seldom.begin(), row->seldom.end(), seldom) && pick(20) != 0;
}

QPoint Monkey::anywhere(QWidget* window)
{
    QPoint at;
    do
        at = QPoint(1 + pick(window->width() - 1), 1 + pick(window->height() - 1));
    while (passesBy(window, window->childAt(at)));
    return at;
}

bool Monkey::clickTowardTheAnswer(QWidget* window)
{
    // A pupil who knows the answer, so that right answers and their banners come up too.
    auto* p = qobject_cast<TenFrameAct*>(window);
    const long long asked = p ? plainCount(p->QuestionLBL->text()) : -1;
    if (asked < 10 || asked > 80)
        return false;
    const long long built = plainCount(p->AnsTXT->text());
    const int capacity = 10 * p->visibleFrames();
    QWidget* button = p->tile[(asked + 9) / 10 - 1];
    if (capacity > 0 && built == asked)
        button = p->GiveQuestionButton;
    else if (capacity > 0 && built < asked)
        button = asked - built >= 10 && built < capacity - 11 ? p->Add10 : p->Add1;
    else if (capacity > 0)
        button = built - asked >= 10 ? p->Minus10 : p->Minus1;
    if (!button->isVisible())
        return false;
    const QPoint at = button->mapTo(window, button->rect().center());
    note(QStringLiteral("click %1/%2 at %3,%4, toward %5")
             .arg(windowKey(window), button->objectName())
             .arg(at.x())
             .arg(at.y())
             .arg(asked));
    click(window, at, false);
    return true;
}

void Monkey::clickAnywhere(QWidget* window)
{
    const QPoint at = anywhere(window);
    note(QStringLiteral("click %1 at %2,%3").arg(windowKey(window)).arg(at.x()).arg(at.y()));
    click(window, at, false);
}

void Monkey::burst(QWidget* window)
{
    // A pupil hammering one place: the window may close under the clicks.
    const QPoint at = anywhere(window);
    const int clicks = 2 + pick(4);
    note(QStringLiteral("%1 clicks on %2 at %3,%4").arg(clicks).arg(windowKey(window)).arg(at.x()).arg(at.y()));
    const QPointer<QWidget> target = window;
    for (int i = 0; i < clicks && target && target->isVisible(); ++i) {
        click(target, at, false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void Monkey::pressKey(QWidget* window)
{
    QWindow* handle = window->windowHandle();
    const int roll = pick(int(MonkeyTable::Keys.size()) + 36);
    if (roll < 36) {
        const char c = roll < 26 ? char('a' + roll) : char('0' + roll - 26);
        note(QStringLiteral("type %1 into %2").arg(QLatin1Char(c)).arg(windowKey(window)));
        QTest::keyClick(handle, c);
        return;
    }
    const MonkeyTable::KeyPress& key = MonkeyTable::Keys[roll - 36];
    note(QStringLiteral("key %1 into %2")
             .arg(QKeySequence(key.key | key.modifiers).toString(), windowKey(window)));
    QTest::keyClick(handle, key.key, key.modifiers);
}

void Monkey::paste(QWidget* window)
{
    const MonkeyTable::HostileName& name = MonkeyTable::HostileNames[pick(int(MonkeyTable::HostileNames.size()))];
    const QString text = hostileName(name);
    QApplication::clipboard()->setText(text);
    QList<QWidget*> boxes;
    for (QWidget* c : controlsOf(window))
        if (qobject_cast<QLineEdit*>(c))
            boxes << c;
    const bool replace = pick(2) == 0;
    note(QStringLiteral("paste %1 chars \"%2\" into %3%4")
             .arg(text.size())
             .arg(text.left(12).toUtf8().toPercentEncoding(" "), windowKey(window),
                  replace ? QStringLiteral(", replacing") : QString()));
    QWindow* handle = window->windowHandle();
    if (!boxes.isEmpty()) {
        QWidget* box = boxes[pick(int(boxes.size()))];
        QTest::mouseClick(handle, Qt::LeftButton, {}, box->mapTo(window, QPoint(4, 4)));
    }
    if (replace)
        QTest::keyClick(handle, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(handle, Qt::Key_V, Qt::ControlModifier);
}

bool Monkey::tick()
{
    // Only a running timer ticks; a tick may stop or close what it belongs to.
    QList<std::pair<QTimer*, int>> running; // with the most ticks at once
    for (Window* w : Windows::all())
        if (const MonkeyTable::WindowRow* row = rowOf(w->Name()))
            for (std::string_view name : row->timers)
                if (!name.empty())
                    if (auto* t = w->findChild<QTimer*>(latin(name)); t && t->isActive())
                        running.append({t, row->ticksAtOnce});
    if (running.isEmpty())
        return false;
    const auto [chosen, most] = running[pick(int(running.size()))];
    const QPointer<QTimer> timer = chosen;
    const int ticks = 1 + pick(most);
    note(QStringLiteral("%1 ticks of %2").arg(ticks).arg(timer->objectName()));
    for (int i = 0; i < ticks && timer && timer->isActive(); ++i) {
        m_clock.tick(timer);
        ++m_ticks;
    }
    return true;
}

void Monkey::closeByTitleBar(QWidget* window)
{
    note(QStringLiteral("close %1 by its title bar").arg(windowKey(window)));
    window->close();
}

QString Monkey::broken()
{
    if (QString fault = brokenWindows(); !fault.isEmpty())
        return fault;
    if (const TenFrameAct* practice = findWindow<TenFrameAct>()) {
        if (QString fault = brokenPractice(*practice); !fault.isEmpty())
            return fault;
    } else {
        m_records = 0;
    }
    return brokenResultsFiles();
}

QString Monkey::brokenWindows()
{
    const QList<Window*> open = Windows::all();
    const QList<QWidget*> shown = shownWindows();
    if (open.isEmpty() && !shown.isEmpty())
        return QStringLiteral("the program has ended but %1 is still shown").arg(windowKey(shown.first()));
    if (QWidget* modal = QApplication::activeModalWidget(); modal && !modal->isVisible())
        return QStringLiteral("%1 blocks the windows while hidden").arg(windowKey(modal));

    QSet<QString> classes;
    for (Window* w : open) {
        if (classes.contains(w->Name()))
            return QStringLiteral("two windows of class %1 are open").arg(w->Name());
        classes << w->Name();
        if (w->isClosed() || !w->isVisible())
            return QStringLiteral("%1 is open but not shown").arg(w->Name());
        const MonkeyTable::WindowRow* row = rowOf(w->Name());
        if (!row)
            return QStringLiteral("%1 has no row in the monkey's table of windows").arg(w->Name());
        for (std::string_view name : row->timers)
            if (!name.empty() && !w->findChild<QTimer*>(latin(name)))
                return QStringLiteral("%1 has no timer %2").arg(w->Name(), latin(name));
    }
    for (QWidget* w : shown) {
        if (auto* window = qobject_cast<Window*>(w); window && !open.contains(window))
            return QStringLiteral("%1 is shown but not open").arg(window->Name());
        if (const QWidget* keyboard = w->focusWidget(); keyboard && keyboard != w && !keyboard->isVisible())
            return QStringLiteral("the hidden %1 of %2 takes the keys").arg(keyboard->objectName(), windowKey(w));
    }

    for (const QString& c : classes)
        if (!m_open.contains(c))
            ++m_openings[c];
    m_open = classes;
    return {};
}

QString Monkey::brokenPractice(const TenFrameAct& p)
{
    const long long answered = plainCount(p.NumCompleteTXT->text());
    if (answered < 0)
        return QStringLiteral("the answered count reads \"%1\"").arg(p.NumCompleteTXT->text());
    for (const QListWidget* list : {p.QuestionList, p.AnswerList, p.CorrectAns, p.CorrectList, p.TimeList})
        if (list->count() != answered)
            return QStringLiteral("%1 holds %2 records for %3 answers")
                .arg(list->objectName())
                .arg(list->count())
                .arg(answered);
    m_mostAnswers = std::max(m_mostAnswers, answered);
    for (int i = std::min(m_records, int(answered)); i < answered; ++i)
        m_rightAnswers += p.CorrectList->item(i)->text() == QLatin1String("Correct");
    m_records = int(answered);

    int boards = 0;
    for (int n = 1; n <= 8; ++n)
        boards += !p.TenFrame[n]->isHidden();
    if (boards > 1)
        return QStringLiteral("%1 boards are shown").arg(boards);
    int banners = !p.SorryBanner->isHidden();
    for (const Image* b : p.CorrectBanner)
        banners += !b->isHidden();
    if (banners > 1)
        return QStringLiteral("%1 banners are shown").arg(banners);

    const long long built = plainCount(p.AnsTXT->text());
    const int capacity = 10 * p.visibleFrames();
    if (built < 0 || built > capacity)
        return QStringLiteral("the built number reads \"%1\" on a board of %2")
            .arg(p.AnsTXT->text())
            .arg(capacity);
    int counters = 0;
    for (int set = 1; set <= 3; ++set)
        for (const Image* c : p.counterSet(set))
            counters += !c->isHidden();
    if (counters != built)
        return QStringLiteral("the board shows %1 counters for the built number %2").arg(counters).arg(built);
    return {};
}

QString Monkey::brokenResultsFiles()
{
    const QDir folder(m_resultsFolder);
    const auto files = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : files) {
        struct stat st;
        if (::stat(QFile::encodeName(folder.filePath(name)).constData(), &st) != 0)
            return QStringLiteral("the results file \"%1\" cannot be read").arg(name);
        const auto stamp = std::make_tuple(st.st_ino, st.st_size,
                                           (long long)st.st_mtim.tv_sec * 1'000'000'000 + st.st_mtim.tv_nsec);
        if (m_checked[name] == stamp)
            continue;
        m_checked[name] = stamp;
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("the results file \"%1\" cannot be read").arg(name);
        const QByteArray bytes = file.readAll();
        const bool thirtyLines = bytes.endsWith("\r\n") && bytes.count("\r\n") == 30
                                 && bytes.count('\r') == 30 && bytes.count('\n') == 30
                                 && !bytes.contains('\0');
        if (!thirtyLines)
            return QStringLiteral("the results file \"%1\" is not 30 CR LF lines:\n%2")
                .arg(name, QString::fromLatin1(bytes.left(400).toPercentEncoding(" :-.")));
    }
    return {};
}

QString Monkey::figures() const
{
    QStringList opened;
    for (auto it = m_openings.cbegin(); it != m_openings.cend(); ++it)
        opened << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    return QStringLiteral("%1 program starts, %2 timer ticks, %3 right answers, at most %4 "
                          "answers in a test, %5 results files; windows opened: %6")
        .arg(m_starts)
        .arg(m_ticks)
        .arg(m_rightAnswers)
        .arg(m_mostAnswers)
        .arg(m_checked.size())
        .arg(opened.join(QStringLiteral(", ")));
}

// The offscreen screen cannot raise or resize a window by hints; saying so at every opening
// would bury the report.
QtMessageHandler g_nextHandler = nullptr;
void dropOffscreenWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.startsWith(QLatin1String("This plugin does not support ")))
        g_nextHandler(type, context, text);
}

quint64 numberFromEnvironment(const char* name, quint64 fallback)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// The suite's run, and the time it is given: some three times what the sanitizer build takes
// (5 ms an event), at least Qt Test's five minutes, and as much again for each event of a
// longer run. ctest's limit follows the same rule (tests/monkey-limit).
constexpr quint64 kSuiteEvents = 20000;
constexpr quint64 kMillisecondsPerEvent = 15;
constexpr quint64 kLeastLimitMilliseconds = 300'000;

quint64 eventsAskedFor() { return numberFromEnvironment("TENFRAME_MONKEY_EVENTS", kSuiteEvents); }

// A printer of the monkey's own on the test command's print server (tools/cups.sh), chosen
// through LPDEST, with its pages in a folder of the monkey's: the print tests that run beside
// it see no job of the monkey's on their printers, nor its pages among theirs. It goes at the
// end with any job still on it, so that nothing of the monkey's is left for the server.
class MonkeyPrinter
{
public:
    // The server's variables are those that tools/cups.sh exports; without them the machine's
    // own print server would be the one found.
    static bool serverIsUp()
    {
        return !qEnvironmentVariableIsEmpty("CUPS_SERVER") && !qEnvironmentVariableIsEmpty("TENFRAME_PDF_DIR");
    }

    MonkeyPrinter() : m_name(QStringLiteral("Monkey%1").arg(QCoreApplication::applicationPid())) {}
    ~MonkeyPrinter()
    {
        if (!m_added)
            return;
        run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), m_name});
        if (m_lpdest)
            qputenv("LPDEST", *m_lpdest);
        else
            qunsetenv("LPDEST");
    }

    // Why the printer could not be added, or an empty text.
    QString add()
    {
        if (!m_pages.isValid())
            return QStringLiteral("no folder for the printed pages");
        const QString said = run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), m_name, QStringLiteral("-v"),
                                                             QStringLiteral("tenframe:") + m_pages.path(), QStringLiteral("-E")});
        if (!said.isEmpty())
            return said;
        m_added = true;
        if (qEnvironmentVariableIsSet("LPDEST"))
            m_lpdest = qgetenv("LPDEST");
        qputenv("LPDEST", m_name.toUtf8());
        return {};
    }

    // The pages printed, counted once the jobs sent last have come out.
    QString printed() const
    {
        const bool done = QTest::qWaitFor([this] { return queue().isEmpty(); }, 30000);
        const auto pages = QDir(m_pages.path()).entryList({QStringLiteral("job-*.pdf")}, QDir::Files).size();
        return QStringLiteral("%1 pages printed%2").arg(pages).arg(done ? QString() : QStringLiteral(", and jobs still waiting"));
    }

private:
    // What the tool said where it failed, or an empty text.
    static QString run(const QString& tool, const QStringList& arguments, QByteArray* output = nullptr)
    {
        QProcess process;
        process.start(tool, arguments);
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
            return QStringLiteral("%1 did not end").arg(tool);
        }
        if (output)
            *output = process.readAllStandardOutput();
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return QStringLiteral("%1 failed: %2").arg(tool, QString::fromLocal8Bit(process.readAllStandardError()));
        return {};
    }

    QByteArray queue() const
    {
        QByteArray listed;
        if (!run(QStringLiteral("lpstat"), {QStringLiteral("-o"), m_name}, &listed).isEmpty())
            return QByteArrayLiteral("?");
        return listed.trimmed();
    }

    QString m_name;
    QTemporaryDir m_pages;
    bool m_added = false;
    std::optional<QByteArray> m_lpdest;
};

} // namespace

class MonkeyTest : public QObject
{
    Q_OBJECT

public:
    // Runs before Qt Test reads its limit for a test function, whose five minutes would stop a
    // long run of the sanitizer build. A limit the caller gives wins.
    static void initMain()
    {
        if (qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
            return;
        const quint64 events = eventsAskedFor();
        const quint64 milliseconds =
            events > quint64(INT_MAX) / kMillisecondsPerEvent ? quint64(INT_MAX) : events * kMillisecondsPerEvent;
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(std::max(milliseconds, kLeastLimitMilliseconds)));
    }

private Q_SLOTS:
    void randomEventsKeepEveryRule()
    {
        // CTest gives the suite's fixed seed as the default, so that a seed of the caller's wins.
        const quint64 seed = numberFromEnvironment(
            "TENFRAME_MONKEY_SEED",
            numberFromEnvironment("TENFRAME_MONKEY_DEFAULT_SEED", QRandomGenerator::system()->generate64()));
        const quint64 events = eventsAskedFor();
        qInfo("monkey: seed %llu, %llu events (TENFRAME_MONKEY_SEED and TENFRAME_MONKEY_EVENTS replay it)",
              seed, events);

        QTemporaryDir programFolder;
        QVERIFY(programFolder.isValid());
        setProgramFolder(programFolder.path());
        // The print helper lies beside the program, as installed; the build has it in its own
        // folder, above the tests'.
        std::optional<MonkeyPrinter> printer;
        if (MonkeyPrinter::serverIsUp()) {
            const QString helper = QLatin1String(PrintHelperProtocol::kProgram);
            const QString buildFolder = qEnvironmentVariable(
                "TENFRAME_BUILD_DIR", QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
            const QString built = QDir(buildFolder).filePath(helper);
            QVERIFY2(QFileInfo(built).isExecutable(), qPrintable(built + QStringLiteral(" is not there")));
            QVERIFY(QFile::link(built, QDir(programFolder.path()).filePath(helper)));
            printer.emplace();
            const QString why = printer->add();
            QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("the print server named by CUPS_SERVER took no "
                                                              "printer of the monkey's: ") + why));
        }
        FakeSound sound;
        UrlCatcher browser;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");

        g_nextHandler = qInstallMessageHandler(dropOffscreenWarnings);
        const auto restore = qScopeGuard([] {
            Windows::closeAll();
            qInstallMessageHandler(g_nextHandler);
            QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
            setProgramFolder(QString());
        });
        Monkey monkey(seed, programFolder.path());
        for (quint64 i = 1; i <= events; ++i) {
            monkey.step();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            sound.calls.clear();
            sound.paths.clear();
            const QString fault = monkey.broken();
            if (!fault.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3\nthe last events:\n%4")
                                     .arg(seed)
                                     .arg(i)
                                     .arg(fault, monkey.lastEvents())));
        }
        const QString printed = printer ? printer->printed() : QStringLiteral("no print server");
        qInfo("monkey: %s; %d web site visits; %s", qPrintable(monkey.figures()), browser.visits, qPrintable(printed));
    }
};

QTEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"
