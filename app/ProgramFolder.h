#pragma once

#include <QString>

// The folder that holds the program; the sounds are read from it and results are saved in it.
// Empty where it cannot be found: nothing is then looked for in the folder the program was
// started from.
QString ProgramFolder();
// A file of the program folder, or an empty text where that folder cannot be found.
QString ProgramFile(const QString& name);
// Tests point the program at a folder of their own; an empty one puts the program's own back.
void setProgramFolder(const QString& folder);
