#pragma once

#include <QList>
#include <QWidget>
#include <initializer_list>

// Where a control stands: its place in twips, and its place in the window's front-to-back order.

// Places a control at Left/Top given in twips and remembers the twips, so that what the
// program wrote can be read back exactly even where a place is not a whole pixel.
void setTwipsPos(QWidget* w, int left, int top);
void setTwipsLeft(QWidget* w, int left);
void setTwipsTop(QWidget* w, int top);
int twipsLeft(const QWidget* w);
int twipsTop(const QWidget* w);
void setTwipsGeometry(QWidget* w, int left, int top, int width, int height);

// Pictures and labels overlap in the order given, the first in front.
void stackFrontToBack(std::initializer_list<QWidget*> frontToBack);
void stackFrontToBack(const QList<QWidget*>& frontToBack);
