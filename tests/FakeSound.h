#pragma once

#include "app/Sound.h"

#include <QFileInfo>
#include <QStringList>

// Hears what the program asks to play: "play NAME.WAV" or "stop", in order.
class FakeSound : public SoundSink
{
public:
    FakeSound() { setSoundSink(this); }
    ~FakeSound() override { setSoundSink(nullptr); }

    void play(const QString& path) override
    {
        calls << QStringLiteral("play ") + QFileInfo(path).fileName();
        paths << path;
    }
    void stop() override { calls << QStringLiteral("stop"); }

    QStringList calls;
    QStringList paths;
};
