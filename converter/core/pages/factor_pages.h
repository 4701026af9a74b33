#pragma once
#include "catalogue.h"

namespace vex {

// The pages that convert by row factors alone (Weight, Fluid, Surface,
// Distance, Pressure, Power), and the factor conversion they share with the
// currency page: the entry is taken to the base unit through its row's
// factor and from there to every used row.
void Convert_Standard(PageContext& c, int& Index);

const PageDefinition& WeightPage();
const PageDefinition& FluidPage();
const PageDefinition& SurfacePage();
const PageDefinition& DistancePage();
const PageDefinition& PressurePage();
const PageDefinition& PowerPage();

} // namespace vex
