#pragma once

#include <QPoint>
#include <QSize>

// Every place and size in the program's windows is given in twips; the screen works in pixels.
constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips)
{
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr QSize pxSize(int widthTwips, int heightTwips) { return {px(widthTwips), px(heightTwips)}; }

// Where a picture not in use waits, right of the visible area.
constexpr int ParkedLeft = 14100;
constexpr int ParkedTop = 0;
