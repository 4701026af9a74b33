/*
 * Takes an entry on the Wind page, copies rows 1 to 6 into the wind record shared with the Track
 * Time page, solves the triangle, and on success writes all eight slots back to the rows.
 * TakeWindEntry must run first: it empties the drift and wind component rows and refuses a bad
 * entry before the record is touched.
 */
#include "wind_triangle.h"

#include "degree_sign.h"
#include "number_text.h"
#include "row_captions.h"
#include "wind_solver.h"

namespace vex {

namespace {

bool IsDirectionRow(int n) { return n == 1 || n == 3 || n == 5; }

// Heading, course and wind direction as directions; the drift right or
// left, the wind component tail or head.
void Captions(RowCaptions& r)
{
    r.ThreeDigits(1);
    r.ThreeDigits(3);
    r.ThreeDigits(5);
    r.SideLetter(7, "R", "L");
    r.SideLetter(8, "T", "H");
}

} // namespace

void Convert_WindTriangle(PageContext& c, int& Index)
{
    const ConverterState& s = c.s;
    WindRecord& WindData = c.Own<WindPagesRecord>().WindData;
    // Rows 7 and 8 are outputs only: an entry there is refused with a beep, after both rows have
    // been emptied.
    if (!TakeWindEntry(c, Index, IsDirectionRow(Index), 7, 8))
        return;
    for (int n = 1; n <= 6; ++n) {
        const double x = s.TagValue(n);
        // A row at 0 or below counts as absent, so a cleared row never takes part in the solve.
        // The record keeps these entered values even when no solution follows.
        WindData[static_cast<size_t>(n)] = x > 0 ? ToSingle(x) : NoValue;
    }
    bool solved = false;
    WindT_Calculate(WindData, s.Pi, solved);
    // Without a solution the rows keep the entry as taken, and drift and wind component stay
    // empty.
    if (!solved)
        return;
    // Every slot is rewritten, so directions show as the solver left them, in single precision.
    for (int n = 1; n <= 8; ++n)
        c.rows[static_cast<size_t>(n)].tag = NumberTextSingle(WindData[static_cast<size_t>(n)], s.regional);
}

const PageDefinition& WindTrianglePage()
{
    static const PageDefinition page{
        .title = "Wind",
        .menuCaption = "Wind",
        .artwork = "wind",
        .menuPlace = 16,
        .units = {"", "Heading - " DEGREE_SIGN, "TAS - kt", "Course - " DEGREE_SIGN, "Ground Speed - kt",
                  "Wind Direction - " DEGREE_SIGN, "Wind Velocity - kt", "Drift - " DEGREE_SIGN, "Wind Comp. - kt"},
        .convert = Convert_WindTriangle,
        .captions = Captions,
    };
    return page;
}

} // namespace vex
