#pragma once

#include <array>
#include <string_view>

// One note of a made sound.
struct SoundNote
{
    double freq;    // Hz; 0 is a rest
    double seconds; // 0 for an unused place of a sound's notes
    double glideTo = 0; // end frequency for a sliding note, 0 for a steady one
};

// A sound file of the program folder and the notes tools/make_sounds makes it of.
struct SoundRecipe
{
    std::string_view file;
    std::array<SoundNote, 5> notes;
    double volume = 0.6;
};

// The seven sounds of the program, as the program names them; they lie in the program folder.
// CMake reads the names from here as well: keep each entry's name at the start of its line.
inline constexpr std::array<SoundRecipe, 7> kSounds{{
    // a bright rising welcome
    {"BACK.WAV", {{{523.25, 0.12}, {659.25, 0.12}, {783.99, 0.12}, {1046.5, 0.35}}}},
    // a firm click for the big menu buttons
    {"MAINCLICK.WAV", {{{880, 0.05}, {1318.5, 0.09}}}},
    // a bubble pop for the lesson
    {"POP.WAV", {{{400, 0.08, 1200}}}},
    // a question appears: two soft rising notes
    {"OPEN.WAV", {{{659.25, 0.1}, {987.77, 0.18}}}},
    // one counter placed
    {"ADD1.WAV", {{{1174.7, 0.07}}}},
    // a level chosen
    {"SKILLSELECT.WAV", {{{784, 0.08}, {1046.5, 0.14}}}},
    // the whole class plays: a little fanfare
    {"CLASSSELECT.WAV", {{{523.25, 0.09}, {659.25, 0.09}, {783.99, 0.09}, {659.25, 0.09}, {1046.5, 0.25}}}},
}};

// Played in place of a sound file that is missing or unreadable; built into the program.
inline constexpr SoundRecipe kDefaultSoundRecipe{"", {{{440, 0.15}}}, 0.4};
