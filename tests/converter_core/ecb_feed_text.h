#pragma once
// Feeds in the format of the euro reference-rate file, for the tests.
#include <string>
#include <utility>
#include <vector>

namespace vex::testing_rig {

using FeedRates = std::vector<std::pair<std::string, std::string>>;

// A whole feed of the day `time` with the rates in the order given;
// `quote` is the attributes' quote character.
inline std::string EcbFeedText(const std::string& time, const FeedRates& rates, char quote = '\'')
{
    const std::string q(1, quote);
    std::string cubes;
    for (const auto& [code, rate] : rates)
        cubes += "\t\t\t<Cube currency=" + q + code + q + " rate=" + q + rate + q + "/>\n";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
           "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
           "\t<gesmes:subject>Reference rates</gesmes:subject>\n"
           "\t<gesmes:Sender>\n\t\t<gesmes:name>European Central Bank</gesmes:name>\n\t</gesmes:Sender>\n"
           "\t<Cube>\n\t\t<Cube time=" + q + time + q + ">\n" + cubes + "\t\t</Cube>\n\t</Cube>\n"
           "</gesmes:Envelope>\n";
}

// A day's rates for the seven currencies and a few more.
inline const FeedRates kDayRates = {
    {"USD", "1.0876"}, {"JPY", "162.85"}, {"BGN", "1.9558"}, {"GBP", "0.85553"}, {"CHF", "0.9536"},
    {"AUD", "1.6612"}, {"CAD", "1.4688"}, {"INR", "90.2155"}, {"MXN", "18.4702"},
};

} // namespace vex::testing_rig
