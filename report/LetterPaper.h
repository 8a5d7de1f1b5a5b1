#pragma once

#include <QLocale>

#include <array>

// The territories whose paper is US Letter; everywhere else it is A4.
constexpr auto LetterTerritories = std::to_array<QLocale::Territory>({
    QLocale::UnitedStates,
    QLocale::Canada,
    QLocale::Mexico,
    QLocale::Bolivia,
    QLocale::Chile,
    QLocale::Colombia,
    QLocale::CostaRica,
    QLocale::Guatemala,
    QLocale::Nicaragua,
    QLocale::Panama,
    QLocale::PuertoRico,
    QLocale::ElSalvador,
    QLocale::Venezuela,
    QLocale::Philippines,
});
