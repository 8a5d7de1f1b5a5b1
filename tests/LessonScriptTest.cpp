/*
 * Plays the lesson's script and compares the stage with tables of what it must show at given clock
 * readings. A test sets the clock, makes ticks by hand, either up to the next stop or through the
 * stops with playTo, and then reads the slide, the props, the pops and the player's state. Slides
 * and props are checked apart: propsOnStage leaves slides out and gives a sorted list, and the
 * small list helpers bring the expected names into the same form. The last slots call the stage
 * methods directly and look at which picture lies in front.
 */
#include "LessonFixture.h"

using namespace lessontest;

namespace {

// Ticks until the clock reads the given value, pressing Next at every stop on the way.
void playTo(ShowNum* lesson, int clock)
{
    // A stop at the target itself is left standing, since Next is pressed only when more ticks are
    // needed. From 0 to 345, Next is pressed once, at 330, and fifteen ticks follow.
    while (decimalValue(lesson->ScrollCount->text()) < clock) {
        // Next alone is no sign of a stop, as a jump can leave it showing while the clock runs.
        if (shown(lesson->NextButton) && !lesson->ScrollTime->isActive())
            lesson->NextButton_Click();
        // Without this check the loop would not end when the clock stands and Next is hidden.
        // QVERIFY returns from this function only, so the caller carries on with the test already
        // marked as failed.
        QVERIFY(tick(lesson));
    }
}

// Every prop on the stage, sorted by name, with its place where asked.
QStringList propsOnStage(const ShowNum* lesson, bool withPlaces = false)
{
    // The navigation buttons drop out through onStage, as they lie to the right of the stage. With
    // places, an entry reads like "TallyBlank@960,2700", left and then top in twips.
    QStringList names;
    for (const Image* img : lesson->findChildren<Image*>())
        if (!img->objectName().startsWith(QLatin1String("Slide")) && onStage(img))
            names << (withPlaces ? QStringLiteral("%1@%2,%3").arg(img->objectName()).arg(img->left()).arg(img->top())
                                 : img->objectName());
    names.sort();
    return names;
}

// Skipping empty parts turns an empty text into an empty list; a plain split would give a list
// with one empty name in it.
QStringList names(const QString& spaced) { return spaced.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// Both ends are included: "Counter" with 1 and 5 gives Counter1 to Counter5.
QStringList numbered(const QString& stem, int first, int last)
{
    QStringList n;
    for (int i = first; i <= last; ++i)
        n << stem + QString::number(i);
    return n;
}

// The order is that of text, not of numbers: Tally1_17 comes before Tally1_4. propsOnStage sorts
// the same way, so the tables may name props in any order.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// The marks left once the voting is over, where a Tally5 counts five and a Tally1 counts one: Red
// 5 + 1 = 6, Blue 5 + 5 = 10, Yellow 5 + 3 = 8, Purple 5 + 5 + 2 = 12.
const QString kFullSheet = QStringLiteral(
    "TallyBlank Tally5_0 Tally1_4 Tally5_1 Tally5_2 Tally5_3 Tally1_17 Tally1_18 Tally1_19 "
    "Tally5_4 Tally5_5 Tally1_28 Tally1_29");

} // namespace

class LessonScriptTest : public LessonTestCase
{
    Q_OBJECT

private Q_SLOTS:
    // From each way into a section to its next stop: ticks, clock, slide and pops.
    void stopsOfEachSection_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("slide");
        QTest::addColumn<int>("pops");
        QTest::newRow("introduction, from the Intro jump") << "0" << 330 << "Slide3" << 9;
        // A start may be the very clock at which another row stops, as 0 + 330 = 330 here, or 2200
        // + 410 = 2610 below. The stop is not run a second time, because the first tick already
        // moves on to 331.
        QTest::newRow("introduction, after Next") << "330" << 360 << "Slide9" << 8;
        QTest::newRow("ten frame, from the menu") << "680" << 10 << "Slide9" << 0;
        QTest::newRow("ten frame, after Next or from the practice") << "690" << 510 << "Slide10" << 11;
        QTest::newRow("tallies, from the Tallies jump") << "2090" << 110 << "Slide20" << 0;
        QTest::newRow("tallies, after the example") << "2200" << 410 << "Slide22" << 0;
        QTest::newRow("tallies, the votes") << "2610" << 960 << "Slide23" << 0;
        QTest::newRow("tallies, the closing question") << "3570" << 60 << "Slide24" << 0;
    }
    void stopsOfEachSection()
    {
        QFETCH(QString, start);
        QFETCH(int, ticks);
        QFETCH(QString, slide);
        QFETCH(int, pops);
        ShowNum* lesson = lessonAt(start);
        // The tick that reaches the stop is counted too, so start plus ticks is the clock at the
        // stop.
        QCOMPARE(ticksUntilStop(lesson), ticks);
        QCOMPARE(lesson->ScrollCount->text(), decimalText(decimalValue(start) + ticks));
        QCOMPARE(shownSlides(lesson), QStringList{slide});
        QCOMPARE(playerState(), QStringLiteral("stopped Next Pause"));
        // this-> is needed because the fetched number has the same name as the method and hides
        // it.
        QCOMPARE(this->pops(), pops);
    }

    void noCueAfterTheEnd()
    {
        ShowNum* lesson = lessonAt(QStringLiteral("3630"));
        // A result equal to the limit means the clock was still running after 3000 ticks, at 6630.
        // A stop on the way would have given a smaller number.
        QCOMPARE(ticksUntilStop(lesson, 3000), 3000);
        QVERIFY(shownSlides(lesson).isEmpty());
        QCOMPARE(this->pops(), 0);
    }

    // What the stage shows at moments of each section, played from the section's start with
    // Next pressed at every stop.
    void stageAtMoments_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("slide");
        QTest::addColumn<QStringList>("props");
        const QStringList words = names("Apple Orange People Wheel Pencil Book Cookie Card");
        QTest::newRow("backdrop alone before the first cue") << 0 << 9 << "" << QStringList{};
        QTest::newRow("Slide1") << 0 << 10 << "Slide1" << QStringList{};
        QTest::newRow("apples arrive") << 0 << 110 << "Slide2" << names("Apple");
        QTest::newRow("not before their cue") << 0 << 129 << "Slide2" << names("Apple");
        QTest::newRow("people after oranges") << 0 << 160 << "Slide2" << names("Apple Orange People");
        QTest::newRow("all eight at the stop") << 0 << 330 << "Slide3" << words;
        // Leaves out index 3, Wheel, and keeps the other seven.
        QTest::newRow("bus wheels leave first") << 0 << 345 << "Slide3" << words.mid(0, 3) + words.mid(4);
        QTest::newRow("apples leave last") << 0 << 375 << "Slide3" << names("Apple");
        QTest::newRow("the question") << 0 << 640 << "Slide8" << QStringList{};
        QTest::newRow("empty frame") << 690 << 700 << "Slide10" << names("TenFrame TenFrameCounter0");
        // Panels and counters add up, as none goes when the next one comes: five counters stand
        // with the panels 0 to 5.
        QTest::newRow("half full") << 690 << 950 << "Slide10"
                                   << QStringList{"TenFrame"} + numbered("TenFrameCounter", 0, 5) + numbered("Counter", 1, 5);
        // The next tick would reach 1200, where the last panel and the stop come together.
        QTest::newRow("one short of full") << 690 << 1199 << "Slide10"
                                           << QStringList{"TenFrame"} + numbered("TenFrameCounter", 0, 9) + numbered("Counter", 1, 9);
        QTest::newRow("example sheet") << 2090 << 2200 << "Slide20" << names("TallyExample1");
        QTest::newRow("example sheet on Slide21") << 2090 << 2300 << "Slide21" << names("TallyExample1");
        QTest::newRow("mark one") << 2090 << 2360 << "Slide21" << names("BigTally1 Equal1");
        // Unlike the counters, a mark takes the one before it away: neither BigTally1 nor Equal1
        // is left.
        QTest::newRow("mark two") << 2090 << 2410 << "Slide21" << names("BigTally2 Equal2");
        QTest::newRow("mark five") << 2090 << 2560 << "Slide21" << names("BigTally5 Equal5");
        QTest::newRow("blank sheet") << 2090 << 2610 << "Slide22" << names("TallyBlank");
        QTest::newRow("Red full, Blue at three") << 2090 << 2900 << "Slide23"
                                                 << names("TallyBlank Tally5_0 Tally1_4 Tally1_5 Tally1_6 Tally1_7");
        QTest::newRow("the sheet full") << 2090 << 3570 << "Slide23" << names(kFullSheet);
        QTest::newRow("the closing question") << 2090 << 3630 << "Slide24" << names(kFullSheet);
        // Starting at 2800 passes over the cues for the first five Red votes, yet 2810 shows all
        // six. A vote cue sets up its whole row and does not build on earlier cues.
        QTest::newRow("Command1 road: Red at six at once") << 2800 << 2810 << "Slide23"
                                                           << names("TallyBlank Tally5_0 Tally1_4");
    }
    void stageAtMoments()
    {
        QFETCH(int, start);
        QFETCH(int, at);
        QFETCH(QString, slide);
        QFETCH(QStringList, props);
        ShowNum* lesson = lessonAt(decimalText(start));
        playTo(lesson, at);
        QCOMPARE(shownSlides(lesson), slide.isEmpty() ? QStringList{} : QStringList{slide});
        QCOMPARE(propsOnStage(lesson), sorted(props));
    }

    // Every vote cue, and the end cue, against the members and Lefts it must show.
    void voteCues_data()
    {
        QTest::addColumn<int>("cue");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("rowSize");
        QTest::addColumn<QString>("shownMembers");
        // Each colour fixes its row's Top and its number of images, shown or not: Red has Tally1_0
        // to Tally1_4 and Tally5_0, so six. Members are written as name@left. The 3630 here is a
        // Top in twips and has nothing to do with the clock reading 3630.
        const auto red = [](int cue, const char* m) { QTest::addRow("%d Red", cue) << cue << 3630 << 6 << QString::fromLatin1(m); };
        const auto blue = [](int cue, const char* m) { QTest::addRow("%d Blue", cue) << cue << 4450 << 10 << QString::fromLatin1(m); };
        const auto yellow = [](int cue, const char* m) { QTest::addRow("%d Yellow", cue) << cue << 5290 << 8 << QString::fromLatin1(m); };
        const auto purple = [](int cue, const char* m) { QTest::addRow("%d Purple", cue) << cue << 6180 << 12 << QString::fromLatin1(m); };
        red(2710, "Tally1_0@3720");
        red(2730, "Tally1_0@3720 Tally1_1@4200");
        red(2750, "Tally1_0@3720 Tally1_1@4200 Tally1_2@4680");
        red(2770, "Tally1_0@3720 Tally1_1@4200 Tally1_2@4680 Tally1_3@5160");
        // At the fifth vote one Tally5 takes the place of the four single marks; the sixth then
        // starts a new single to its right.
        red(2790, "Tally5_0@3960");
        red(2810, "Tally5_0@3960 Tally1_4@6000");
        blue(2860, "Tally1_5@3720");
        blue(2880, "Tally1_5@3720 Tally1_6@4200");
        blue(2900, "Tally1_5@3720 Tally1_6@4200 Tally1_7@4680");
        blue(2920, "Tally1_5@3720 Tally1_6@4200 Tally1_7@4680 Tally1_8@5160");
        blue(2940, "Tally5_1@4080");
        blue(2960, "Tally5_1@4080 Tally1_9@6120");
        blue(2980, "Tally5_1@4080 Tally1_9@6120 Tally1_10@6600");
        blue(3000, "Tally5_1@4080 Tally1_9@6120 Tally1_10@6600 Tally1_11@7080");
        blue(3020, "Tally5_1@4080 Tally1_9@6120 Tally1_10@6600 Tally1_11@7080 Tally1_12@7560");
        // Ten is two fives: Tally5_2 replaces the singles Tally1_9 to Tally1_12, which had counted
        // six to nine.
        blue(3040, "Tally5_1@4080 Tally5_2@6120");
        yellow(3160, "Tally1_13@3720");
        yellow(3180, "Tally1_13@3720 Tally1_14@4200");
        yellow(3200, "Tally1_13@3720 Tally1_14@4200 Tally1_15@4680");
        yellow(3220, "Tally1_13@3720 Tally1_14@4200 Tally1_15@4680 Tally1_16@5160");
        yellow(3240, "Tally5_3@4080");
        yellow(3260, "Tally5_3@4080 Tally1_17@6120");
        yellow(3280, "Tally5_3@4080 Tally1_17@6120 Tally1_18@6600");
        yellow(3300, "Tally5_3@4080 Tally1_17@6120 Tally1_18@6600 Tally1_19@7080");
        purple(3350, "Tally1_20@3720");
        purple(3370, "Tally1_20@3720 Tally1_21@4200");
        purple(3390, "Tally1_20@3720 Tally1_21@4200 Tally1_22@4680");
        purple(3410, "Tally1_20@3720 Tally1_21@4200 Tally1_22@4680 Tally1_23@5160");
        purple(3430, "Tally5_4@4080");
        purple(3450, "Tally5_4@4080 Tally1_24@6120");
        purple(3470, "Tally5_4@4080 Tally1_24@6120 Tally1_25@6600");
        purple(3490, "Tally5_4@4080 Tally1_24@6120 Tally1_25@6600 Tally1_26@7080");
        purple(3510, "Tally5_4@4080 Tally1_24@6120 Tally1_25@6600 Tally1_26@7080 Tally1_27@7560");
        purple(3530, "Tally5_4@4080 Tally5_5@6120");
        purple(3550, "Tally5_4@4080 Tally5_5@6120 Tally1_28@8520");
        purple(3570, "Tally5_4@4080 Tally5_5@6120 Tally1_28@8520 Tally1_29@9000");
        // The end cue shows the same Purple row as 3570 does; what changes is the slide.
        purple(3630, "Tally5_4@4080 Tally5_5@6120 Tally1_28@8520 Tally1_29@9000");
    }
    void voteCues()
    {
        QFETCH(int, cue);
        QFETCH(int, top);
        QFETCH(int, rowSize);
        QFETCH(QString, shownMembers);
        // Starting one short runs this cue alone. The other colours have not voted, so their marks
        // must be missing, unlike in a lesson played through.
        ShowNum* lesson = lessonAt(decimalText(cue - 1));
        lesson->ShowTallySetup(5); // a vote takes the last tally setup away
        tick(lesson);

        QStringList expected{QStringLiteral("TallyBlank@960,2700")};
        // "Tally1_0@3720" with a top of 3630 becomes "Tally1_0@3720,3630", the form propsOnStage
        // gives with places.
        for (const QString& m : names(shownMembers))
            expected << m.section(QLatin1Char('@'), 0, 0) + QLatin1Char('@') + m.section(QLatin1Char('@'), 1) + QLatin1Char(',') + QString::number(top);
        QCOMPARE(propsOnStage(lesson, true), sorted(expected));
        // The row's hidden members are placed too; no other row's member is touched.
        int placed = 0;
        // At 2710 only Tally1_0 is shown, but the count must still come to 6, as the whole Red row
        // is given its places. The remaining 30 marks have to be parked exactly.
        for (const Image* m : lesson->Tally1 + lesson->Tally5) {
            if (m->top() == top && m->left() != ParkedLeft)
                ++placed;
            else
                QCOMPARE(QPoint(m->left(), m->top()), QPoint(ParkedLeft, ParkedTop));
        }
        QCOMPARE(placed, rowSize);
        QCOMPARE(shownSlides(lesson), QStringList{cue == 3630 ? "Slide24" : "Slide23"});
        // Of the cues in the table, only the full sheet and the closing question wait for Next.
        const bool stops = cue == 3570 || cue == 3630;
        QCOMPARE(playerState(), stops ? QStringLiteral("stopped Next Pause") : QStringLiteral("runs Pause"));
    }

    // --- stage procedures

    void tenFramePanelsAndCountersStay()
    {
        ShowNum* lesson = openWindow<ShowNum>();
        for (int n = 0; n <= 5; ++n)
            lesson->ShowTenFrame(n);
        // Panel 0 is asked for last and still lies under panel 5, so what is in front does not
        // depend on the order of the calls.
        lesson->ShowTenFrame(0);
        QCOMPARE(seenAt(lesson, 9000, 4000), QStringLiteral("TenFrameCounter5"));
        QCOMPARE(propsOnStage(lesson),
                 sorted(QStringList{"TenFrame"} + numbered("TenFrameCounter", 0, 5) + numbered("Counter", 1, 5)));
        // 600 twips in from a cell's corner lands well inside it. Cell 6 begins 2000 twips below
        // cell 1, at the same left.
        QCOMPARE(seenAt(lesson, 280 + 600, 5160 + 600), QStringLiteral("TenFrame")); // cell 6 still empty
        QCOMPARE(seenAt(lesson, 280 + 600, 3160 + 600), QStringLiteral("Counter1"));
    }

    // A word can leave the stage in two ways: HideLBL parks it and leaves it shown, while
    // HideCountPossibilities hides it and leaves it in place. ShowLBL has to undo both, by placing
    // the picture and by showing it.
    void wordPictures()
    {
        ShowNum* lesson = openWindow<ShowNum>();
        Image* apple = lesson->word[lesson::Apple];
        lesson->HideLBL(lesson::Apple);
        QVERIFY(shown(apple)); // parked but not hidden
        QCOMPARE(QPoint(apple->left(), apple->top()), QPoint(ParkedLeft, ParkedTop));
        lesson->ShowLBL(lesson::Apple);
        lesson->HideCountPossibilities();
        QVERIFY(!shown(apple));
        QCOMPARE(QPoint(apple->left(), apple->top()), QPoint(480, 3720)); // hidden where it stands
        lesson->ShowLBL(lesson::Apple);
        QVERIFY(onStage(apple));
        // People lies in front of Oranges whichever came first.
        for (const auto& order : {std::pair{lesson::Orange, lesson::People}, std::pair{lesson::People, lesson::Orange}}) {
            lesson->ShowLBL(order.first);
            lesson->ShowLBL(order.second);
            QCOMPARE(seenAt(lesson, 5000, 4360), QStringLiteral("People"));
        }
    }

    // ShowTallySetup does not take the earlier setup away: both pairs stay on the stage, the
    // second covering the first. To see one alone, the other has to be hidden first.
    void tallySetupsOverlap()
    {
        ShowNum* lesson = openWindow<ShowNum>();
        lesson->ShowTallySetup(1);
        lesson->ShowTallySetup(2);
        QCOMPARE(seenAt(lesson, 3000, 3500), QStringLiteral("BigTally2"));
        QCOMPARE(seenAt(lesson, 6000, 3500), QStringLiteral("Equal2"));
        lesson->HideTallySetup(4); // not shown: nothing changes
        QCOMPARE(propsOnStage(lesson), names("BigTally1 BigTally2 Equal1 Equal2"));
    }

    // The tally slides cover the ten frame; the closing slide lies behind it.
    void tallySlidesAndTheTenFrame()
    {
        ShowNum* lesson = lessonAt(QStringLiteral("690"));
        playTo(lesson, 1200);
        // Command1 leads out of the ten frame here because playing on from 1200 would reach 1210,
        // which closes the lesson. It leaves the frame on the stage, so the slides that follow can
        // be seen to cover it or not.
        lesson->Command1_Click();
        playTo(lesson, 3570);
        // This point lies left of the sheet, which begins at 960, so only the slide and the frame
        // can be in front.
        QCOMPARE(seenAt(lesson, 180, 4000), QStringLiteral("Slide23"));
        QCOMPARE(seenAt(lesson, 9000 + 100, 6180 + 100), QStringLiteral("Tally1_29"));
        QCOMPARE(seenAt(lesson, 10500, 3000), QStringLiteral("TallyBlank"));
        playTo(lesson, 3630);
        // The frame was on the stage all the time; it comes into sight again as soon as Slide24
        // takes the place of Slide23.
        QCOMPARE(seenAt(lesson, 180, 4000), QStringLiteral("TenFrame"));
        QCOMPARE(seenAt(lesson, 11200, 4000), QStringLiteral("TenFrameCounter10")); // right of the sheet
        QCOMPARE(seenAt(lesson, 5000, 1000), QStringLiteral("Slide24"));
    }
};

// QtTest runs a slot once for each row of its _data slot, so every row above opens a lesson of its
// own.
QTEST_MAIN(LessonScriptTest)
#include "LessonScriptTest.moc"
