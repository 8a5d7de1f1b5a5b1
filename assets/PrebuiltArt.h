#pragma once

#include "assets/Art.h"

#include <array>

// The menu's pictures are drawn when the program is built and only unpacked at start: drawing
// them took longer than all the rest of the start. They are kept at one device pixel per
// pixel; a screen of another ratio draws its own, so they stay sharp there.
constexpr std::array<ArtKey, 5> PrebuiltArt{{
    {ArtId::MenuBackground},
    {ArtId::ShowNumButton},
    {ArtId::TenFramePracticeButton},
    {ArtId::AboutProgramButton},
    {ArtId::ExitButton},
}};

// The pack holds, in the order of the table, each picture's premultiplied ARGB pixels packed
// with zlib, each after its packed length as four bytes, least significant first.
inline constexpr char PrebuiltArtPack[] = ":/art/prebuilt-art.bin";
