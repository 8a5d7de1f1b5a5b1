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

// Plays a sound of the program folder given as "\NAME.WAV".
void PlaySoundFile(const QString& name);
void StopSound();

// The sink in use; passing nullptr puts the program's own back.
void setSoundSink(SoundSink* sink);
SoundSink* soundSink();

// What the program's own sink would play for a path: the file itself when it is a regular file
// that holds a WAV sound, or the built-in default sound for anything else.
QString playableSoundSource(const QString& path);

// Lets go of the program's own player, if one was started: its sounds first, then the thread
// they play on, once that thread has played out every call made before. Returns false when
// the thread is still held up by the sound server after waitMs; the player is then left as it
// is. It must come before the sound library's own teardown at the process's end, which would
// otherwise race the sounds still alive: it runs by itself as the application object ends,
// and main calls it before, to tell a frozen sound server.
bool releaseSound(int waitMs = 2000);
