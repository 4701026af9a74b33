#pragma once
#include "catalogue.h"

namespace vex {

// The pages that convert by row factors alone (Weight, Fluid, Surface,
// Distance, Pressure, Power), and the factor conversion they share with the
// currency page: the entry is taken to the base unit through its row's
// factor and from there to every used row.
void Convert_Standard(PageContext& c, int& Index);

// The factor conversion; with zeroFactorHasNoValue a row whose factor is 0
// has no value (a currency without a rate): it takes no entry (a beep, no
// row changed) and a conversion leaves it empty. Otherwise a factor of 0
// weighs 1, as the factor rule has it.
void ConvertByFactors(PageContext& c, int& Index, bool zeroFactorHasNoValue);

const PageDefinition& WeightPage();
const PageDefinition& FluidPage();
const PageDefinition& SurfacePage();
const PageDefinition& DistancePage();
const PageDefinition& PressurePage();
const PageDefinition& PowerPage();

} // namespace vex
