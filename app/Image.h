#pragma once

#include "app/Placement.h"
#include "assets/Art.h"

#include <QWidget>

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
