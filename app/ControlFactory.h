#pragma once

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

// The program's labels, text boxes and lists, made in the same way on every window and placed
// in twips.

struct LabelStyle
{
    double pointSize = 12;
    bool bold = true;
    bool underline = false;
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool transparent = true;
    QColor background = Qt::white;
};

// The fonts of the windows are given as Arial; Liberation Sans has the same metrics.
QFont programFont(double pointSize, bool bold, bool underline = false);

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top,
                  int widthTwips, int heightTwips, const LabelStyle& style);
QLineEdit* makeTextBox(QWidget* parent, const QString& name, const QString& text, int left,
                       int top, int widthTwips, int heightTwips, const QFont& font,
                       Qt::Alignment alignment = Qt::AlignLeft);
// Lists that hold a test's state; they lie outside the visible area.
QListWidget* makeListBox(QWidget* parent, const QString& name, int left, int top, int widthTwips,
                         int heightTwips);
