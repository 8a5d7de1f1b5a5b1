/*
 * Shows one picture as a widget and reports left clicks on it. The constructor fixes size and
 * place, paintEvent draws whichever picture m_art holds, and press and release together decide on
 * a click through m_pressed.
 */
#include "app/Image.h"

#include "assets/Twips.h"

#include <QMouseEvent>
#include <QPainter>

Image::Image(QWidget* parent, const QString& name, ArtKey art, int left, int top, int widthTwips,
             int heightTwips)
    : QWidget(parent), m_art(art)
{
    setObjectName(name);
    const QSize size = (widthTwips > 0 && heightTwips > 0) ? pxSize(widthTwips, heightTwips)
                                                           : artSize(art);
    setFixedSize(size);
    setTwipsPos(this, left, top);
}

void Image::setArt(ArtKey art)
{
    m_art = art;
    // Schedules a repaint; without it the old picture would stay until something else caused one.
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintArt(p, m_art, devicePixelRatioF());
}

void Image::mousePressEvent(QMouseEvent* e)
{
    m_pressed = e->button() == Qt::LeftButton;
    e->accept();
}

void Image::mouseReleaseEvent(QMouseEvent* e)
{
    const bool click = m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_pressed = false;
    e->accept();
    if (click)
        Q_EMIT clicked();
}
