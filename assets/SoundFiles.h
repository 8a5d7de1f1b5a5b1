#pragma once

#include <array>
#include <string_view>

// The seven sounds of the program, as the program names them; they lie in the program folder.
inline constexpr std::array<std::string_view, 7> kSoundFiles{
    "BACK.WAV", "MAINCLICK.WAV", "POP.WAV", "OPEN.WAV", "ADD1.WAV", "SKILLSELECT.WAV",
    "CLASSSELECT.WAV"};
