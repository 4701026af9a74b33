#include "catalogue.h"

#include <stdexcept>

namespace vex {

namespace {

#define DEG "\xC2\xB0" // the degree sign, code 176, in UTF-8

const std::array<PageDefinition, kPageCount + 1>& Pages()
{
    static const std::array<PageDefinition, kPageCount + 1> pages = {{
        {},
        {"Weight",
         {"", "kilogram - kg", "pound - lbs", "metric ton - T", "gram - g", "long ton - ukT", "ounce - oz", "carat - ct", "milligram - mg"},
         {0, 1000, 2205, 1, 1000000, 0.984207, 35273.96584, 5000000, 1000000000}},
        {"Fluid",
         {"", "liter - L", "cubic meter - m3", "imp gallon - Imp", "us gallon - USG", "milliliter - ml", "us quart - Qt", "ounce - oz", "barrel oil"},
         {0, 1000, 1, -0.00454609, -0.00378541178, 1000000, 1056.688205, 33814.0222, 6.289811}},
        {"Surface",
         {"", "square meter - m2", "are - a", "sq kilometer - km2", "hectare - ha", "square mile - sqm", "square yard - sqyd", "square feet - sqft", "square inch - sqin"},
         {0, 1, -100, -1000000, -10000, -2589988, 1.195990046, 10.76391042, 1550.0031}},
        {"Speed",
         {"", "kilometer/hour - km/h", "knots - kt", "meter/second - m/s", "miles/hour - mph", "feet/second - fps", "feet/minute - fpm", "beaufort - bft", "beaufort - scale"},
         {0, 1, -1.851999692, 0.27777777778, -1.609343871, 0.911344488, 54.68066929, 0, 0}},
        {"Distance",
         {"", "meter - m", "nautical mile - nm", "kilometer - km", "statute mile - sm", "centimeter - cm", "yard - yd", "feet - ft", "inch - \""},
         {0, 1000, -1.851999692, 1, -1.609343871, 100000, 1093.613298, 3280.839895, 39370.07874}},
        {"Angle",
         {"", "degrees - " DEG, "radians - rad", "minutes - '", "gradian - grad", "pi - ||", "slope - %", "", ""},
         {}},
        {"Temperature",
         {"", "celsius - " DEG "C", "fahrenheit - " DEG "F", "kelvin - K", "rankine - " DEG "R", "", "", "", ""},
         {}},
        {"Pressure",
         {"", "pascal - Pa", "atmosphere - atm", "hectopascal - hPa", "millibar - mb", "kg/ sq meter - kg/m2", "bar - b", "pound / sq inch - psi", "inches mercury - \"Hg"},
         {0, 1000, -101.325, 10, 10, 101.971621, 0.01, 0.145038, 0.295301}},
        {"Power",
         {"", "imperial - HP", "metric - CV pk PS", "watt - W", "kilowatt - kW", "foot pound / minute", "foot pound / second", "joule / hour", "(jet engine thrust K)"},
         {0, 1, 0.986320070619531, 745.69987158227, 0.74569987158227, 33000, 550, 2684519.53769617, -1560}},
        {"Fuel Uplift",
         {"", "Remaining Fuel - kg", "Remaining Fuel - lbs", "Fuel Uplift - L", "Fuel Uplift - USG", "Density - kg/L", "Density - lbs/USG", "Total Fuel - kg", "Total Fuel - lbs"},
         {}},
        {"Endurance",
         {"", "Fuel Quantity - kg", "Fuel Flow - kg/hr", "Fuel Quantity - L", "Fuel Flow - L/hr", "Fuel Quantity - USG", "Fuel Flow - USG/hr", "Endurance - h:mm", "Endurance - min"},
         {}},
        {"Fuel Range",
         {"", "Fuel Quantity - kg", "Fuel Flow - kg/hr", "Fuel Quantity - L", "Fuel Flow - L/hr", "Fuel Quantity - USG", "Fuel Flow - USG/hr", "Ground Speed - kt", "Range - nm"},
         {}},
        {"Mach - AS",
         {"", "Altitude - feet", "Mach - M", "(OAT) SAT - " DEG "C", "(IAS) CAS - kt", "(RAT) TAT - " DEG "C", "EAS - kt", "Recovery Factor - Kr", "TAS - kt"},
         {}},
        {"Snowtam",
         {"", "Runway", "Type of Deposit", "", "Extent of Deposit", "", "Depth of Deposit", "Brake Coefficient", "Braking Action"},
         {}},
        {"Track Time",
         {"", "Distance - km", "Distance - nm", "Elapse Time - h:mm", "Ground Speed - kt", "Track (Course) - " DEG, "TAS - kt", "Wind Direction - " DEG, "Wind Speed - kt"},
         {}},
        {"Wind",
         {"", "Heading - " DEG, "TAS - kt", "Course - " DEG, "Ground Speed - kt", "Wind Direction - " DEG, "Wind Velocity - kt", "Drift - " DEG, "Wind Comp. - kt"},
         {}},
        {"Wind Comp",
         {"", "Wind Direction - " DEG, "Wind Velocity - kt", "RWY heading - " DEG, "", "", "Axis Wind - kt", "", "Cross Wind - kt"},
         {}},
        {"Currency",
         {"", "Australian $ - AUD", "Canadian $ - CAD", "Euro - EUR", "Indian Rupee - INR", "Japan Yen - JPY", "UK Pound - GBP", "US Dollar - USD", ""},
         {}},
    }};
    return pages;
}

#undef DEG

} // namespace

const PageDefinition& PageCatalogue(int page)
{
    if (page < 1 || page > kPageCount)
        throw std::out_of_range("page");
    return Pages()[static_cast<size_t>(page)];
}

int FunctionKeyOfPage(int page)
{
    if (page >= 1 && page <= 10)
        return page;
    if (page == PageSnowtam)
        return 11;
    if (page == PageCurrency)
        return 12;
    return 0;
}

int PageOfFunctionKey(int key)
{
    if (key >= 1 && key <= 10)
        return key;
    if (key == 11)
        return PageSnowtam;
    if (key == 12)
        return PageCurrency;
    return 0;
}

} // namespace vex
