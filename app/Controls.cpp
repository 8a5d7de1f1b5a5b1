/*
 * Places widgets by twips, draws clickable pictures, builds labels, text boxes and lists, and does
 * arithmetic on numbers held as text. Positions go through setTwipsPos, which stores the twips on
 * the widget itself as dynamic properties, and twipsLeft and twipsTop read them back from there.
 * Image and the make functions all rely on that path for their place. The addToDecimal functions
 * keep no number of their own: the text on the control is the value.
 */
#include "app/Controls.h"

#include "app/Twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
const char* const kLeft = "twipsLeft";
const char* const kTop = "twipsTop";
} // namespace

// The properties are the record and the pixel position follows from them. A plain move() leaves
// them unchanged, so later reads would still give the old twips.
void setTwipsPos(QWidget* w, int left, int top)
{
    w->setProperty(kLeft, left);
    w->setProperty(kTop, top);
    w->move(px(left), px(top));
}

// The other coordinate comes from the stored twips, not from pixels, so moving along one axis
// never rounds the other.
void setTwipsLeft(QWidget* w, int left) { setTwipsPos(w, left, twipsTop(w)); }
void setTwipsTop(QWidget* w, int top) { setTwipsPos(w, twipsLeft(w), top); }

int twipsLeft(const QWidget* w)
{
    const QVariant v = w->property(kLeft);
    // A widget never placed in twips has no property, so its pixel position is converted instead.
    return v.isValid() ? v.toInt() : w->x() * kTwipsPerPixel;
}

int twipsTop(const QWidget* w)
{
    const QVariant v = w->property(kTop);
    return v.isValid() ? v.toInt() : w->y() * kTwipsPerPixel;
}

void setTwipsGeometry(QWidget* w, int left, int top, int width, int height)
{
    w->setFixedSize(pxSize(width, height));
    setTwipsPos(w, left, top);
}

Image::Image(QWidget* parent, const QString& name, ArtKey art, int left, int top, int widthTwips,
             int heightTwips)
    : QWidget(parent), m_art(art)
{
    setObjectName(name);
    // Both measures must be above zero to count; if either is missing, the picture's size is used
    // for both.
    const QSize size = (widthTwips > 0 && heightTwips > 0) ? pxSize(widthTwips, heightTwips)
                                                           : artSize(art);
    setFixedSize(size);
    setTwipsPos(this, left, top);
}

// Only the picture changes: the size fixed by the constructor stays, even if the new picture has
// another size.
void Image::setArt(ArtKey art)
{
    m_art = art;
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintArt(p, m_art, devicePixelRatioF());
}

void Image::mousePressEvent(QMouseEvent* e)
{
    // Pressing another button while the left one is held clears the flag, so that left release is
    // no click. Qt also sends a double click here by default, so its second press can click again.
    m_pressed = e->button() == Qt::LeftButton;
    e->accept();
}

void Image::mouseReleaseEvent(QMouseEvent* e)
{
    // A click needs press and release of the left button, with the release still inside the
    // control; dragging off before letting go cancels it.
    const bool click = m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_pressed = false;
    e->accept();
    // The signal goes out last, when the press is already cleared, so a handler finds the control
    // ready for the next click.
    if (click)
        Q_EMIT clicked();
}

QFont programFont(double pointSize, bool bold, bool underline)
{
    QFont f(QStringLiteral("Liberation Sans"));
    // Sizes are meant for a 96 dpi screen, so they are fixed in pixels whatever the screen says.
    f.setPixelSize(qRound(pointSize * 96.0 / 72.0));
    f.setBold(bold);
    f.setUnderline(underline);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top,
                  int widthTwips, int heightTwips, const LabelStyle& style)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(programFont(style.pointSize, style.bold, style.underline));
    l->setAlignment(style.alignment | Qt::AlignTop);
    l->setWordWrap(false);
    l->setTextFormat(Qt::PlainText);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Active, QPalette::WindowText, style.color);
    // Same colour as the active group, so the text does not change when its window loses focus.
    pal.setColor(QPalette::Inactive, QPalette::WindowText, style.color);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    if (!style.transparent) {
        pal.setColor(QPalette::Window, style.background);
        l->setAutoFillBackground(true);
    }
    l->setPalette(pal);
    setTwipsGeometry(l, left, top, widthTwips, heightTwips);
    return l;
}

QLineEdit* makeTextBox(QWidget* parent, const QString& name, const QString& text, int left,
                       int top, int widthTwips, int heightTwips, const QFont& font,
                       Qt::Alignment alignment)
{
    auto* t = new QLineEdit(text, parent);
    t->setObjectName(name);
    t->setFont(font);
    t->setAlignment(alignment);
    t->setFrame(true);
    setTwipsGeometry(t, left, top, widthTwips, heightTwips);
    return t;
}

QListWidget* makeListBox(QWidget* parent, const QString& name, int left, int top, int widthTwips,
                         int heightTwips)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(name);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setSortingEnabled(false);
    setTwipsGeometry(l, left, top, widthTwips, heightTwips);
    return l;
}

void stackFrontToBack(const QList<QWidget*>& frontToBack)
{
    // raise() puts a widget on top, so raising from the back forwards leaves the first in front.
    for (auto it = frontToBack.crbegin(); it != frontToBack.crend(); ++it)
        (*it)->raise();
}

void stackFrontToBack(std::initializer_list<QWidget*> frontToBack)
{
    // The named QList selects the other overload; passing the initializer list on as it is would
    // call this function again without end.
    stackFrontToBack(QList<QWidget*>(frontToBack));
}

// Text without a number at its start gives 0. For example, "  -12 a" skips two blanks, notes the
// sign, reads 1 and then 12, stops at the blank and gives -12.
long long decimalValue(const QString& text)
{
    // Reads the number at the start of the text, as a count written by hand would be read:
    // leading blanks are skipped, a sign is taken, and reading stops at the first non-digit.
    int i = 0;
    const int n = int(text.size());
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    long long value = 0;
    while (i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
        // Once the value has 13 digits, further ones are passed over without being added, which
        // keeps it far from overflow: 12345678901234 reads as 1234567890123.
        if (value < 1'000'000'000'000LL)
            value = value * 10 + (text[i].unicode() - '0');
        ++i;
    }
    return negative ? -value : value;
}

QString decimalText(long long value) { return QString::number(value); }

// The whole text is replaced, so anything after the number is dropped: "7 left" plus 1 becomes
// "8". An empty label counts as 0.
void addToDecimal(QLabel* label, long long delta)
{
    label->setText(decimalText(decimalValue(label->text()) + delta));
}

void addToDecimal(QLineEdit* box, long long delta)
{
    box->setText(decimalText(decimalValue(box->text()) + delta));
}
