#include "assets/ArtDraw.h"

// The lesson's pictures. Placeholder until they are drawn.
bool drawLessonArt(ArtKey, QPainter&, QSize) { return false; }

void paintSlide(QPainter& p, int, qreal dpr)
{
    p.drawPixmap(0, 0, artPixmap({ArtId::LessonBackdrop}, dpr));
}

QList<QPixmap> prepareLessonArt(qreal dpr)
{
    return {artPixmap({ArtId::LessonBackdrop}, dpr)};
}
