#pragma once

#include <QString>

// The folder that holds the program; the sounds are read from it and results are saved in it.
// Empty where it cannot be found: nothing is then looked for in the folder the program was
// started from.
QString ProgramFolder();
// A file of the program folder, or an empty text where that folder cannot be found.
QString ProgramFile(const QString& name);
// A path in the program folder as the pupil may read it in a message: where the folder is
// reached through the process's descriptor for it, by the folder's own path instead, its bytes
// that are not text shown as replacement characters.
QString ShownPath(const QString& path);
// Tests point the program at a folder of their own; an empty one puts the program's own back.
void setProgramFolder(const QString& folder);
