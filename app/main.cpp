#include "app/Main.h"

#include <QApplication>

int main(int argc, char** argv)
{
    unpackPrebuiltArtAhead();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ten Frame Edition"));
    openWindow<Main>();
    return app.exec();
}
