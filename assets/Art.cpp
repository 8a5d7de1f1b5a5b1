#include "assets/Art.h"

#include "assets/ArtDraw.h"
#include "assets/PrebuiltArt.h"

#include <QHash>
#include <QPainter>
#include <QResource>
#include <QtEndian>

#include <algorithm>
#include <future>
#include <vector>
#include <zlib.h>

namespace {

QSize sizeOf(ArtId id)
{
    switch (id) {
    case ArtId::MenuBackground: return {764, 580};
    case ArtId::ShowNumButton: return {470, 79};
    case ArtId::TenFramePracticeButton: return {362, 78};
    case ArtId::AboutProgramButton: return {126, 88};
    case ArtId::ExitButton: return {126, 88};
    case ArtId::AboutBackground: return {670, 460};
    case ArtId::AboutTitleBanner: return {427, 74};
    case ArtId::WebsiteLink: return {427, 52};
    case ArtId::VersionBadge: return {94, 76};
    case ArtId::OkButton: return {155, 60};
    case ArtId::YesButton: return {126, 88};
    case ArtId::NoButton: return {126, 88};
    case ArtId::NoNameBackground: return {522, 375};
    case ArtId::GoBackButton: return {448, 88};
    case ArtId::AreYouSureTenFrameBackground: return {467, 344};
    case ArtId::SeeMarkTenFrameBackground: return {467, 344};
    case ArtId::PracticeBackground: return {764, 580};
    case ArtId::TimeBanner: return {160, 51};
    case ArtId::TotalBanner: return {137, 51};
    case ArtId::NumCorrectBanner: return {215, 51};
    case ArtId::NumIncorrectBanner: return {215, 51};
    case ArtId::NavBack: return {147, 582};
    case ArtId::StartButton: return {126, 88};
    case ArtId::CheckAnswerButton: return {126, 88};
    case ArtId::QuestionPanel: return {142, 165};
    case ArtId::GotoTenFrameButton: return {126, 88};
    case ArtId::StopActButton: return {126, 88};
    case ArtId::EnterNameBack: return {650, 482};
    case ArtId::EraseNameButton: return {288, 54};
    case ArtId::ClassPlayButton: return {448, 88};
    case ArtId::LevelButton: return {146, 65};
    case ArtId::LevelButtonTicked: return {146, 65};
    case ArtId::RightArrow: return {88, 79};
    case ArtId::HowmanyBack: return {678, 313};
    case ArtId::FrameTile: return {79, 69};
    case ArtId::TenFrameBoard: return {764, 580};
    case ArtId::BoardFrames: return {764, 580}; // cropped: artSize
    case ArtId::Counter1Disc: return {83, 78};
    case ArtId::Counter2Disc: return {52, 49};
    case ArtId::Counter3Disc: return {46, 42};
    case ArtId::CorrectBanner: return {453, 251};
    case ArtId::SorryBanner: return {453, 251};
    case ArtId::ButtonBack1: return {317, 109};
    case ArtId::ButtonBack2: return {317, 109};
    case ArtId::Add1Button: return {147, 65};
    case ArtId::Add10Button: return {147, 65};
    case ArtId::Minus1Button: return {147, 65};
    case ArtId::Minus10Button: return {147, 65};
    case ArtId::ChooseTenFramesButton: return {106, 68};
    case ArtId::SaveResultsButton: return {126, 88};
    case ArtId::PrintResultsButton: return {126, 88};
    case ArtId::SaveCompleteBackground: return {517, 382};
    case ArtId::SaveCompleteIcon: return {48, 48};
    case ArtId::LessonBackdrop: return {764, 580};
    case ArtId::LessonNavBack: return {147, 582};
    case ArtId::LessonSectionButton: return {126, 41};
    case ArtId::StopLessonButton: return {126, 88};
    case ArtId::NextLessonButton: return {126, 88};
    case ArtId::PauseLessonButton: return {126, 88};
    case ArtId::ResumeLessonButton: return {126, 88};
    case ArtId::LessonSlide: return {764, 580};
    case ArtId::WordPicture: return {191, 71}; // the hockey cards are wider: artSize
    case ArtId::LessonTenFrame: return {540, 246};
    case ArtId::LessonCounter: return {90, 89};
    case ArtId::NumberPanel: return {196, 246};
    case ArtId::TallyBlank: return {676, 303};
    case ArtId::TallyExample: return {676, 303};
    case ArtId::TallyStroke: return {28, 56};
    case ArtId::TallyBundle: return {87, 56};
    case ArtId::BigTally: return {202, 170};
    case ArtId::EqualPicture: return {202, 170};
    case ArtId::AreYouSureBackground: return {612, 365};
    case ArtId::SlideLine: break; // as large as its words: artSize
    }
    return {1, 1};
}

quint64 cacheKey(ArtKey key, qreal dpr)
{
    return (quint64(key.id) << 32) | (quint64(key.index & 0xffff) << 16)
           | quint64(qRound(dpr * 100) & 0xffff);
}

// The picture as it was drawn when the program was built, or a null image where it was not:
// not one of those, another device pixel ratio, or the picture maker itself, which has none.
QImage prebuiltPicture(ArtKey key, qreal dpr)
{
    const auto at = std::find(PrebuiltArt.begin(), PrebuiltArt.end(), key);
    if (dpr != 1.0 || at == PrebuiltArt.end())
        return {};
    const QResource pack(QString::fromLatin1(PrebuiltArtPack));
    if (!pack.isValid() || pack.compressionAlgorithm() != QResource::NoCompression)
        return {};
    const uchar* data = pack.data();
    for (auto it = PrebuiltArt.begin(); it != at; ++it)
        data += 4 + qFromLittleEndian<quint32>(data);
    QImage image(artSize(key), QImage::Format_ARGB32_Premultiplied);
    uLongf size = uLongf(image.sizeInBytes());
    if (uncompress(image.bits(), &size, data + 4, qFromLittleEndian<quint32>(data)) != Z_OK
        || size != uLongf(image.sizeInBytes()))
        return {};
    return image;
}

// The menu's pictures unpacked ahead, in the order of PrebuiltArt; each is taken once.
std::future<std::vector<QImage>>& unpackingAhead()
{
    static std::future<std::vector<QImage>> unpacking;
    return unpacking;
}

QImage takePrebuiltPicture(ArtKey key, qreal dpr)
{
    static std::vector<QImage> ahead;
    if (unpackingAhead().valid()) {
        ahead = unpackingAhead().get();
        // unpacked for nothing on a screen of another ratio
        if (dpr != 1.0)
            ahead.clear();
    }
    const auto at = std::find(PrebuiltArt.begin(), PrebuiltArt.end(), key);
    const size_t i = size_t(at - PrebuiltArt.begin());
    if (dpr == 1.0 && i < ahead.size() && !ahead[i].isNull())
        return std::exchange(ahead[i], QImage());
    return prebuiltPicture(key, dpr);
}

// Pictures are kept while they fit in a budget, the least recently painted let go first: a
// class that plays test after test meets every Correct banner, and keeping each would grow the
// program without end. The budget holds all that a question's screen shows, with room for the
// last few banners. It counts only what nothing but this table holds: a picture that a window
// keeps for itself (the lesson keeps all of its own) takes nothing more to keep, and is
// found again rather than drawn anew.
constexpr qsizetype kKeptPicturesBudget = 4 * 1024 * 1024;

struct KeptPicture
{
    QPixmap pixmap;
    quint64 lastUse;
};

QHash<quint64, KeptPicture>& keptPictures()
{
    static QHash<quint64, KeptPicture> pictures;
    return pictures;
}

quint64 nextUse()
{
    static quint64 uses = 0;
    return ++uses;
}

qsizetype bytesOf(const QPixmap& pm) { return qsizetype(pm.width()) * pm.height() * pm.depth() / 8; }

void keepWithinBudget()
{
    QHash<quint64, KeptPicture>& kept = keptPictures();
    const auto onlyHere = [](const KeptPicture& k) { return k.pixmap.isDetached(); };
    qsizetype bytes = 0;
    for (const KeptPicture& k : std::as_const(kept))
        if (onlyHere(k))
            bytes += bytesOf(k.pixmap);
    while (bytes > kKeptPicturesBudget) {
        auto oldest = kept.end();
        for (auto it = kept.begin(); it != kept.end(); ++it)
            if (onlyHere(*it) && (oldest == kept.end() || it->lastUse < oldest->lastUse))
                oldest = it;
        bytes -= bytesOf(oldest->pixmap);
        kept.erase(oldest);
    }
}

} // namespace

QSize artSize(ArtKey key)
{
    if (key.id == ArtId::WordPicture && key.index == 7)
        return {275, 71};
    if (key.id == ArtId::SlideLine)
        return slideLineRect(key.index).size();
    if (key.id == ArtId::BoardFrames)
        return boardFramesRect(key.index).size();
    return sizeOf(key.id);
}

QImage renderArt(ArtKey key, qreal dpr)
{
    const QSize size = artSize(key);
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (key.id == ArtId::LessonSlide)
        paintSlide(p, key.index, dpr);
    else if (!drawMenuArt(key, p, size) && !drawPracticeArt(key, p, size)
             && !drawReportArt(key, p, size) && !drawLessonArt(key, p, size))
        p.fillRect(QRect(QPoint(), size), Qt::magenta);
    return image;
}

void paintArt(QPainter& p, ArtKey key, qreal dpr)
{
    switch (key.id) {
    case ArtId::LessonSlide:
        paintSlide(p, key.index, dpr);
        return;
    case ArtId::TenFrameBoard:
        paintBoard(p, key.index, dpr);
        return;
    case ArtId::PracticeBackground:
        // a tiled pattern: quicker to paint afresh than a window's worth of pixels is to keep
        drawPracticeArt(key, p, artSize(key));
        return;
    default:
        p.drawPixmap(0, 0, artPixmap(key, dpr));
    }
}

void forgetArt() { keptPictures().clear(); }

QPixmap artPixmap(ArtKey key, qreal dpr)
{
    // Pictures are drawn when first shown, so a window opens without drawing what it hides.
    QHash<quint64, KeptPicture>& kept = keptPictures();
    const quint64 h = cacheKey(key, dpr);
    auto it = kept.find(h);
    if (it != kept.end()) {
        it->lastUse = nextUse();
        return it->pixmap;
    }
    QImage prebuilt = takePrebuiltPicture(key, dpr);
    const QPixmap pm =
        QPixmap::fromImage(prebuilt.isNull() ? renderArt(key, dpr) : std::move(prebuilt));
    kept.insert(h, {pm, nextUse()});
    keepWithinBudget();
    return pm;
}

void unpackPrebuiltArtAhead()
{
    unpackingAhead() = std::async(std::launch::async, [] {
        std::vector<QImage> images;
        for (const ArtKey& key : PrebuiltArt)
            images.push_back(prebuiltPicture(key, 1.0));
        return images;
    });
}
