/*
 * Defines the six pages that convert by factors alone, each built once as a function-local static
 * and returned by reference. Each page pairs eight unit captions with eight factors, row for row;
 * slot 0 of both arrays is an unused placeholder. Every page hands its conversion to
 * Convert_Standard, which scales rows by their factors' weights, so rows with equal factors always
 * show equal values.
 */
#include "factor_pages.h"

namespace vex {

// Factors are given exactly as the unit tables have them, not rounded: 2205
// pounds to the metric ton, -1.851999692 for the nautical mile.

const PageDefinition& WeightPage()
{
    // The menu place and the function key are the same number, as on every page in this file.
    static const PageDefinition page{
        .title = "Weight",
        .menuCaption = "Weight",
        .artwork = "weight",
        .menuPlace = 1,
        .functionKey = 1,
        .units = {"", "kilogram - kg", "pound - lbs", "metric ton - T", "gram - g", "long ton - ukT", "ounce - oz",
                  "carat - ct", "milligram - mg"},
        .factors = {0, 1000, 2205, 1, 1000000, 0.984207, 35273.96584, 5000000, 1000000000},
        .convert = Convert_Standard,
    };
    return page;
}

const PageDefinition& FluidPage()
{
    // Rows 3 and 4 carry negative factors; their sign is read by UnitWeight, not here.
    static const PageDefinition page{
        .title = "Fluid",
        .menuCaption = "Fluid",
        .artwork = "fluid",
        .menuPlace = 2,
        .functionKey = 2,
        .units = {"", "liter - L", "cubic meter - m3", "imp gallon - Imp", "us gallon - USG", "milliliter - ml",
                  "us quart - Qt", "ounce - oz", "barrel oil"},
        .factors = {0, 1000, 1, -0.00454609, -0.00378541178, 1000000, 1056.688205, 33814.0222, 6.289811},
        .convert = Convert_Standard,
    };
    return page;
}

const PageDefinition& SurfacePage()
{
    // Four factors are negative, rows 2 to 5; the rest are positive.
    static const PageDefinition page{
        .title = "Surface",
        .menuCaption = "Surface",
        .artwork = "surface",
        .menuPlace = 3,
        .functionKey = 3,
        .units = {"", "square meter - m2", "are - a", "sq kilometer - km2", "hectare - ha", "square mile - sqm",
                  "square yard - sqyd", "square feet - sqft", "square inch - sqin"},
        .factors = {0, 1, -100, -1000000, -10000, -2589988, 1.195990046, 10.76391042, 1550.0031},
        .convert = Convert_Standard,
    };
    return page;
}

const PageDefinition& DistancePage()
{
    // Rows 2 and 4 carry negative factors; every other row is positive.
    static const PageDefinition page{
        .title = "Distance",
        .menuCaption = "Distance",
        .artwork = "distance",
        .menuPlace = 5,
        .functionKey = 5,
        .units = {"", "meter - m", "nautical mile - nm", "kilometer - km", "statute mile - sm", "centimeter - cm",
                  "yard - yd", "feet - ft", "inch - \""},
        .factors = {0, 1000, -1.851999692, 1, -1.609343871, 100000, 1093.613298, 3280.839895, 39370.07874},
        .convert = Convert_Standard,
    };
    return page;
}

const PageDefinition& PressurePage()
{
    // Rows 3 and 4 (hectopascal and millibar) share the factor 10, so they always show the same
    // value.
    static const PageDefinition page{
        .title = "Pressure",
        .menuCaption = "Pressure",
        .artwork = "pressure",
        .menuPlace = 8,
        .functionKey = 8,
        .units = {"", "pascal - Pa", "atmosphere - atm", "hectopascal - hPa", "millibar - mb",
                  "kg/ sq meter - kg/m2", "bar - b", "pound / sq inch - psi", "inches mercury - \"Hg"},
        .factors = {0, 1000, -101.325, 10, 10, 101.971621, 0.01, 0.145038, 0.295301},
        .convert = Convert_Standard,
    };
    return page;
}

const PageDefinition& PowerPage()
{
    // Factors carry up to fifteen significant digits; row 8 is the only negative one.
    static const PageDefinition page{
        .title = "Power",
        .menuCaption = "Power",
        .artwork = "power",
        .menuPlace = 9,
        .functionKey = 9,
        .units = {"", "imperial - HP", "metric - CV pk PS", "watt - W", "kilowatt - kW", "foot pound / minute",
                  "foot pound / second", "joule / hour", "(jet engine thrust K)"},
        .factors = {0, 1, 0.986320070619531, 745.69987158227, 0.74569987158227, 33000, 550, 2684519.53769617,
                    -1560},
        .convert = Convert_Standard,
    };
    return page;
}

} // namespace vex
