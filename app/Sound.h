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
// is. It runs by itself as the application object ends.
bool releaseSound(int waitMs = 2000);

// Ends the process, once the application object has ended, without the sound library's own
// teardown at exit: that teardown lets go of its server connection while its own thread still
// runs, and can abort the program (after fast sounds), or wait for as long as the sound server
// is frozen. Everything of the program is closed and written by then. A sanitizer build checks
// for leaks here first. An exit() on the thread that started the program's player ends here
// too, with its status: Qt's own, when the X display goes away.
[[noreturn]] void exitWithoutSoundTeardown(int status);
