/*
 * Renders the pictures of the menu, the About box and several dialogs, and checks that each has
 * its size, is really drawn and hides what lies behind it where it must. The pictures table feeds
 * one data-driven test at two ratios, and a row's Cover value decides how much may be see-through.
 * A second test guards the part of the About background that carries text.
 */
#include "assets/Art.h"

#include <QtTest>

namespace {

// A background fills its whole window, so every pixel must cover what lies behind it; a button
// or badge may have rounded corners (the round icon leaves over a fifth of its square clear)
// but must be solid where the pupil aims.
enum class Cover { Whole, Centre };

// One row of the table below, which is the sole source of test rows: a picture has to be listed
// there to be tested here.
struct Picture
{
    const char* name;
    ArtId id;
    Cover cover;
};

const Picture pictures[] = {
    {"MenuBackground", ArtId::MenuBackground, Cover::Whole},
    {"ShowNumButton", ArtId::ShowNumButton, Cover::Centre},
    {"TenFramePracticeButton", ArtId::TenFramePracticeButton, Cover::Centre},
    {"AboutProgramButton", ArtId::AboutProgramButton, Cover::Centre},
    {"ExitButton", ArtId::ExitButton, Cover::Centre},
    {"AboutBackground", ArtId::AboutBackground, Cover::Whole},
    {"AboutTitleBanner", ArtId::AboutTitleBanner, Cover::Centre},
    {"WebsiteLink", ArtId::WebsiteLink, Cover::Centre},
    {"VersionBadge", ArtId::VersionBadge, Cover::Centre},
    {"OkButton", ArtId::OkButton, Cover::Centre},
    {"YesButton", ArtId::YesButton, Cover::Centre},
    {"NoButton", ArtId::NoButton, Cover::Centre},
    {"NoNameBackground", ArtId::NoNameBackground, Cover::Whole},
    {"GoBackButton", ArtId::GoBackButton, Cover::Centre},
    {"AreYouSureTenFrameBackground", ArtId::AreYouSureTenFrameBackground, Cover::Whole},
    {"SeeMarkTenFrameBackground", ArtId::SeeMarkTenFrameBackground, Cover::Whole},
    {"SaveResultsButton", ArtId::SaveResultsButton, Cover::Centre},
    {"PrintResultsButton", ArtId::PrintResultsButton, Cover::Centre},
    {"SaveCompleteBackground", ArtId::SaveCompleteBackground, Cover::Whole},
    {"SaveCompleteIcon", ArtId::SaveCompleteIcon, Cover::Centre},
};

} // namespace

class ArtMenuTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Id and cover travel as int, so neither enum needs a meta-type declaration;
    // pictureIsDrawnWhole() casts them back. Twenty pictures at two ratios give 40 rows.
    void pictureIsDrawnWhole_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("cover");
        QTest::addColumn<qreal>("dpr");
        for (qreal dpr : {1.0, 2.0})
            for (const Picture& pic : pictures)
                QTest::addRow("%s@%gx", pic.name, dpr) << int(pic.id) << int(pic.cover) << dpr;
    }

    void pictureIsDrawnWhole()
    {
        QFETCH(int, id);
        QFETCH(int, cover);
        QFETCH(qreal, dpr);
        const ArtKey key{ArtId(id)};
        const QImage image = renderArt(key, dpr).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), artSize(key) * dpr);

        // Both counts run over the entire picture before anything is compared, so a failure tells
        // how many pixels are wrong.
        int placeholder = 0;
        int seeThrough = 0;
        for (int y = 0; y < image.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                placeholder += line[x] == qRgb(255, 0, 255);
                seeThrough += qAlpha(line[x]) < 255;
            }
        }
        QCOMPARE(placeholder, 0);
        if (Cover(cover) == Cover::Whole) {
            QCOMPARE(seeThrough, 0);
        } else {
            const QPoint centre(image.width() / 2, image.height() / 2);
            QCOMPARE(qAlpha(image.pixel(centre)), 255);
            // For a 48 by 48 picture the limit is 768 pixels. A circle filling that square leaves
            // about 495 of its 2304 pixels clear and passes.
            QVERIFY2(seeThrough < image.width() * image.height() / 3, "button is mostly see-through");
        }
    }

    // The About box writes its sound credit in white straight onto this part of its background.
    void aboutBackgroundIsDarkUnderTheCredit()
    {
        const QImage image = renderArt({ArtId::AboutBackground}).convertToFormat(QImage::Format_ARGB32);
        // Covers x 136 to 496 and y 376 to 448. The brightest single pixel decides, so one light
        // spot fails the test even if the area is dark on average.
        const QRect credit(136, 376, 361, 73);
        int brightest = 0;
        for (int y = credit.top(); y <= credit.bottom(); ++y)
            for (int x = credit.left(); x <= credit.right(); ++x)
                brightest = qMax(brightest, qGray(image.pixel(x, y)));
        QVERIFY2(brightest < 120, qPrintable(QStringLiteral("brightest grey %1").arg(brightest)));
    }
};

QTEST_MAIN(ArtMenuTest)
#include "ArtMenuTest.moc"
