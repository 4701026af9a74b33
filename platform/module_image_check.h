#pragma once
#include <string>

namespace vex::platform {

// Whether a shared-library file is whole before a system's loader maps it.
// A loader maps the parts that the file's headers describe and touches them:
// a part beyond the end of a cut file is memory without a page behind it, and
// the program dies of a bus error inside the loader. This reads the headers of
// an ELF file (the program headers, the section headers and every part they
// place in the file) or of a PE file (the section table and every section's
// data) and compares where they end with the file's size.
//
// Empty when the file is whole, or when it is no file of either kind (the
// loader then refuses it in its own words); otherwise what is wrong, for
// people: "the file is incomplete or damaged (...)".
std::string ModuleImageProblem(const std::string& path);

} // namespace vex::platform
