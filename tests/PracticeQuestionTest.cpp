/*
 * Follows a practice test from its pool of numbers to the report. The first tests work on the pool
 * by itself: filling it, shuffling it by the time of day, cutting it and drawing from it. The
 * later ones go through whole questions, from the draw to a tile, to building the number, to
 * GiveQuestionButton and through a pause with a banner to the next draw. Time passes mostly by
 * calling the timer handlers, and a test that needs a given number writes it over the one drawn.
 */
#include "PracticeFixture.h"

#include "practice/AreYouSureTenFrame.h"
#include "report/MarkTenFrame.h"

#include <memory>

using namespace practice;

namespace {

// Includes milliseconds because the shuffle's seed depends on them: one millisecond later gives
// another order.
const QDateTime kMorning(QDate(2024, 3, 5), QTime(10, 15, 30, 250));

// Replaces the pool without going through a level, so a test can use a pool of one number or none.
void setPool(TenFrameAct* p, const QStringList& numbers)
{
    p->Qlist->clear();
    p->Qlist->addItems(numbers);
}

QList<Image*> allBanners(const TenFrameAct* p) { return p->CorrectBanner + QList<Image*>{p->SorryBanner}; }

// The draw of a number, as if the pool had given it.
void askNumber(TenFrameAct* p, const QString& number)
{
    // The asked number stands in both labels, and both are written so that they cannot disagree.
    // The pool is not touched, so the number may lie outside the level, such as 34 in an Easy
    // test.
    p->QuestionLBL->setText(number);
    p->QuestionLBL2->setText(number);
}

// An answered question is one row across five parallel lists: asked number, seconds, right answer,
// given answer, verdict. i must be below their count, since item() returns null beyond it.
QStringList record(const TenFrameAct* p, int i)
{
    return {p->QuestionList->item(i)->text(), p->TimeList->item(i)->text(), p->CorrectAns->item(i)->text(),
            p->AnswerList->item(i)->text(), p->CorrectList->item(i)->text()};
}

} // namespace

class PracticeQuestionTest : public PracticeTestCase
{
    Q_OBJECT

private Q_SLOTS:
    // --- the pool

    void buildersAppendTheirRanges_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<QStringList>("pool");
        QTest::newRow("Easy") << Level::Easy << decimalRange(10, 33);
        QTest::newRow("Medium") << Level::Medium << decimalRange(34, 57);
        QTest::newRow("Hard") << Level::Hard << decimalRange(58, 80);
        QTest::newRow("All") << Level::All << decimalRange(10, 80);
    }
    void buildersAppendTheirRanges()
    {
        QFETCH(Level, level);
        QFETCH(QStringList, pool);
        TenFrameAct* p = openWindow<TenFrameAct>();
        // An entry already in the list must survive in front, which shows that a builder appends
        // and does not clear.
        p->Qlist->addItem("x");
        // Indexed by int(level), so the builders must stand in the order of the enum's values.
        const std::array<void (TenFrameAct::*)(), 4> builders{&TenFrameAct::EasyAdd, &TenFrameAct::MediumAdd,
                                                              &TenFrameAct::HardAdd, &TenFrameAct::AllAdd};
        (p->*builders[int(level)])();
        QCOMPARE(items(p->Qlist), QStringList{"x"} + pool);
    }

    void shuffleKeepsThePoolAndFollowsTheTimeOfDay_data()
    {
        QTest::addColumn<QStringList>("pool");
        // The pools of none and of one check the shuffle when there is nothing to swap. Pools are
        // given in rising order, because the test compares them with a sorted list.
        QTest::newRow("empty") << QStringList{};
        QTest::newRow("one") << QStringList{"42"};
        QTest::newRow("two") << QStringList{"10", "11"};
        QTest::newRow("Hard") << decimalRange(58, 80);
        QTest::newRow("All") << decimalRange(10, 80);
    }
    void shuffleKeepsThePoolAndFollowsTheTimeOfDay()
    {
        QFETCH(QStringList, pool);
        // the clock may still be read as the window closes, after this function
        auto now = std::make_shared<QDateTime>(kMorning);
        // The clock keeps its own share of the time, so it stays valid once this function's locals
        // are gone, and writing *now moves the clock without installing it again.
        setClockForTesting([now] { return *now; });
        TenFrameAct* p = openWindow<TenFrameAct>();
        auto shuffle = [&](const QDateTime& at) {
            *now = at;
            setPool(p, pool);
            p->RandomizeQuestions();
            return items(p->Qlist);
        };
        const QStringList shuffled = shuffle(kMorning);
        // every number of the pool, once
        QStringList numbers = shuffled;
        // Sorting as text equals sorting by value here, because the numbers all have two digits.
        numbers.sort();
        QCOMPARE(numbers, pool);
        // every shuffle seeds afresh from the time of day, whatever the date
        QCOMPARE(shuffle(kMorning.addDays(1)), shuffled);
        // Two numbers have just two orders, so a repeated order would prove nothing. The larger
        // pools must differ from their start and between two moments a millisecond apart.
        if (pool.size() > 2) {
            QVERIFY(shuffled != pool);
            QVERIFY(shuffle(kMorning.addMSecs(1)) != shuffled);
        }
    }

    void drawTakesTheNextValueAfterItsShuffle()
    {
        setClockForTesting([] { return kMorning; });
        TenFrameAct* p = openWindow<TenFrameAct>();
        const QStringList pool = decimalRange(34, 57);
        setPool(p, pool);
        p->AnsTXT->setText("7");
        p->GetQuestion();

        // The one draw checked number by number: at a given moment, the number asked and the
        // order the rest of the pool is left in follow from every step of the two passes of
        // swaps over the whole pool and of the draw after them.
        const QString asked = QStringLiteral("43");
        // 43 and these 23 numbers make up the whole pool of 34 to 57. The order depends on the
        // fixed time, on the pool's starting order and on how the random values are used, so a
        // change to the shuffle or to the draw alters it.
        const QStringList expected = QStringList{
            "36", "35", "56", "34", "46", "50", "45", "39", "48", "57", "55", "53", "37", "41",
            "54", "47", "44", "40", "38", "51", "52", "49", "42"};
        QCOMPARE(p->QuestionLBL->text(), asked);
        QCOMPARE(p->QuestionLBL2->text(), asked);
        QCOMPARE(items(p->Qlist), expected);
        QCOMPARE(p->AnsTXT->text(), QStringLiteral("0"));
        QVERIFY(p->HowmanyBack->isVisible());
        QVERIFY(p->QuestionTimer->isActive());
        // The draw alone does not show this button; it appears with a tile, or on the panel after
        // a pause.
        QVERIFY(!p->GiveQuestionButton->isVisible());
        QCOMPARE(sound->calls, QStringList{"play OPEN.WAV"});
    }

    void drawWithOneLeftTakesIt()
    {
        TenFrameAct* p = openWindow<TenFrameAct>();
        setPool(p, {"61"});
        p->GetQuestion();
        QCOMPARE(p->QuestionLBL->text(), QStringLiteral("61"));
        QCOMPARE(p->Qlist->count(), 0);
    }

    void cutKeepsTheFirst24OfTheShuffledOrder()
    {
        TenFrameAct* p = openWindow<TenFrameAct>();
        p->AllAdd();
        p->RandomizeQuestions();
        // Read before the cut, so no fixed clock is needed: whatever order came out, the first 24
        // of the 71 numbers stay and 47 go.
        const QStringList shuffled = items(p->Qlist);
        p->RemoveExtraQuestions();
        QCOMPARE(items(p->Qlist), shuffled.mid(0, 24));
    }

    void drawOnAnEmptyPoolOnlyOpensTheReport()
    {
        TenFrameAct* p = openWindow<TenFrameAct>();
        p->AnsTXT->setText("5");
        p->GetQuestion();
        MarkTenFrame* report = findWindow<MarkTenFrame>();
        QVERIFY(report);
        // The labels keep their first captions and the box keeps its 5: with an empty pool the
        // draw leaves the question as it was.
        QCOMPARE(p->QuestionLBL->text(), QStringLiteral("?"));
        QCOMPARE(p->QuestionLBL2->text(), QStringLiteral("Question"));
        QCOMPARE(p->AnsTXT->text(), QStringLiteral("5"));
        QVERIFY(!p->HowmanyBack->isVisible());
        QVERIFY(!p->QuestionTimer->isActive());
        QVERIFY(sound->calls.isEmpty());
        p->GetQuestion();
        QCOMPARE(findWindow<MarkTenFrame>(), report);
    }

    void wholeTestAsksEveryNumberOnce_data()
    {
        addLevelRows();
    }
    void wholeTestAsksEveryNumberOnce()
    {
        QFETCH(Level, level);
        QFETCH(int, size);
        QFETCH(int, first);
        QFETCH(int, last);
        // startTest has already drawn the first number, so the pool holds size - q numbers during
        // question q: 23 at the first of 24, 0 at the last.
        TenFrameAct* p = startTest(level);
        const QStringList range = decimalRange(first, last);
        QStringList asked;
        for (int q = 1; q <= size; ++q) {
            const QString number = p->QuestionLBL->text();
            QCOMPARE(p->QuestionLBL2->text(), number);
            QVERIFY2(range.contains(number), qPrintable(number));
            QVERIFY(!items(p->Qlist).contains(number));
            QCOMPARE(p->Qlist->count(), size - q);
            asked << number;

            // The smallest board that holds the number: 34 gives (34 + 9) / 10 = 4 frames, which
            // is tile[3]. When the number fills its board, Add 10 is refused for the last ten: 40
            // on four frames goes 10, 20, 30 and then takes ten presses of Add 1.
            CLICK(p->tile[framesFor(number.toInt()) - 1]);
            QVERIFY(buildWithButtons(p, number.toInt()));
            QCOMPARE(visibleNames(allCounters(p)).size(), number.toInt());
            if (q == size)
                break;
            // answering every number but the last keeps the test going
            CLICK(p->GiveQuestionButton);
            // Banners are numbered from 0 for the number 10, so 34 shows CorrectBanner_24.
            QCOMPARE(visibleNames(allBanners(p)), QStringList{QStringLiteral("CorrectBanner_%1").arg(number.toInt() - 10)});
            p->CorrectTimer_Timer();
            p->CorrectTimer_Timer();
        }
        QCOMPARE(QSet<QString>(asked.begin(), asked.end()).size(), size);
        QCOMPARE(p->Qlist->count(), 0);
        QCOMPARE(p->TotalQLBL->text(), QString::number(size));
        // The last number is built but not yet handed in, so the lists are one short of size.
        QCOMPARE(items(p->QuestionList), asked.mid(0, size - 1));
        QCOMPARE(items(p->CorrectAns), asked.mid(0, size - 1));
        QCOMPARE(items(p->AnswerList), asked.mid(0, size - 1));
        QCOMPARE(items(p->CorrectList), QStringList(size - 1, "Correct"));
        // One sound for each draw; choosing a tile adds none, or the count would be twice size.
        QCOMPARE(sound->calls.count("play OPEN.WAV"), size);

        // the last answer hands the whole test to the report and ends the practice
        CLICK(p->GiveQuestionButton);
        QVERIFY(!findWindow<TenFrameAct>());
        MarkTenFrame* report = findWindow<MarkTenFrame>();
        QVERIFY(report);
        QCOMPARE(report->ScoreLBL->text(), QString::number(size));
        QCOMPARE(report->TotalLBL->text(), QString::number(size));
        // The report has 24 rows while a Hard test has 23 questions, so its last row must stay
        // blank and hidden.
        for (int row = 1; row <= 24; ++row) {
            const bool answered = row <= size;
            const QString number = answered ? asked[row - 1] : QString();
            QCOMPARE(report->rowLabel(ReportLayout::Column::Q, row)->text(),
                     answered ? QStringLiteral("Show: ") + number : QString());
            QCOMPARE(report->rowLabel(ReportLayout::Column::Ans, row)->text(), number);
            QCOMPARE(report->rowLabel(ReportLayout::Column::Correct, row)->text(),
                     answered ? QStringLiteral("Correct") : QString());
            // isVisibleTo asks about the label within the report and does not depend on the report
            // itself being on screen.
            QCOMPARE(report->rowLabel(ReportLayout::Column::Q, row)->isVisibleTo(report), answered);
        }
    }

    // --- the answer check

    void judging_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("built");
        QTest::addColumn<QString>("banner");
        QTest::newRow("34 right") << "34" << "34" << "CorrectBanner_24";
        QTest::newRow("10 right") << "10" << "10" << "CorrectBanner_0";
        QTest::newRow("80 right") << "80" << "80" << "CorrectBanner_70";
        QTest::newRow("57 wrong") << "57" << "56" << "SorryBanner";
        QTest::newRow("compared as text") << "45" << "045" << "SorryBanner";
    }
    void judging()
    {
        QFETCH(QString, asked);
        QFETCH(QString, built);
        QFETCH(QString, banner);
        const bool right = banner != QLatin1String("SorryBanner");
        TenFrameAct* p = startTest(Level::Hard);
        askNumber(p, asked);
        // Eight frames hold up to 80, enough for each row. The tile comes before the answer
        // because choosing it sets the box to 0.
        CLICK(p->tile[7]);
        tickSeconds(p, 3);
        p->AnsTXT->setText(built);
        sound->calls.clear();
        CLICK(p->GiveQuestionButton);

        QCOMPARE(p->NumCompleteTXT->text(), QStringLiteral("1"));
        QCOMPARE(sound->calls, QStringList{"play ADD1.WAV"});
        QCOMPARE(visibleNames(allBanners(p)), QStringList{banner});
        auto* shownBanner = p->findChild<Image*>(banner);
        QCOMPARE(shownBanner->left(), 2280);
        QCOMPARE(shownBanner->top(), 2520);
        QCOMPARE(p->CorrectCountLBL->text(), right ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(p->IncorrectCountLBL->text(), right ? QStringLiteral("0") : QStringLiteral("1"));
        QCOMPARE(p->QuestionList->count(), 1);
        QCOMPARE(record(p, 0), (QStringList{asked, "3", asked, built, right ? "Correct" : "Incorrect"}));
        QCOMPARE(p->QuestionCount->text(), QStringLiteral("0"));
        QVERIFY(!p->QuestionTimer->isActive());
        QVERIFY(p->CorrectTimer->isActive());
        // With the button hidden, the same answer cannot be handed in again from this board. A
        // tile chosen from the panel during a pause brings the button back.
        QVERIFY(!p->GiveQuestionButton->isVisible());
        // the board stays up through the pause
        QVERIFY(p->TenFrame[8]->isVisible());
        QVERIFY(p->Add1->isVisible());
    }

    void correctBannerLookupIsStrict_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("10") << "10" << QStringList{"CorrectBanner_0"};
        QTest::newRow("45") << "45" << QStringList{"CorrectBanner_35"};
        // Banners reach beyond the numbers a test asks, up to CorrectBanner_89 for 99. By the same
        // rule 9 would need -1 and 100 would need 90, and neither shows a banner.
        QTest::newRow("99") << "99" << QStringList{"CorrectBanner_89"};
        QTest::newRow("9") << "9" << QStringList{};
        QTest::newRow("100") << "100" << QStringList{};
        QTest::newRow("leading zero") << "045" << QStringList{};
        QTest::newRow("leading blank") << " 45" << QStringList{};
        QTest::newRow("no number yet") << "?" << QStringList{};
        QTest::newRow("wide digit") << QString::fromUtf8("4\uFF15") << QStringList{};
    }
    void correctBannerLookupIsStrict()
    {
        QFETCH(QString, caption);
        QFETCH(QStringList, shown);
        TenFrameAct* p = openWindow<TenFrameAct>();
        p->QuestionLBL->setText(caption);
        p->GetCorrectBanner();
        QCOMPARE(visibleNames(allBanners(p)), shown);
        // The whole set of praise banners is moved to this place, even when none is shown; the
        // caption decides which one becomes visible.
        for (Image* banner : p->CorrectBanner)
            QCOMPARE(std::pair(banner->left(), banner->top()), std::pair(2280, 2520));
        // the pause runs whether or not a banner matched
        QVERIFY(p->CorrectTimer->isActive());
    }

    void resultPauseEndsAtItsSecondTick()
    {
        TenFrameAct* p = startTest(Level::Medium);
        const QString first = p->QuestionLBL->text();
        // Six frames hold 60, so they fit whatever Medium draws, 34 to 57.
        CLICK(p->tile[5]);
        QVERIFY(buildWithButtons(p, first.toInt()));
        CLICK(p->GiveQuestionButton);
        const QString banner = QStringLiteral("CorrectBanner_%1").arg(first.toInt() - 10);
        sound->calls.clear();

        p->CorrectTimer_Timer();
        QCOMPARE(p->TimeCount->text(), QStringLiteral("1"));
        QCOMPARE(visibleNames(allBanners(p)), QStringList{banner});
        QVERIFY(p->TenFrame[6]->isVisible());
        QCOMPARE(p->QuestionLBL->text(), first);
        QVERIFY(p->CorrectTimer->isActive());
        QVERIFY(sound->calls.isEmpty());

        p->CorrectTimer_Timer();
        QCOMPARE(p->TimeCount->text(), QStringLiteral("2"));
        QVERIFY(!p->CorrectTimer->isActive());
        QCOMPARE(visibleNames(allBanners(p)), QStringList{});
        for (Image* b : allBanners(p))
            QCOMPARE(std::pair(b->left(), b->top()), std::pair(PanelParkedLeft, PanelParkedTop));
        QCOMPARE(visibleNames(p->findChildren<Image*>(QRegularExpression("^TenFrame"))), QStringList{});
        QCOMPARE(visibleNames(allCounters(p)), QStringList{});
        for (Image* button : {p->Add1, p->Add10, p->Minus1, p->Minus10, p->ChooseTenFramesButton})
            QVERIFY(!button->isVisible());
        QCOMPARE(p->AnsTXT->text(), QStringLiteral("0"));
        const QString next = p->QuestionLBL->text();
        QVERIFY(next != first);
        QCOMPARE(p->QuestionLBL2->text(), next);
        QCOMPARE(p->Qlist->count(), 22);
        QVERIFY(p->HowmanyBack->isVisible());
        // Unlike on the panel reached by Choose My Ten Frames, the button is there after a pause,
        // so a number can be answered before a tile is chosen.
        QVERIFY(p->GiveQuestionButton->isVisible());
        QVERIFY(p->ButtonBack1->isVisible());
        QVERIFY(p->QuestionTimer->isActive());
        QCOMPARE(sound->calls, QStringList{"play OPEN.WAV"});
    }

    void entryDuringThePauseLeavesTheRecord()
    {
        TenFrameAct* p = startTest(Level::Easy);
        askNumber(p, "34");
        CLICK(p->tile[3]);
        p->AnsTXT->setText("34");
        CLICK(p->GiveQuestionButton);
        // The entry buttons still work in the pause and change box and board, but the record was
        // written at the check and keeps 34.
        CLICK(p->Add1);
        QCOMPARE(p->AnsTXT->text(), QStringLiteral("35"));
        QCOMPARE(visibleNames(allCounters(p)).size(), 35);
        QCOMPARE(p->AnswerList->item(0)->text(), QStringLiteral("34"));
        tickSeconds(p, 2);
        QCOMPARE(p->AnsTXT->text(), QStringLiteral("0"));
        QCOMPARE(p->AnswerList->count(), 1);
    }

    void checkAnswerOnThePanelRecordsZero()
    {
        TenFrameAct* p = startTest(Level::Easy);
        CLICK(p->tile[3]);
        // Answers with the 0 a new board starts from, so the first record is a wrong one. What
        // matters is the panel that follows its pause.
        CLICK(p->GiveQuestionButton);
        tickSeconds(p, 2);
        const QString asked = p->QuestionLBL2->text();
        tickSeconds(p, 1);
        CLICK(p->GiveQuestionButton);

        QCOMPARE(record(p, 1), (QStringList{asked, "1", asked, "0", "Incorrect"}));
        QCOMPARE(visibleNames(allBanners(p)), QStringList{"SorryBanner"});
        QVERIFY(p->HowmanyBack->isVisible());
        QCOMPARE(p->IncorrectCountLBL->text(), QStringLiteral("2"));
        // a tile still acts in this pause, and the pause's end clears its board again
        CLICK(p->tile[1]);
        QVERIFY(p->TenFrame[1]->isVisible());
        QVERIFY(p->GiveQuestionButton->isVisible());
        tickSeconds(p, 2);
        QCOMPARE(visibleNames(p->findChildren<Image*>(QRegularExpression("^TenFrame"))), QStringList{});
        QVERIFY(p->HowmanyBack->isVisible());
        QVERIFY(p->QuestionLBL2->text() != asked);
    }

    void rightAnswerInTheSorryPauseLeavesOneBanner()
    {
        TenFrameAct* p = startTest(Level::Easy);
        CLICK(p->tile[3]);
        CLICK(p->GiveQuestionButton);
        tickSeconds(p, 2);
        const QString asked = p->QuestionLBL2->text();
        CLICK(p->GiveQuestionButton);
        QCOMPARE(visibleNames(allBanners(p)), QStringList{"SorryBanner"});

        // tile Eight still shows below the banner, and a click there is the tile's
        const QRect banner = p->SorryBanner->geometry();
        const QRect eight = p->tile[7]->geometry();
        QVERIFY(eight.bottom() > banner.bottom());
        // bottom() of a QRect is the last row inside it, so the strip below the banner runs from
        // banner.bottom() + 1 to eight.bottom(). The point is halfway between them, at the tile's
        // middle column.
        const QPoint strip(eight.center().x(), (banner.bottom() + 1 + eight.bottom()) / 2);
        QCOMPARE(p->childAt(strip), p->tile[7]);
        // Sent to the window rather than to the tile, so that Qt finds the target by position, as
        // with a real click.
        QTest::mouseClick(p->windowHandle(), Qt::LeftButton, {}, strip);
        QVERIFY(p->TenFrame[8]->isVisible());
        QVERIFY(buildWithButtons(p, asked.toInt()));
        CLICK(p->GiveQuestionButton);

        // the praise alone, the Sorry banner put away as the pause's end puts it
        QCOMPARE(visibleNames(allBanners(p)), QStringList{QStringLiteral("CorrectBanner_%1").arg(asked.toInt() - 10)});
        QCOMPARE(std::pair(p->SorryBanner->left(), p->SorryBanner->top()), std::pair(PanelParkedLeft, PanelParkedTop));
        // the number is recorded a second time, now as right
        QCOMPARE(p->QuestionList->count(), 3);
        QCOMPARE(record(p, 1), (QStringList{asked, "0", asked, "0", "Incorrect"}));
        QCOMPARE(record(p, 2), (QStringList{asked, "0", asked, asked, "Correct"}));
        QCOMPARE(p->CorrectCountLBL->text(), QStringLiteral("1"));
        QCOMPARE(p->IncorrectCountLBL->text(), QStringLiteral("2"));

        // the pause that was running ends at its own time, and takes the praise with it
        tickSeconds(p, 2);
        QCOMPARE(visibleNames(allBanners(p)), QStringList{});
        QVERIFY(p->QuestionLBL2->text() != asked);
    }

    void chooseMyTenFramesCutsThePauseShort()
    {
        TenFrameAct* p = startTest(Level::Hard);
        askNumber(p, "45");
        CLICK(p->tile[4]);
        QVERIFY(buildWithButtons(p, 45));
        CLICK(p->GiveQuestionButton);
        // One tick of the pause is used up, which leaves TimeCount at 1 when the pause is cut
        // short.
        p->CorrectTimer_Timer();
        const QStringList pool = items(p->Qlist);
        CLICK(p->ChooseTenFramesButton);

        QCOMPARE(visibleNames(allBanners(p)), QStringList{});
        QVERIFY(!p->CorrectTimer->isActive());
        QCOMPARE(p->QuestionLBL2->text(), QStringLiteral("45"));
        QVERIFY(p->HowmanyBack->isVisible());
        QCOMPARE(items(p->Qlist), pool);
        QCOMPARE(p->TimeCount->text(), QStringLiteral("1"));

        // the same number answered again gives a second record, counted from 0 seconds
        tickSeconds(p, 1);
        CLICK(p->tile[4]);
        QVERIFY(buildWithButtons(p, 45));
        tickSeconds(p, 1);
        CLICK(p->GiveQuestionButton);
        QCOMPARE(items(p->QuestionList), (QStringList{"45", "45"}));
        // One second on the panel and one on the board; the seconds of the first answer are not
        // carried over.
        QCOMPARE(items(p->TimeList).last(), QStringLiteral("2"));
        QCOMPARE(p->NumCompleteTXT->text(), QStringLiteral("2"));
        QCOMPARE(p->CorrectCountLBL->text(), QStringLiteral("2"));
        // the countdown left at 1 ends the next pause at its first tick
        p->CorrectTimer_Timer();
        QVERIFY(!p->CorrectTimer->isActive());
        QCOMPARE(p->TimeCount->text(), QStringLiteral("2"));
        QVERIFY(p->QuestionLBL2->text() != QLatin1String("45"));
    }

    // --- the seconds

    void timersCountWhatTheyShould()
    {
        TenFrameAct* p = startTest(Level::Easy);
        tickSeconds(p, 3); // the first panel counts for the question only
        QCOMPARE(p->QuestionCount->text(), QStringLiteral("3"));
        QCOMPARE(p->Time->text(), QStringLiteral("0"));

        CLICK(p->tile[1]);
        tickSeconds(p, 4);
        QCOMPARE(p->QuestionCount->text(), QStringLiteral("7"));
        QCOMPARE(p->Time->text(), QStringLiteral("4"));
        // The asked caption is copied into the box, which makes a right answer without building
        // it.
        p->AnsTXT->setText(p->QuestionLBL->text());
        CLICK(p->GiveQuestionButton);
        QCOMPARE(items(p->TimeList), QStringList{"7"});
        QCOMPARE(p->QuestionCount->text(), QStringLiteral("0"));

        // QuestionCount stays 0 although the second tick draws a number and starts its timer:
        // tickOneSecond notes which timers run before it calls a handler, so a timer started
        // within a second first counts in the next one.
        tickSeconds(p, 2); // the pause counts for the test, not for a question
        QCOMPARE(p->Time->text(), QStringLiteral("6"));
        QCOMPARE(p->QuestionCount->text(), QStringLiteral("0"));
        QVERIFY(p->HowmanyBack->isVisible());
        tickSeconds(p, 2); // a panel after a pause counts for both
        QCOMPARE(p->Time->text(), QStringLiteral("8"));
        QCOMPARE(p->QuestionCount->text(), QStringLiteral("2"));

        CLICK(p->tile[2]);
        CLICK(p->StopActButton);
        QVERIFY(findWindow<AreYouSureTenFrame>());
        tickSeconds(p, 2); // an open stop dialog stops nothing
        QCOMPARE(p->Time->text(), QStringLiteral("10"));
        QCOMPARE(p->QuestionCount->text(), QStringLiteral("4"));

        CLICK(p->ChooseTenFramesButton);
        tickSeconds(p, 3);
        QCOMPARE(p->Time->text(), QStringLiteral("10"));
        QCOMPARE(p->QuestionCount->text(), QStringLiteral("7"));
        CLICK(p->tile[0]);
        tickSeconds(p, 1);
        QCOMPARE(p->Time->text(), QStringLiteral("11"));
        // The box still holds 0, hence the one wrong answer. The question's 8 seconds are 2 on the
        // panel, 2 with the dialog open, 3 on the panel again and 1 on the board; the test's time
        // leaves out the 3.
        CLICK(p->GiveQuestionButton);
        QCOMPARE(items(p->TimeList), (QStringList{"7", "8"}));
        QCOMPARE(p->CorrectCountLBL->text(), QStringLiteral("1"));
        QCOMPARE(p->IncorrectCountLBL->text(), QStringLiteral("1"));
    }

    void timersRunOnTheirOwn()
    {
        TenFrameAct* p = startTest(Level::Easy);
        CLICK(p->tile[0]);
        // Elsewhere the handlers are called directly; here the timers' own signal fires, which
        // proves that they are connected. timeout is a private signal, so it is reached by name
        // through invokeMethod, without waiting a real second.
        for (QTimer* t : {p->QuestionTimer, p->TimeCounter})
            QMetaObject::invokeMethod(t, "timeout");
        QCOMPARE(p->QuestionCount->text(), QStringLiteral("1"));
        QCOMPARE(p->Time->text(), QStringLiteral("1"));
        CLICK(p->GiveQuestionButton);
        QMetaObject::invokeMethod(p->CorrectTimer, "timeout");
        QCOMPARE(p->TimeCount->text(), QStringLiteral("1"));
    }
};

QTEST_MAIN(PracticeQuestionTest)
#include "PracticeQuestionTest.moc"
