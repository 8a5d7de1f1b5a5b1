/*
 * Keeps a widget's place in twips beside its pixel position, and orders overlapping widgets.
 * setTwipsPos writes both forms, the other setters go through it, and the readers prefer the
 * stored twips, falling back to pixels if none were stored.
 */
#include "app/Placement.h"

#include "assets/Twips.h"

namespace {
const char* const kLeft = "twipsLeft";
const char* const kTop = "twipsTop";
} // namespace

void setTwipsPos(QWidget* w, int left, int top)
{
    w->setProperty(kLeft, left);
    w->setProperty(kTop, top);
    w->move(px(left), px(top));
}

void setTwipsLeft(QWidget* w, int left) { setTwipsPos(w, left, twipsTop(w)); }
void setTwipsTop(QWidget* w, int top) { setTwipsPos(w, twipsLeft(w), top); }

int twipsLeft(const QWidget* w)
{
    const QVariant v = w->property(kLeft);
    return v.isValid() ? v.toInt() : w->x() * kTwipsPerPixel;
}

int twipsTop(const QWidget* w)
{
    const QVariant v = w->property(kTop);
    return v.isValid() ? v.toInt() : w->y() * kTwipsPerPixel;
}

void setTwipsGeometry(QWidget* w, int left, int top, int width, int height)
{
    // Only the position is remembered in twips; the size is kept in pixels alone.
    w->setFixedSize(pxSize(width, height));
    setTwipsPos(w, left, top);
}

void stackFrontToBack(const QList<QWidget*>& frontToBack)
{
    // raise() puts a widget on top, so raising from the back forwards leaves the first in front.
    for (auto it = frontToBack.crbegin(); it != frontToBack.crend(); ++it)
        (*it)->raise();
}

void stackFrontToBack(std::initializer_list<QWidget*> frontToBack)
{
    // Converting to QList first reaches the overload that does the raising.
    stackFrontToBack(QList<QWidget*>(frontToBack));
}
