// Script events per second through the real Menu: the same event mix as a
// pilot's session (typing, row clicks, calculator, page changes), driven as
// the script driver drives it but without printing.
#include "menu.h"
#include "../tests/support/recording_dialogs.h"

#include <benchmark/benchmark.h>

namespace {

void Key(vex::Menu& m, int ascii, int code)
{
    m.Form_KeyPress(ascii);
    m.Form_KeyUp(code);
}

void BM_MenuEvents(benchmark::State& state)
{
    vex::test::RecordingDialogs d;
    vex::Menu m(d, {".", ","}, "/nonexistent");
    m.Form_Load();
    m.Form_Activate();
    int64_t events = 0;
    for (auto _ : state) {
        for (int page : {1, 2, 5, 8, 16, 15, 13}) {
            m.LabMenu_Click(page);
            Key(m, '1', '1');
            Key(m, '2', '2');
            Key(m, '.', 0);
            Key(m, '5', '5');
            m.LabValue_Click(2);
            Key(m, '3', '3');
            Key(m, '+', 0);
            Key(m, '4', '4');
            Key(m, vex::KeyReturn, vex::KeyReturn);
            m.LabValue_Click(1);
            m.LabValue_Click(3);
            m.LabelMenu_Click();
            events += 13;
        }
        d.events.clear(); // what a round recorded, so the record stays small
    }
    state.SetItemsProcessed(events);
}
BENCHMARK(BM_MenuEvents);

} // namespace

BENCHMARK_MAIN();
