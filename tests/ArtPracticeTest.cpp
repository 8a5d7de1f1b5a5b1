/*
 * Renders the practice window's pictures and checks their size, their solid and clear parts, their
 * colours and the differences between them. The central test lays the counters on each ten-frame
 * board by the layout table and measures the empty cell around every one of them. It does so with
 * runLength(), which counts equal pixels outward from a point, and pixelAt(), which reads a
 * picture in its own units at any ratio. The `_data` slots supply the keys, frame counts and
 * ratios, and the remaining tests compare renders with one another or look at the boxes where
 * numbers are written.
 */
#include "assets/Art.h"
#include "assets/ArtDraw.h"
#include "assets/BoardLayout.h"
#include "assets/Twips.h"

#include <QtTest>

#include <array>

// Both types serve as data columns: whole keys in most tests, the bare id in
// eachFrameHasItsOwnCounterColour().
Q_DECLARE_METATYPE(ArtKey)
Q_DECLARE_METATYPE(ArtId)

namespace {

// Both first and last are drawn. For CorrectBanner the index is the number less 10, so 0 to 89
// stands for 10 to 99.
struct Family
{
    ArtId id;
    const char* name;
    int first;
    int last;
};

// Every picture of the practice window, with the indices it is drawn for.
const Family kPracticeFamily[] = {
    {ArtId::PracticeBackground, "PracticeBackground", 0, 0},
    {ArtId::TimeBanner, "TimeBanner", 0, 0},
    {ArtId::TotalBanner, "TotalBanner", 0, 0},
    {ArtId::NumCorrectBanner, "NumCorrectBanner", 0, 0},
    {ArtId::NumIncorrectBanner, "NumIncorrectBanner", 0, 0},
    {ArtId::NavBack, "NavBack", 0, 0},
    {ArtId::StartButton, "StartButton", 0, 0},
    {ArtId::CheckAnswerButton, "CheckAnswerButton", 0, 0},
    {ArtId::QuestionPanel, "QuestionPanel", 0, 0},
    {ArtId::GotoTenFrameButton, "GotoTenFrameButton", 0, 0},
    {ArtId::StopActButton, "StopActButton", 0, 0},
    {ArtId::EnterNameBack, "EnterNameBack", 0, 0},
    {ArtId::EraseNameButton, "EraseNameButton", 0, 0},
    {ArtId::ClassPlayButton, "ClassPlayButton", 0, 0},
    {ArtId::LevelButton, "LevelButton", 0, 3},
    {ArtId::LevelButtonTicked, "LevelButtonTicked", 0, 3},
    {ArtId::RightArrow, "RightArrow", 0, 0},
    {ArtId::HowmanyBack, "HowmanyBack", 0, 0},
    {ArtId::FrameTile, "FrameTile", 1, 8},
    {ArtId::TenFrameBoard, "TenFrameBoard", 1, 8},
    {ArtId::Counter1Disc, "Counter1Disc", 0, 0},
    {ArtId::Counter2Disc, "Counter2Disc", 1, 6},
    {ArtId::Counter3Disc, "Counter3Disc", 1, 8},
    {ArtId::CorrectBanner, "CorrectBanner", 0, 89},
    {ArtId::SorryBanner, "SorryBanner", 0, 0},
    {ArtId::ButtonBack1, "ButtonBack1", 0, 0},
    {ArtId::ButtonBack2, "ButtonBack2", 0, 0},
    {ArtId::Add1Button, "Add1Button", 0, 0},
    {ArtId::Add10Button, "Add10Button", 0, 0},
    {ArtId::Minus1Button, "Minus1Button", 0, 0},
    {ArtId::Minus10Button, "Minus10Button", 0, 0},
    {ArtId::ChooseTenFramesButton, "ChooseTenFramesButton", 0, 0},
};

// The colour an unknown key is painted with.
bool isPlaceholderMagenta(QRgb c) { return c == qRgba(255, 0, 255, 255); }

// A pixel of the picture, given in the picture's own pixels whatever the ratio.
QRgb pixelAt(const QImage& image, QPointF point)
{
    // Relies on renderArt() having set the ratio on the image. At 1.5 the point (2, 300) reads
    // device pixel (3, 450); fractions are cut off.
    const qreal dpr = image.devicePixelRatio();
    return image.pixel(int(point.x() * dpr), int(point.y() * dpr));
}

// How many pixels from `from` on, going by `step`, satisfy `holds`, `from` included.
template<typename Pred>
int runLength(const QImage& image, QPoint from, QPoint step, Pred holds)
{
    // The bounds are tested before the predicate, so holds may read the pixel without a check of
    // its own. The result is 0 if the first point is outside or fails. In a full row 21 pixels
    // wide, a start at x 10 gives 11 to the left and 11 to the right, as both runs count the
    // start. The step must not be zero, or the loop could go on for ever.
    int n = 0;
    for (QPoint p = from; image.rect().contains(p) && holds(p); p += step)
        ++n;
    return n;
}

} // namespace

class ArtPracticeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyPictureIsDrawnAtItsSize_data()
    {
        QTest::addColumn<ArtKey>("key");
        QTest::addColumn<qreal>("dpr");
        for (const Family& f : kPracticeFamily)
            for (int i = f.first; i <= f.last; ++i)
                for (qreal dpr : {1.0, 2.0})
                    QTest::addRow("%s %d @%gx", f.name, i, dpr) << ArtKey{f.id, i} << dpr;
    }
    void everyPictureIsDrawnAtItsSize()
    {
        QFETCH(ArtKey, key);
        QFETCH(qreal, dpr);
        const QImage image = renderArt(key, dpr);
        QCOMPARE(image.size(), artSize(key) * dpr);

        const QImage opaque = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < opaque.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
            for (int x = 0; x < opaque.width(); ++x)
                QVERIFY2(!isPlaceholderMagenta(line[x]), "placeholder colour in the picture");
        }
        // every picture, the counters and the arrow included, is solid in its middle
        const QSize size = artSize(key);
        // Half of the unscaled size is passed, as pixelAt() applies the ratio itself.
        QCOMPARE(qAlpha(pixelAt(image, QPointF(size.width() / 2.0, size.height() / 2.0))), 255);
    }

    void counterDiscsLetTheBoardShowAroundThem_data()
    {
        QTest::addColumn<ArtKey>("key");
        QTest::addRow("Counter1Disc") << ArtKey{ArtId::Counter1Disc, 0};
        for (int f = 1; f <= 6; ++f)
            QTest::addRow("Counter2Disc %d", f) << ArtKey{ArtId::Counter2Disc, f};
        for (int f = 1; f <= 8; ++f)
            QTest::addRow("Counter3Disc %d", f) << ArtKey{ArtId::Counter3Disc, f};
    }
    void counterDiscsLetTheBoardShowAroundThem()
    {
        QFETCH(ArtKey, key);
        const QImage image = renderArt(key, 1.0);
        const int r = image.width() - 1, b = image.height() - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)})
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
        QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
    }

    void eachFrameHasItsOwnCounterColour_data()
    {
        QTest::addColumn<ArtId>("disc");
        QTest::addColumn<int>("colours");
        QTest::addRow("Counter2") << ArtId::Counter2Disc << 6;
        // Seven, not eight: the eighth frame repeats the first one's counters, as
        // eighthFrameCountersMatchTheFirst() demands.
        QTest::addRow("Counter3") << ArtId::Counter3Disc << 7;
    }
    void eachFrameHasItsOwnCounterColour()
    {
        QFETCH(ArtId, disc);
        QFETCH(int, colours);
        QSet<QRgb> seen;
        for (int f = 1; f <= colours; ++f) {
            const QImage image = renderArt({disc, f}, 1.0);
            // The middle pixel stands for the disc's colour. The set drops repeats, so its size
            // reaches colours only if no two frames share one.
            seen.insert(image.pixel(image.width() / 2, image.height() / 2));
        }
        QCOMPARE(seen.size(), colours);
    }

    void eighthFrameCountersMatchTheFirst()
    {
        QCOMPARE(renderArt({ArtId::Counter3Disc, 8}, 1.0),
                 renderArt({ArtId::Counter3Disc, 1}, 1.0));
    }

    // The counters stand where the layout table puts them, in front of the board picture; the
    // board must have an empty cell centred under each of them, wide enough for the disc, or
    // counters sit askew or float on the background.
    void boardCellsLieUnderTheCounters_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<qreal>("dpr");
        // At 1.5 places can fall between device pixels, so this ratio also tests the rounding of
        // counter positions.
        for (int n = 1; n <= 8; ++n)
            for (qreal dpr : {1.0, 1.5, 2.0})
                QTest::addRow("%d frames @%gx", n, dpr) << n << dpr;
    }
    void boardCellsLieUnderTheCounters()
    {
        QFETCH(int, frames);
        QFETCH(qreal, dpr);
        const Board& board = boardWithFrames(frames);
        const QImage image = renderArt({ArtId::TenFrameBoard, frames}, dpr);
        const QRgb cell = BoardArt::cellColor().rgba();
        // If the board had the cells' colour, the runs measured below would not stop at a cell's
        // rim and would prove nothing.
        QVERIFY(pixelAt(image, QPointF(2, 300)) != cell); // the board itself is not cell-coloured

        // counterSet counts from 1 and must lie between 1 and 3, since it picks an entry of this
        // three-element array.
        const ArtId discId = std::array{ArtId::Counter1Disc, ArtId::Counter2Disc,
                                        ArtId::Counter3Disc}[board.counterSet - 1];
        const QImage disc = renderArt({discId, 1}, dpr);
        const QPoint discCentre(disc.width() / 2, disc.height() / 2);
        // Half opacity is the border, so the smoothed edge of the disc counts as disc only where
        // it is mostly solid.
        const auto isDisc = [&disc](QPoint p) { return qAlpha(disc.pixel(p)) >= 128; };
        // The larger run is taken because an even width has no middle pixel. A disc 20 pixels wide
        // is measured from x 10, which gives 11 to the left but 10 to the right.
        const int discHalfWidth = qMax(runLength(disc, discCentre, {-1, 0}, isDisc),
                                       runLength(disc, discCentre, {1, 0}, isDisc));
        const int discHalfHeight = qMax(runLength(disc, discCentre, {0, -1}, isDisc),
                                        runLength(disc, discCentre, {0, 1}, isDisc));

        const auto isCell = [&image, cell](QPoint p) { return image.pixel(p) == cell; };
        // Ten members per frame, counted from 0: a board with 3 frames checks members 0 to 29.
        for (int member = 0; member < 10 * frames; ++member) {
            // Only the top is reduced by the board's place, so the picture is taken to begin at
            // the left edge from which place.left counts. The corner is rounded before the disc's
            // middle is added: 33 pixels at ratio 1.5 give 49.5, which becomes 50.
            const CounterPlace place = counterPlace(board, member);
            // the counter's picture in the board's device pixels, and the disc's middle in it
            const QPoint centre = QPoint(qRound(px(place.left) * dpr),
                                         qRound(px(place.top - board.pictureTop) * dpr))
                                  + discCentre;
            const QString where = QStringLiteral("member %1 at (%2, %3)")
                                      .arg(member)
                                      .arg(centre.x())
                                      .arg(centre.y());
            QVERIFY2(isCell(centre), qPrintable(where));
            // The four runs measure the cell from the counter's middle, and a pixel that is not
            // exactly the cell's colour ends them. In a cell 41 pixels wide a centred counter
            // gives 21 and 21. One pixel off gives 22 and 20, which is still allowed; two pixels
            // off gives 23 and 19 and fails.
            const int left = runLength(image, centre, {-1, 0}, isCell);
            const int right = runLength(image, centre, {1, 0}, isCell);
            const int up = runLength(image, centre, {0, -1}, isCell);
            const int down = runLength(image, centre, {0, 1}, isCell);
            QVERIFY2(qAbs(left - right) <= 2 && qAbs(up - down) <= 2,
                     qPrintable(where + QStringLiteral(" is off the cell's middle")));
            // Both sides count the middle pixel, so they compare directly: a disc measuring 11
            // needs runs of at least 11, and its outermost pixel may lie on the cell's last one.
            QVERIFY2(qMin(left, right) >= discHalfWidth && qMin(up, down) >= discHalfHeight,
                     qPrintable(where + QStringLiteral(": the disc overlaps the cell's rim")));
        }
    }

    void picturesThatMustDiffer_data()
    {
        QTest::addColumn<ArtKey>("one");
        QTest::addColumn<ArtKey>("other");
        QTest::addRow("Correct 10 and 11") << ArtKey{ArtId::CorrectBanner, 0}
                                           << ArtKey{ArtId::CorrectBanner, 1};
        // The same two digits in the other order, so a banner that only got the set of digits
        // right would fail.
        QTest::addRow("Correct 34 and 43") << ArtKey{ArtId::CorrectBanner, 24}
                                           << ArtKey{ArtId::CorrectBanner, 33};
        QTest::addRow("Correct 10 and 99") << ArtKey{ArtId::CorrectBanner, 0}
                                           << ArtKey{ArtId::CorrectBanner, 89};
        for (int level = 0; level < 4; ++level)
            QTest::addRow("level %d and its ticked twin", level)
                << ArtKey{ArtId::LevelButton, level} << ArtKey{ArtId::LevelButtonTicked, level};
        QTest::addRow("tiles 1 and 2")
            << ArtKey{ArtId::FrameTile, 1} << ArtKey{ArtId::FrameTile, 2};
    }
    void picturesThatMustDiffer()
    {
        QFETCH(ArtKey, one);
        QFETCH(ArtKey, other);
        QVERIFY(renderArt(one, 1.0) != renderArt(other, 1.0));
    }

    // The window writes white numbers over these boxes: what is under the writing must be dark
    // and free of the picture's own words.
    void numberAreasAreDarkAndPlain_data()
    {
        QTest::addColumn<ArtKey>("key");
        QTest::addColumn<QRect>("label");
        QTest::addRow("TimeBanner") << ArtKey{ArtId::TimeBanner} << QRect(0, 24, 161, 33);
        QTest::addRow("TotalBanner") << ArtKey{ArtId::TotalBanner} << QRect(8, 24, 121, 25);
        QTest::addRow("NumCorrectBanner")
            << ArtKey{ArtId::NumCorrectBanner} << QRect(136, 24, 49, 25);
        QTest::addRow("NumIncorrectBanner")
            << ArtKey{ArtId::NumIncorrectBanner} << QRect(128, 24, 57, 25);
        QTest::addRow("QuestionPanel") << ArtKey{ArtId::QuestionPanel} << QRect(9, 104, 121, 49);
        QTest::addRow("HowmanyBack") << ArtKey{ArtId::HowmanyBack} << QRect(184, 56, 321, 73);
    }
    void numberAreasAreDarkAndPlain()
    {
        QFETCH(ArtKey, key);
        QFETCH(QRect, label);
        const QImage image = renderArt(key, 1.0);
        // the outer few pixels are the picture's rim, where no digit of a centred number reaches
        const QRect area = label.intersected(image.rect()).adjusted(4, 4, -4, -4);
        // The first pixel inside the rim sets the colour that the rest of the area is held to.
        const QColor plate = image.pixelColor(area.topLeft());
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                const QString where = QStringLiteral("at (%1, %2)").arg(x).arg(y);
                QVERIFY2(c.alpha() == 255 && qGray(c.rgb()) < 90, qPrintable(where));
                // The three channel differences are added up: 5, 4 and 2 make 11 and pass, while
                // 4, 4 and 4 make 12 and fail. A slight shading gets through, but lettering in a
                // clearly different colour does not.
                QVERIFY2(qAbs(c.red() - plate.red()) + qAbs(c.green() - plate.green())
                                 + qAbs(c.blue() - plate.blue())
                             < 12,
                         qPrintable(where));
            }
        }
    }
};

// Creates the application object before the tests run. The moc include below is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(ArtPracticeTest)
#include "ArtPracticeTest.moc"
