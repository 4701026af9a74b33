/*
 * Stages row Tags as regional number text, so that a page routine reads earlier results back
 * through their text and writes every row at once with CommitTo. It keeps its own copy of the
 * regional symbols, so it needs the state only when it is built.
 */
#include "staged_tags.h"

#include "number_text.h"

#include <cmath>

namespace vex {

bool StorableNumberText(double x, const std::string& text, const Regional& r)
{
    // Near the top of the double range the 15-digit text can round past it.
    return std::isfinite(x) && ParseNumber(text, r).has_value();
}

StagedTags::StagedTags(const ConverterState& s) : regional_(s.regional)
{
    for (int n = 1; n <= kRowCount; ++n)
        tags_[static_cast<size_t>(n)] = s.rows[static_cast<size_t>(n)].tag;
}

double StagedTags::T(int n) const
{
    return ReadNumberText(tags_[static_cast<size_t>(n)], regional_);
}

void StagedTags::Store(int n, double x)
{
    std::string text = NumberText(x, regional_);
    // A single unstorable value makes the whole staging unstorable, but its text is still staged.
    if (!StorableNumberText(x, text, regional_))
        storable_ = false;
    tags_[static_cast<size_t>(n)] = std::move(text);
}

void StagedTags::StoreSingle(int n, float x)
{
    std::string text = NumberTextSingle(x, regional_);
    if (!StorableNumberText(static_cast<double>(x), text, regional_))
        storable_ = false;
    tags_[static_cast<size_t>(n)] = std::move(text);
}

void StagedTags::CommitTo(Rows& rows) const
{
    for (int n = 1; n <= kRowCount; ++n)
        rows[static_cast<size_t>(n)].tag = tags_[static_cast<size_t>(n)];
}

} // namespace vex
