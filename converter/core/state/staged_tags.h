#pragma once
#include "converter_state.h"

#include <array>
#include <string>

namespace vex {

// The rows' Tags as a page routine rewrites them, held back until every
// result is known to be storable: a finite number whose number text reads
// back as a number. A later step reads an earlier result through its stored
// text, exactly as it would read the row. CommitTo writes all of them, so an
// entry that overflows anywhere changes no row at all.
// Whether x, written as `text` (its number text), can be stored: x is finite
// and the text reads back as a number.
bool StorableNumberText(double x, const std::string& text, const Regional& r);

class StagedTags {
public:
    explicit StagedTags(const ConverterState& s);

    // Row n's staged Tag read back as number text (0 when unreadable).
    double T(int n) const;
    // Stages x as number text for row n.
    void Store(int n, double x);
    // Stages a single-precision x as its own number text (7 digits).
    void StoreSingle(int n, float x);
    // False once any stored value could not be kept as number text.
    bool Storable() const { return storable_; }
    // Writes every staged Tag into the rows.
    void CommitTo(Rows& rows) const;

private:
    std::array<std::string, kRowCount + 1> tags_;
    Regional regional_;
    bool storable_ = true;
};

} // namespace vex
