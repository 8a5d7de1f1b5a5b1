#pragma once

#include "assets/Art.h"

#include <QPainter>

// Each family of pictures is drawn in its own file; a drawer returns false for a key it does
// not know. The painter is set up in the picture's own pixels, (0,0) to size.
bool drawMenuArt(ArtKey key, QPainter& p, QSize size); // with the About box and the dialogs:
bool drawAboutArt(ArtKey key, QPainter& p, QSize size);
bool drawDialogArt(ArtKey key, QPainter& p, QSize size);
bool drawPracticeArt(ArtKey key, QPainter& p, QSize size); // with the boards and banners:
bool drawBoardArt(ArtKey key, QPainter& p, QSize size);
bool drawBannerArt(ArtKey key, QPainter& p, QSize size);
bool drawReportArt(ArtKey key, QPainter& p, QSize size);
bool drawLessonArt(ArtKey key, QPainter& p, QSize size);
namespace BoardArt {
// The colour of an empty cell of a ten frame: every counter of a board stands on one.
QColor cellColor();
} // namespace BoardArt

// A lesson slide: the backdrop with the slide's own lines over it, from kept pictures.
void paintSlide(QPainter& p, int slide, qreal devicePixelRatio);
// Where a line of the slides (LessonSlides::Lines) stands on the stage, in pixels: its
// picture's size, measured from its words.
QRect slideLineRect(int line);
// A ten-frame board is painted as its surface, drawn afresh, under the kept picture of the
// part that holds its frames, which stands at this place on the board.
QRect boardFramesRect(int frames);
void paintBoard(QPainter& p, int frames, qreal devicePixelRatio);
