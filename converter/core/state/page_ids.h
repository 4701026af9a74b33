#pragma once

namespace vex {

constexpr int kPageCount = 18;
constexpr int kRowCount = 8;

// The pages in the order of the page menu; the number is the page's index.
enum Page : int {
    PageWeight = 1, PageFluid, PageSurface, PageSpeed, PageDistance, PageAngle,
    PageTemperature, PagePressure, PagePower, PageFuelUplift, PageEndurance,
    PageFuelRange, PageMachAS, PageSnowtam, PageTrackTime, PageWind,
    PageWindComp, PageCurrency
};

} // namespace vex
