#pragma once

#include "assets/Art.h"

#include <QColor>
#include <QWidget>
#include <optional>

// A window of the program: a fixed client area given in twips, centred when it is shown,
// at most one per class. Opening a closed window builds it afresh and runs its load step
// before it is shown; opening an open one only brings it to the front. Closing discards it,
// timers included, whether the program or the title-bar button closes it.
class Window : public QWidget
{
    Q_OBJECT
public:
    enum class TitleButtons { Close, MinimiseAndClose };

    Window(const QString& caption, int clientWidthTwips, int clientHeightTwips,
           TitleButtons buttons);
    ~Window() override;

    // The name of the window's class, as the program compares windows by it.
    QString Name() const { return QString::fromLatin1(metaObject()->className()); }

    // Runs once, after the window is built and before it is first shown.
    virtual void Form_Load() {}

    // True from the moment the window is closed until it is gone.
    bool isClosed() const { return m_closed; }

protected:
    void setBackgroundArt(ArtKey art) { m_background = art; }
    void setBackgroundColor(const QColor& c) { m_backgroundColor = c; }
    // Lines and shapes of the window's design, drawn over its background and behind its controls.
    virtual void paintDesign(QPainter&) {}

    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent* e) override;

private:
    std::optional<ArtKey> m_background;
    QColor m_backgroundColor = Qt::white;
    bool m_closed = false;
};

namespace Windows {
Window* find(const QString& className);
QList<Window*> all();
// Builds a window afresh: registers it, runs its load step, shows it centred.
void load(Window* w);
void bringToFront(Window* w);
// Closes every open window and lets them go at once, so that whoever runs many windows one
// after another (tests, snapshots, benchmarks) starts each time with none open.
void closeAll();
} // namespace Windows

template <class W>
W* findWindow()
{
    return static_cast<W*>(Windows::find(QString::fromLatin1(W::staticMetaObject.className())));
}

template <class W>
W* openWindow()
{
    if (W* w = findWindow<W>()) {
        Windows::bringToFront(w);
        return w;
    }
    auto* w = new W;
    Windows::load(w);
    return w;
}

template <class W>
void closeWindow()
{
    if (W* w = findWindow<W>())
        w->close();
}
