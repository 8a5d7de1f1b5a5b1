#pragma once

#include "app/Silence.h"

#include <QFileInfo>
#include <QStringList>

// Hears what the program asks to play: "play NAME.WAV" or "stop", in order, and plays nothing.
class FakeSound : public Silence
{
public:
    void play(const QString& path) override
    {
        calls << QStringLiteral("play ") + QFileInfo(path).fileName();
        paths << path;
    }
    void stop() override { calls << QStringLiteral("stop"); }

    QStringList calls;
    QStringList paths;
};
