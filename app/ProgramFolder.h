#pragma once

#include <QString>

// The folder that holds the program; the sounds are read from it and results are saved in it.
QString ProgramFolder();
// Tests point the program at a folder of their own.
void setProgramFolder(const QString& folder);
