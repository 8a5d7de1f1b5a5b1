/*
 * Builds labels, text boxes and lists as children of the given parent, which then owns them. Each
 * maker names its control, sets its look or behaviour and ends in setTwipsGeometry, which fixes
 * size and place. Labels get their font through programFont, while a text box takes the one its
 * caller passes.
 */
#include "app/ControlFactory.h"

#include "app/Placement.h"
#include "assets/Twips.h"

// Turns points into whole pixels: 12 points give 12 * 96 / 72 = 16 pixels.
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
    // Without this QLabel guesses the format, and text that looks like tags would be shown as
    // markup.
    l->setTextFormat(Qt::PlainText);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Active, QPalette::WindowText, style.color);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, style.color);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    if (!style.transparent) {
        pal.setColor(QPalette::Window, style.background);
        // A child label does not paint its Window colour by itself, so the background set above
        // needs this.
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
    // Rows stay where they are inserted instead of being ordered by their text.
    l->setSortingEnabled(false);
    setTwipsGeometry(l, left, top, widthTwips, heightTwips);
    return l;
}
