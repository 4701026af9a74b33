#pragma once
// The currency page's state over a settings folder of its own (a temp
// folder with Tech/vexAEROMATE.ini), with the recording dialogs.
#include "../support/temp_folder.h"
#include "catalogue.h"
#include "converter_state.h"
#include "own_currency.h"
#include "page_test_rig.h"
#include "private_profile.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vex::testing_rig {

struct CurrencyRig {
    test::TempFolder dir;
    ConverterState s;
    RecordingDialogs dialogs; // questions answered No and inputs cancelled unless queued

    explicit CurrencyRig(const std::string& ini, Regional regional = {})
    {
        std::filesystem::create_directory(dir.path() / "Tech");
        test::WriteBytes(IniPath(), ini);
        s.folder = dir.path().string();
        s.regional = regional;
        s.DecimalSymbol = regional.decimal;
        SelectPage(s, PageCurrency);
    }
    FrameContext Context() { return {s, dialogs}; }
    // The currency page's record of the own currency's code.
    std::string& OwnCurrencyCode() { return s.records.Get<OwnCurrency>().OwnCurrencyCode; }
    std::string IniPath() const { return (dir.path() / "Tech" / "vexAEROMATE.ini").string(); }
    std::string Ini() const { return test::ReadBytes(IniPath()); }
    std::string Rate(const std::string& key) const
    {
        return platform::ReadPrivateProfileString("Rates", key, IniPath());
    }
};

} // namespace vex::testing_rig
