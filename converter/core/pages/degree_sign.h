#pragma once

// The degree sign (code 176) in UTF-8, for unit captions: "celsius - "
// DEGREE_SIGN "C".
#define DEGREE_SIGN "\xC2\xB0"
