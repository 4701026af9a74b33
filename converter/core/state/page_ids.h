#pragma once

namespace vex {

// The pages in the order of the catalogue; the number is the page's index,
// the number a script's `page N` and the menu button use. A new page takes
// the next number, before PageEnd.
enum Page : int {
    PageWeight = 1, PageFluid, PageSurface, PageSpeed, PageDistance, PageAngle,
    PageTemperature, PagePressure, PagePower, PageFuelUplift, PageEndurance,
    PageFuelRange, PageMachAS, PageSnowtam, PageTrackTime, PageWind,
    PageWindComp, PageCurrency, PageAltitudes, PageRunwayCondition,
    PageEnd
};

// The number of pages in the catalogue.
constexpr int kPageCount = PageEnd - 1;
constexpr int kRowCount = 8;

} // namespace vex
