/*
 * Opens the menu, runs the Qt event loop, and ends the process with the loop's status once the
 * application object is gone.
 */
#include "app/ProgramEnd.h"
#include "app/Sound.h"
#include "menu/Main.h"

#include <QApplication>

int main(int argc, char** argv)
{
    unpackPrebuiltArtAhead();
    int status = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Ten Frame Edition"));
        quitOnSignals();
        openWindow<Main>();
        status = app.exec();
        // the sounds go as the application object ends
    }
    exitWithoutSoundTeardown(status);
}
