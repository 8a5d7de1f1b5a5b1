#include "app/Window.h"

#include "assets/Twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {
QList<Window*>& registry()
{
    static QList<Window*> windows;
    return windows;
}
} // namespace

Window::Window(const QString& caption, int clientWidthTwips, int clientHeightTwips,
               TitleButtons buttons)
    : QWidget(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::WindowCloseButtonHint;
    if (buttons == TitleButtons::MinimiseAndClose)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setFixedSize(pxSize(clientWidthTwips, clientHeightTwips));
}

Window::~Window() { registry().removeOne(this); }

void Window::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_backgroundColor);
    if (m_background)
        paintArt(p, *m_background, devicePixelRatioF());
    paintDesign(p);
}

void Window::closeEvent(QCloseEvent* e)
{
    // Nothing of a closed window may run again: it leaves the registry at once, so that the
    // next opening builds it afresh, and its timers stop before any pending tick is delivered.
    m_closed = true;
    registry().removeOne(this);
    const auto timers = findChildren<QTimer*>();
    for (QTimer* t : timers)
        t->stop();
    e->accept();
}

namespace Windows {

Window* find(const QString& className)
{
    for (Window* w : registry())
        if (w->Name() == className)
            return w;
    return nullptr;
}

QList<Window*> all() { return registry(); }

void load(Window* w)
{
    registry().append(w);
    w->Form_Load();
    if (w->isClosed())
        return;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
    }
    w->show();
}

void bringToFront(Window* w)
{
    if (w->isMinimized())
        w->showNormal();
    w->raise();
    w->activateWindow();
}

void closeAll()
{
    // Deleting a window's hundreds of controls with their events still queued is slow.
    QCoreApplication::sendPostedEvents();
    const auto windows = registry();
    for (Window* w : windows)
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace Windows
