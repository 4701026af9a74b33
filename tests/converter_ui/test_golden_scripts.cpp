// Golden transcripts: every tests/data/scripts/NAME.script is run through the
// real Menu and its output compared with NAME.out beside it.
// Optional header lines of a script set the run:
//   # locale: de_DE      (a locale name as --locale takes it; default en_US)
//   # folder: NAME       (a folder under tests/data used as --folder)
#include "../support/temp_folder.h"
#include "regional_settings.h"
#include "script_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Scripts()
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(fs::path(VEX_TEST_DATA) / "scripts"))
        if (e.path().extension() == ".script")
            names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class GoldenScript : public testing::TestWithParam<std::string> {};

TEST_P(GoldenScript, MatchesTranscript)
{
    const fs::path dir = fs::path(VEX_TEST_DATA) / "scripts";
    const std::string script = vex::test::ReadBytes((dir / (GetParam() + ".script")).string());
    std::string locale = "en_US", folder;
    std::istringstream header(script);
    for (std::string line; std::getline(header, line);) {
        if (line.rfind("# locale: ", 0) == 0)
            locale = line.substr(10);
        else if (line.rfind("# folder: ", 0) == 0)
            folder = line.substr(10);
    }
    // A settings folder is copied, so a script that writes settings leaves
    // the fixture as it is.
    std::optional<vex::test::TempFolder> work;
    if (!folder.empty()) {
        work.emplace();
        fs::copy(fs::path(VEX_TEST_DATA) / folder, work->path(), fs::copy_options::recursive);
    }
    std::ostringstream warnings;
    const vex::Regional regional = vex::RegionalSettings(locale, warnings);
    EXPECT_EQ(warnings.str(), "");
    std::istringstream in(script);
    std::ostringstream out, err;
    vex::RunScript(in, out, err, regional, work ? work->path().string() : std::string("."));
    EXPECT_EQ(out.str(), vex::test::ReadBytes((dir / (GetParam() + ".out")).string())) << "script " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Scripts, GoldenScript, testing::ValuesIn(Scripts()),
                         [](const testing::TestParamInfo<std::string>& i) {
                             std::string n = i.param;
                             for (char& c : n)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return n;
                         });

} // namespace
