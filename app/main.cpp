#include "app/Main.h"
#include "app/Sound.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    unpackPrebuiltArtAhead();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ten Frame Edition"));
    openWindow<Main>();
    const int status = app.exec();
    // The sounds go before the application object and the sound library's own teardown. A
    // sound server that does not answer holds that teardown up for as long as it is frozen;
    // every window is closed and nothing is left to save, so the program ends without it.
    if (!releaseSound()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
