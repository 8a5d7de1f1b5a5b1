#pragma once

#include "app/Sound.h"

// Plays nothing. Tools and tests that open windows put it in place of the program's player for
// as long as it lives, so that they are never heard and never wait on a sound server.
class Silence : public SoundSink
{
public:
    Silence() { setSoundSink(this); }
    ~Silence() override { setSoundSink(nullptr); }
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;

    void play(const QString&) override {}
    void stop() override {}
};
