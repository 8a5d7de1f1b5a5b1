#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// Tells the pupil something from a window: a message box in front of it, named so that it can
// be found. Modeless, like every window of the program, so the pupil can go on with the window
// behind it (tick a level, print or save again) without closing the message first; a message
// of the same name that is still up is brought to the front with the new title and text instead
// of stacking a second one.
void showMessage(QWidget* window, const QString& objectName, QMessageBox::Icon icon,
                 const QString& title, const QString& text);
// Closes the window's message of that name, if one is up: what a later event has made untrue
// (the results were saved after all) does not stay on the screen.
void closeMessage(QWidget* window, const QString& objectName);
