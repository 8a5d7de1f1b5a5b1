/*
 * Renders the lesson window's pictures and checks them pixel by pixel, together with the places
 * where the stage lays them over one another. QtTest runs a test once per row of the `_data` slot
 * of the same name; tests without one run once. Most rows come from lessonFamilies() and
 * kSlideNumbers, while slide(), lineRects() and pxRect() turn the layout tables into rectangles.
 * Apart from the size and clipping tests, the work is done at ratio 1.0, so that stage pixels and
 * picture pixels match. The last test looks at the shared pixmaps instead of fresh renders.
 */
#include "assets/Art.h"
#include "assets/ArtDraw.h"
#include "assets/LessonStage.h"
#include "assets/LessonSlides.h"
#include "assets/Twips.h"

#include <QtTest>

#include <algorithm>
#include <vector>

// QtTest can carry an ArtKey in a data column only if Qt's meta-type system knows the type.
Q_DECLARE_METATYPE(ArtKey)

namespace {

using stage::Place;

// One kind of lesson picture. The size test and preparedPicturesCoverTheLesson() both walk these,
// so a family added to the table is checked by both.
struct Family
{
    ArtId id;
    const char* name;
    std::vector<int> indices;
    bool onStage; // stage pictures are solid from edge to edge
};

// The gap from 11 to 18 means that a position here is not a slide number: position 10 holds slide
// 19.
const std::vector<int> kSlideNumbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 20, 21, 22, 23, 24};

// Both ends are included, so range(0, 3) gives 0, 1, 2, 3. A last below first gives an empty list,
// and the family then adds no rows.
std::vector<int> range(int first, int last)
{
    std::vector<int> r;
    for (int i = first; i <= last; ++i)
        r.push_back(i);
    return r;
}

const std::vector<Family>& lessonFamilies()
{
    static const std::vector<Family> families{
        {ArtId::LessonBackdrop, "LessonBackdrop", {0}, true},
        {ArtId::LessonNavBack, "LessonNavBack", {0}, true},
        {ArtId::LessonSectionButton, "LessonSectionButton", range(0, 3), false},
        {ArtId::StopLessonButton, "StopLessonButton", {0}, false},
        {ArtId::NextLessonButton, "NextLessonButton", {0}, false},
        {ArtId::PauseLessonButton, "PauseLessonButton", {0}, false},
        {ArtId::ResumeLessonButton, "ResumeLessonButton", {0}, false},
        {ArtId::LessonSlide, "LessonSlide", kSlideNumbers, true},
        {ArtId::WordPicture, "WordPicture", range(0, 7), true},
        {ArtId::LessonTenFrame, "LessonTenFrame", {0}, true},
        {ArtId::LessonCounter, "LessonCounter", {0}, true},
        {ArtId::NumberPanel, "NumberPanel", range(0, 10), true},
        {ArtId::TallyBlank, "TallyBlank", {0}, true},
        {ArtId::TallyExample, "TallyExample", {0}, true},
        {ArtId::TallyStroke, "TallyStroke", {0}, true},
        {ArtId::TallyBundle, "TallyBundle", {0}, true},
        {ArtId::BigTally, "BigTally", range(1, 5), true},
        {ArtId::EqualPicture, "EqualPicture", range(1, 5), true},
        {ArtId::AreYouSureBackground, "AreYouSureBackground", {0}, true},
        {ArtId::SlideLine, "SlideLine", range(1, int(LessonSlides::Lines.size()) - 1), false},
    };
    return families;
}

QRect pxRect(Place place, QSize size) { return QRect(QPoint(px(place.left), px(place.top)), size); }

// Format_ARGB32 holds each pixel as an unpremultiplied QRgb. This is what allows scan lines to be
// read as QRgb arrays, and it gives both sides of a comparison one format.
QImage argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// Searches by the slide's number, not its position in the table. An unknown number ends the whole
// test program through qFatal, so callers need no check.
const LessonSlides::Slide& slide(int number)
{
    for (const LessonSlides::Slide& s : LessonSlides::Slides)
        if (s.number == number)
            return s;
    qFatal("no slide %d", number);
}

// Entries of 0 or less are dropped, 0 being the heading, which is compared separately. A slide
// with no other entries gives an empty list.
std::vector<QRect> lineRects(int number)
{
    std::vector<QRect> rects;
    for (int line : slide(number).lines)
        if (line > 0)
            rects.push_back(slideLineRect(line));
    return rects;
}

} // namespace

class ArtLessonTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyPictureIsDrawnAtItsSize_data()
    {
        QTest::addColumn<ArtKey>("key");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<bool>("onStage");
        for (const Family& f : lessonFamilies())
            for (int i : f.indices)
                for (qreal dpr : {1.0, 2.0})
                    QTest::addRow("%s %d @%gx", f.name, i, dpr)
                        << ArtKey{f.id, i} << dpr << f.onStage;
    }
    // Sizes are compared in device pixels: a 100 by 50 picture must come out as 200 by 100 at
    // ratio 2. Magenta fails any family, but see-through pixels fail only the stage pictures.
    void everyPictureIsDrawnAtItsSize()
    {
        QFETCH(ArtKey, key);
        QFETCH(qreal, dpr);
        QFETCH(bool, onStage);
        const QImage image = argb(renderArt(key, dpr));
        QCOMPARE(image.size(), artSize(key) * dpr);
        int transparent = 0;
        for (int y = 0; y < image.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                QVERIFY2(line[x] != qRgba(255, 0, 255, 255), "placeholder colour in the picture");
                transparent += qAlpha(line[x]) != 255;
            }
        }
        if (onStage)
            QCOMPARE(transparent, 0);
    }

    // Words cut to their own picture keep a clear edge all round at every ratio: no letter
    // or rim is cut off.
    void slideLinesAreNotClipped_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<qreal>("dpr");
        // Starts at 0, so the heading is tested here although lessonFamilies() leaves it out.
        for (int line = 0; line < int(LessonSlides::Lines.size()); ++line)
            for (qreal dpr : {1.0, 2.0})
                QTest::addRow("line %d @%gx", line, dpr) << line << dpr;
    }
    void slideLinesAreNotClipped()
    {
        QFETCH(int, line);
        QFETCH(qreal, dpr);
        const QImage image = argb(renderArt({ArtId::SlideLine, line}, dpr));
        // The last column and row. Alpha must be exactly 0 on all four edges, so even the faint,
        // smoothed border of a letter fails if it reaches one.
        const int r = image.width() - 1, b = image.height() - 1;
        for (int x = 0; x <= r; ++x) {
            QCOMPARE(qAlpha(image.pixel(x, 0)), 0);
            QCOMPARE(qAlpha(image.pixel(x, b)), 0);
        }
        for (int y = 0; y <= b; ++y) {
            QCOMPARE(qAlpha(image.pixel(0, y)), 0);
            QCOMPARE(qAlpha(image.pixel(r, y)), 0);
        }
    }

    void tenFrameCellsLieUnderTheCounters_data()
    {
        QTest::addColumn<int>("counter");
        for (int n = 1; n <= 10; ++n)
            QTest::addRow("Counter%d", n) << n;
    }
    void tenFrameCellsLieUnderTheCounters()
    {
        QFETCH(int, counter);
        const QImage frame = argb(renderArt({ArtId::LessonTenFrame}, 1.0));
        // the counter's rectangle on the frame, both placed as the window places them
        const QRect onStage = pxRect(stage::kCounters[counter - 1].cell,
                                     artSize({ArtId::LessonCounter}));
        // Taking away the frame's own place turns stage coordinates into picture coordinates: a
        // counter at x 300 over a frame at x 250 lies at x 50 of the picture.
        const QRect cell = onStage.translated(-px(stage::kTenFrameShown.left),
                                              -px(stage::kTenFrameShown.top));
        QVERIFY(frame.rect().contains(cell.adjusted(-2, -2, 2, 2)));
        const QRgb white = qRgb(255, 255, 255);
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                QCOMPARE(frame.pixel(x, y), white);
        // and the cell is no larger than the counter: the board shows just outside it
        const QRect ring = cell.adjusted(-2, -2, 2, 2);
        // For a cell from x 100 to 139 the ring runs along 98 and 141, which the contains() check
        // above keeps inside the picture. The pixels in between, at 99 and 140, are not read, so
        // they may have any colour.
        for (int x = ring.left(); x <= ring.right(); ++x) {
            QVERIFY(frame.pixel(x, ring.top()) != white);
            QVERIFY(frame.pixel(x, ring.bottom()) != white);
        }
        for (int y = ring.top(); y <= ring.bottom(); ++y) {
            QVERIFY(frame.pixel(ring.left(), y) != white);
            QVERIFY(frame.pixel(ring.right(), y) != white);
        }
    }

    void slidesDifferFromTheBackdropOnlyInTheirWords_data()
    {
        QTest::addColumn<int>("number");
        for (int n : kSlideNumbers)
            QTest::addRow("Slide%d", n) << n;
    }
    // A difference from the backdrop outside the line rectangles fails at once. Differences inside
    // are counted per line, so a line that is listed but not painted is found as well. A slide
    // without lines would have to equal the backdrop.
    void slidesDifferFromTheBackdropOnlyInTheirWords()
    {
        QFETCH(int, number);
        const QImage backdrop = argb(renderArt({ArtId::LessonBackdrop}, 1.0));
        const QImage shown = argb(renderArt({ArtId::LessonSlide, number}, 1.0));
        const std::vector<QRect> words = lineRects(number);
        std::vector<int> changed(words.size(), 0);
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, y) == backdrop.pixel(x, y))
                    continue;
                bool inWords = false;
                for (size_t i = 0; i < words.size(); ++i) {
                    if (words[i].contains(x, y)) {
                        inWords = true;
                        ++changed[i];
                    }
                }
                QVERIFY2(inWords, qPrintable(QStringLiteral("changed at %1,%2").arg(x).arg(y)));
            }
        }
        for (size_t i = 0; i < words.size(); ++i)
            QVERIFY2(changed[i] > 100, "a line of the slide is not seen");
    }

    // The letters of a line are seen in its own ink: counted over the line's place on the
    // slide, the ink outnumbers the other one by far (rims and the backdrop are neither).
    void slideLinesAreLetteredInTheirInk_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("words");
        QTest::addColumn<bool>("white");
        // Slides 2 and 5 look for the same opening words, so both must list the same entry of
        // LessonSlides::Lines.
        QTest::newRow("Slide2 counting") << 2 << "You can use numbers to count..." << true;
        QTest::newRow("Slide5 counting") << 5 << "You can use numbers to count..." << true;
        QTest::newRow("Slide1 first bullet") << 1 << "\u2022 Numbers are" << true;
        QTest::newRow("Slide4 almost anything") << 4 << "Almost anything!" << false;
        QTest::newRow("Slide7 represent") << 7 << "How can you\nrepresent" << false;
    }
    void slideLinesAreLetteredInTheirInk()
    {
        QFETCH(int, number);
        QFETCH(QString, words);
        QFETCH(bool, white);
        // The search does not stop at a match, so if several lines begin with these words the last
        // one is used.
        int line = -1;
        for (int i = 0; i < int(LessonSlides::Lines.size()); ++i)
            if (QString::fromUtf8(LessonSlides::Lines[i].text).startsWith(words))
                line = i;
        // Turns away both -1, nothing found, and 0, the heading.
        QVERIFY(line > 0);
        QVERIFY(std::find(slide(number).lines.begin(), slide(number).lines.end(), line)
                != slide(number).lines.end());
        const QImage shown = argb(renderArt({ArtId::LessonSlide, number}, 1.0));
        const QRect rect = slideLineRect(line);
        int whites = 0, yellows = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor c = QColor::fromRgb(shown.pixel(x, y));
                // Both inks need high red and green, so blue alone parts them. A pixel with blue
                // at 150, such as a blend at a letter's edge, counts as neither.
                if (c.red() > 220 && c.green() > 180 && c.blue() > 200)
                    ++whites;
                else if (c.red() > 220 && c.green() > 180 && c.blue() < 100)
                    ++yellows;
            }
        }
        // More than twenty to one is needed: 3000 against 100 passes, 3000 against 150 does not.
        // If neither ink is found the test fails too, since 0 is not above 0.
        QVERIFY2(white ? whites > 20 * yellows : yellows > 20 * whites,
                 qPrintable(QStringLiteral("%1 white and %2 yellow pixels").arg(whites).arg(yellows)));
    }

    // Compares each pair of the sixteen slides once, 120 pairs in all. Positions in slides and
    // kSlideNumbers must agree, as the message names the pair by them.
    void noTwoSlidesAlike()
    {
        std::vector<QImage> slides;
        for (int n : kSlideNumbers)
            slides.push_back(renderArt({ArtId::LessonSlide, n}, 1.0));
        for (size_t a = 0; a < slides.size(); ++a)
            for (size_t b = a + 1; b < slides.size(); ++b)
                QVERIFY2(slides[a] != slides[b],
                         qPrintable(QStringLiteral("Slide%1 and Slide%2 alike")
                                        .arg(kSlideNumbers[a]).arg(kSlideNumbers[b])));
    }

    // Every line stands on the stage, clear of the heading and of the slide's other lines.
    void slideLinesStandApartOnTheStage()
    {
        // Covers x 0 to 763 and y 0 to 579. contains() accepts a line only if the whole of its
        // rectangle lies inside.
        const QRect stage(0, 0, 764, 580);
        const QRect heading = slideLineRect(0);
        QVERIFY(stage.contains(heading));
        for (int n : kSlideNumbers) {
            const std::vector<QRect> words = lineRects(n);
            for (size_t i = 0; i < words.size(); ++i) {
                QVERIFY2(stage.contains(words[i]), qPrintable(QStringLiteral("Slide%1").arg(n)));
                QVERIFY(!words[i].intersects(heading));
                for (size_t j = i + 1; j < words.size(); ++j)
                    QVERIFY2(!words[i].intersects(words[j]),
                             qPrintable(QStringLiteral("Slide%1").arg(n)));
            }
        }
    }

    // The props that the lesson lays over a slide never hide its words.
    void slideWordsKeepClearOfTheProps_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QList<QRect>>("props");
        QList<QRect> words;
        for (int i = 0; i < 8; ++i)
            words << pxRect(stage::kWords[i].shown, artSize({ArtId::WordPicture, i}));
        const QRect frame = pxRect(stage::kTenFrameShown, artSize({ArtId::LessonTenFrame}));
        const QRect panel = pxRect(stage::kPanelShown, artSize({ArtId::NumberPanel}));
        const QRect example = pxRect(stage::kTallyExampleShown, artSize({ArtId::TallyExample}));
        const QRect blank = pxRect(stage::kTallyBlankShown, artSize({ArtId::TallyBlank}));
        // Measured with index 1, here and for EqualPicture, so the rectangle speaks for the other
        // indices as far as they share that size.
        const QRect bigTally = pxRect(stage::kBigTallyShown, artSize({ArtId::BigTally, 1}));
        const QRect equal = pxRect(stage::kEqualShown, artSize({ArtId::EqualPicture, 1}));
        QTest::newRow("Slide2 words") << 2 << words;
        QTest::newRow("Slide3 words") << 3 << words;
        QTest::newRow("Slide10 ten frame") << 10 << QList<QRect>{frame, panel};
        QTest::newRow("Slide20 example") << 20 << QList<QRect>{example};
        QTest::newRow("Slide21 example and setups") << 21 << QList<QRect>{example, bigTally, equal};
        QTest::newRow("Slide22 sheet") << 22 << QList<QRect>{blank};
        QTest::newRow("Slide23 sheet") << 23 << QList<QRect>{blank};
        QTest::newRow("Slide24 sheet") << 24 << QList<QRect>{blank};
    }
    // Works on rectangles alone and draws nothing. Edges may touch, since intersects() needs at
    // least one shared pixel.
    void slideWordsKeepClearOfTheProps()
    {
        QFETCH(int, number);
        QFETCH(QList<QRect>, props);
        for (const QRect& words : lineRects(number))
            for (const QRect& prop : props)
                QVERIFY2(!words.intersects(prop),
                         qPrintable(QStringLiteral("words at %1,%2 under a prop at %3,%4")
                                        .arg(words.x())
                                        .arg(words.y())
                                        .arg(prop.x())
                                        .arg(prop.y())));
    }

    // Strokes and bundles laid on the sheet blend into its marks' column wherever a row puts
    // them, and the example sheet is the blank one as the votes leave it.
    void tallyMarksStandInTheSheetsColumn()
    {
        const QImage blank = argb(renderArt({ArtId::TallyBlank}, 1.0));
        const QImage stroke = argb(renderArt({ArtId::TallyStroke}, 1.0));
        const QImage bundle = argb(renderArt({ArtId::TallyBundle}, 1.0));
        // A mark's corner pixel gives its background colour. Stroke and bundle must agree on it
        // and the blank sheet must show it under them, or a mark would stand in a visible box.
        const QRgb tile = stroke.pixel(0, 0);
        QCOMPARE(bundle.pixel(0, 0), tile);
        QImage votedOut = blank.copy();
        QPainter p(&votedOut);
        const QPoint sheet(px(stage::kTallyBlankShown.left), px(stage::kTallyBlankShown.top));
        // the counts of the example sheet: Red 6, Blue 10, Yellow 8, Purple 12
        const std::array<int, 4> counts{6, 10, 8, 12};
        // counts is matched to stage::kTallyRows by position, so a reordered or added row needs
        // the same change there.
        for (size_t r = 0; r < stage::kTallyRows.size(); ++r) {
            const stage::TallyRow& row = stage::kTallyRows[r];
            QCOMPARE(stage::finalVotes(row), counts[r]);
            const int y = px(row.top) - sheet.y();
            for (int i = 0; i < row.memberCount; ++i) {
                const stage::TallyMember& m = row.members[i];
                const QImage& mark = m.bundle ? bundle : stroke;
                const QRect place(QPoint(px(m.left) - sheet.x(), y), mark.size());
                // Done for each member of the row, even one that shownAtVotes() turns down for the
                // final count. Only the drawing below depends on the votes.
                for (int yy = place.top(); yy <= place.bottom(); ++yy)
                    for (int xx = place.left(); xx <= place.right(); ++xx)
                        QCOMPARE(blank.pixel(xx, yy), tile);
                if (stage::shownAtVotes(m, counts[r]))
                    p.drawImage(place.topLeft(), mark);
            }
        }
        // Painting must end before votedOut is compared. The marks are opaque, as
        // everyPictureIsDrawnAtItsSize() checks, so drawing them replaces the sheet's pixels and
        // an exact match is possible.
        p.end();
        QCOMPARE(argb(renderArt({ArtId::TallyExample}, 1.0)), votedOut);
    }

    // The lesson window holds what this returns: every picture it shows, each slide's words
    // included, already drawn.
    void preparedPicturesCoverTheLesson()
    {
        forgetArt();
        const QList<QPixmap> prepared = prepareLessonArt(1.0);
        // Copies of a pixmap share its cacheKey(), while a newly made one gets its own. Finding
        // artPixmap()'s key in this set therefore shows that it handed out a prepared pixmap and
        // not a new drawing.
        QSet<qint64> held;
        for (const QPixmap& pm : prepared)
            held.insert(pm.cacheKey());
        for (const Family& f : lessonFamilies()) {
            if (f.id == ArtId::LessonSlide)
                continue; // painted from the backdrop and the lines, never kept whole
            for (int i : f.indices)
                QVERIFY2(held.contains(artPixmap({f.id, i}).cacheKey()),
                         qPrintable(QStringLiteral("%1 %2 not prepared")
                                        .arg(QLatin1String(f.name))
                                        .arg(i)));
        }
        // The set drops repeats, so equal sizes mean that no pixmap was returned twice.
        QCOMPARE(held.size(), prepared.size());
    }
};

// Supplies main() and the application object that pixmaps need. The moc file follows because the
// Q_OBJECT class is declared in a .cpp, not in a header.
QTEST_MAIN(ArtLessonTest)
#include "ArtLessonTest.moc"
