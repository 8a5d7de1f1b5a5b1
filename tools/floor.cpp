// The floor of the first-paint benchmark: the least a Qt window can do to show a picture of
// the menu's size. It is centred as the program's windows are, and paints one pixmap.

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace {

class Floor : public QWidget
{
public:
    Floor()
    {
        setFixedSize(763, 580);
        m_picture = QPixmap(size() * devicePixelRatioF());
        m_picture.setDevicePixelRatio(devicePixelRatioF());
        m_picture.fill(QColor(92, 190, 255));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Floor floor;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    floor.move(area.center() - QPoint(floor.width() / 2, floor.height() / 2));
    floor.show();
    return app.exec();
}
