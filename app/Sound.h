#pragma once

#include <QString>

// Where the program's sounds go. The program plays through one sink; tests put their own in.
class SoundSink
{
public:
    virtual ~SoundSink() = default;
    // Plays the file once, without waiting, cutting off whatever plays.
    virtual void play(const QString& path) = 0;
    virtual void stop() = 0;
};

// The folder that holds the program; the sounds are read from it and results are saved in it.
QString ProgramFolder();
// Tests point the program at a folder of their own.
void setProgramFolder(const QString& folder);

// Plays a sound of the program folder given as "\NAME.WAV".
void PlaySoundFile(const QString& name);
void StopSound();

// The sink in use; passing nullptr puts the program's own back.
void setSoundSink(SoundSink* sink);
SoundSink* soundSink();

// What the program's own sink would play for a path: the file itself when it holds a WAV
// sound, or the built-in default sound when it is missing or unreadable.
QString playableSoundSource(const QString& path);
