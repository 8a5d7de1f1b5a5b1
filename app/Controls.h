#pragma once

#include "assets/Art.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

// Places a control at Left/Top given in twips and remembers the twips, so that what the
// program wrote can be read back exactly even where a place is not a whole pixel.
void setTwipsPos(QWidget* w, int left, int top);
void setTwipsLeft(QWidget* w, int left);
void setTwipsTop(QWidget* w, int top);
int twipsLeft(const QWidget* w);
int twipsTop(const QWidget* w);
void setTwipsGeometry(QWidget* w, int left, int top, int width, int height);

// An image control: shows one picture unstretched from its top-left corner, with a
// transparent surround where the picture has one. With a click handler it is a picture button.
class Image : public QWidget
{
    Q_OBJECT
public:
    // The control's size is the picture's unless given in twips.
    Image(QWidget* parent, const QString& name, ArtKey art, int left, int top,
          int widthTwips = 0, int heightTwips = 0);

    void setLeft(int twips) { setTwipsLeft(this, twips); }
    void setTop(int twips) { setTwipsTop(this, twips); }
    int left() const { return twipsLeft(this); }
    int top() const { return twipsTop(this); }
    ArtKey art() const { return m_art; }
    void setArt(ArtKey art);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    ArtKey m_art;
    bool m_pressed = false;
};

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

// Pictures and labels overlap in the order given, the first in front.
void stackFrontToBack(std::initializer_list<QWidget*> frontToBack);
void stackFrontToBack(const QList<QWidget*>& frontToBack);

// Decimal text: counts are held as text, read as a number and written back without blanks.
long long decimalValue(const QString& text);
QString decimalText(long long value);
void addToDecimal(QLabel* label, long long delta);
void addToDecimal(QLineEdit* box, long long delta);
