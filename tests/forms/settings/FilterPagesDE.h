#pragma once

// The filter pages of colour space to exciter and of MPDecimate to DC shift,
// for the tests that walk them.

#include "forms/settings/WindowFilterSettings.h"

#include <vector>

inline std::vector<const FilterPage*> pagesDE()
{
    std::vector<const FilterPage*> pages;
    for (int page : { 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 7, 6, 5, 4, 3, 2, 1, 77, 78, 79, 80, 81, 82, 83, 84, 85,
             86, 87, 88, 89, 90, 91, 0, 8, 23 })
        pages.push_back(&WindowFilterSettings::filterPage(page));
    return pages;
}
