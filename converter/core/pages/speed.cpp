#include "speed.h"

#include "beaufort.h"
#include "staged_tags.h"
#include "unit_weight.h"

#include <string>

namespace vex {

// Rows 1 to 6 are speeds converted through UnitFactor; rows 7 and 8 show the
// Beaufort force and its name as captions. A force entered in row 7 becomes
// the top speed of its band in row 1, which is then the row marked.
void Convert_Speed(PageContext& c, int& Index)
{
    const ConverterState& s = c.s;
    const double ev = s.EnteredValue;
    if (Index == 7) {
        if (!(ev >= 1 && ev <= 12)) {
            c.PageMessage(MsgIcon::Exclamation, "Invalid input (range 1 to 12)");
            return;
        }
    } else if (Index == 8 || ev < 0) {
        c.Beep();
        return;
    }

    StagedTags t(s);
    int from = Index;
    if (Index == 7) {
        from = 1;
        t.Store(1, BeaufortStoredKmh(BeaufortForceOfEntry(ev)));
    } else {
        t.Store(Index, ev);
    }
    // Each row is computed from the entered row's text as it stands then:
    // once the loop has rewritten that row, later rows use the new text.
    for (int i = 1; i <= 6; ++i) {
        const double v = t.T(from);
        t.Store(i, v / UnitWeight(s.UnitFactor[static_cast<size_t>(from)]) *
                       UnitWeight(s.UnitFactor[static_cast<size_t>(i)]));
    }
    if (!t.Storable()) {
        c.Beep();
        return;
    }
    t.CommitTo(c.rows);
    Index = from;
    const int force = BeaufortForceOfSpeed(t.T(1));
    c.rows[7].value = std::to_string(force);
    c.rows[8].value = BeaufortName(force);
}

const PageDefinition& SpeedPage()
{
    static const PageDefinition page{
        .title = "Speed",
        .menuCaption = "Speed",
        .artwork = "speed",
        .menuPlace = 4,
        .functionKey = 4,
        .units = {"", "kilometer/hour - km/h", "knots - kt", "meter/second - m/s", "miles/hour - mph",
                  "feet/second - fps", "feet/minute - fpm", "beaufort - bft", "beaufort - scale"},
        .factors = {0, 1, -1.851999692, 0.27777777778, -1.609343871, 0.911344488, 54.68066929, 0, 0},
        .convert = Convert_Speed,
        // Rows 7 and 8 keep the captions Convert_Speed gives them.
        .renderedRows = 6,
    };
    return page;
}

} // namespace vex
