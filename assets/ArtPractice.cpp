#include "assets/ArtDraw.h"
#include "assets/ArtKit.h"

bool drawPracticeArt(ArtKey key, QPainter& p, QSize size)
{
    Q_UNUSED(key);
    Q_UNUSED(p);
    Q_UNUSED(size);
    return false;
}
