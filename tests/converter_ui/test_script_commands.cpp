// The script's command table: how lines are read, and the lists of script
// lines in the README and the manual page, which must name the same
// commands in the same order with the same ranges; the pages as the
// documents give them.
#include "script_line.h"

#include "catalogue.h"
#include "page_ids.h"

#include "../support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(ScriptLine, ReadsWordsNumbersAndTexts)
{
    using Kind = vex::ParsedLine::Kind;
    struct Case {
        std::string line;
        Kind kind;
        std::string word; // of a command
        int number;
        std::string text;
    };
    const Case cases[] = {
        {"", Kind::Skip, "", 0, ""},
        {" \t ", Kind::Skip, "", 0, ""},
        {"# page 99", Kind::Skip, "", 0, ""},
        {"page 18", Kind::Command, "page", 18, ""},
        {"page 007", Kind::Command, "page", 7, ""},
        {"page 0" + std::to_string(vex::kPageCount + 1), Kind::Bad, "", 0, ""},
        {"page 1000", Kind::Bad, "", 0, ""},
        {"page +1", Kind::Bad, "", 0, ""},
        {"page  1", Kind::Bad, "", 0, ""},
        {"mem 0", Kind::Command, "mem", 0, ""},
        {"op 5", Kind::Command, "op", 5, ""},
        {"fkey 12", Kind::Command, "fkey", 12, ""},
        {"menu ", Kind::Command, "menu", 0, ""}, // a space with nothing after it is no argument
        {"menu 1", Kind::Bad, "", 0, ""},
        {"copy", Kind::Command, "copy", 0, ""},
        {"copy all", Kind::Bad, "", 0, ""},
        {"paste", Kind::Command, "paste", 0, ""},
        {"paste  1 234,5 ", Kind::Command, "paste", 0, " 1 234,5 "},
        {"type 12+30=", Kind::Command, "type", 0, "12+30="},
        {"answer", Kind::Command, "answer", 0, ""},
        {" page 1", Kind::Bad, "", 0, ""},
        {"Copy", Kind::Bad, "", 0, ""},
        {"page\t1", Kind::Bad, "", 0, ""},
    };
    for (const Case& c : cases) {
        const vex::ParsedLine p = vex::ParseLine(c.line);
        EXPECT_EQ(p.kind, c.kind) << c.line;
        if (c.kind != Kind::Command)
            continue;
        ASSERT_NE(p.command, nullptr) << c.line;
        EXPECT_EQ(p.command->word, c.word) << c.line;
        EXPECT_EQ(p.args.number, c.number) << c.line;
        EXPECT_EQ(p.args.text, c.text) << c.line;
    }
}

std::string RepositoryFile(const char* name)
{
    return vex::test::ReadBytes((std::filesystem::path(VEX_TEST_DATA) / ".." / ".." / name).string());
}

// The README's table of script lines, row by row: each command as it is
// written there ("page N", "answer TEXT", "enter") with what its row says.
std::vector<std::pair<std::string, std::string>> ReadmeScriptLines()
{
    const std::string readme = RepositoryFile("README.md");
    const size_t section = readme.find("\n## vexAEROMATE options");
    EXPECT_NE(section, std::string::npos);
    const size_t end = readme.find("\n## ", section + 1);
    std::istringstream in(readme.substr(section, end - section));
    std::vector<std::pair<std::string, std::string>> lines;
    const std::regex code("`([^`]+)`");
    for (std::string row; std::getline(in, row);) {
        if (row.rfind("| `", 0) != 0)
            continue;
        const size_t bar = row.find('|', 1);
        const std::string first = row.substr(1, bar - 1);
        for (std::sregex_iterator m(first.begin(), first.end(), code), e; m != e; ++m)
            lines.emplace_back((*m)[1], row.substr(bar));
    }
    return lines;
}

TEST(ScriptCommands, ReadmeListsTheCommandTable)
{
    const auto readme = ReadmeScriptLines();
    std::vector<std::string> listed, table;
    for (const auto& [line, description] : readme)
        listed.push_back(line);
    for (const vex::ScriptCommand& c : vex::ScriptCommands()) {
        std::string line(c.word);
        if (c.argument == vex::ScriptArgument::Number)
            line += " N";
        else if (c.argument == vex::ScriptArgument::Text)
            line += " TEXT";
        table.push_back(line);
    }
    ASSERT_EQ(listed, table);
    // A numbered command's row names its range as the table has it.
    for (size_t i = 0; i < table.size(); ++i) {
        const vex::ScriptCommand& c = vex::ScriptCommands()[i];
        if (c.argument == vex::ScriptArgument::Number) {
            const std::string range = "(" + std::to_string(c.lo) + "-" + std::to_string(c.hi) + ")";
            EXPECT_NE(readme[i].second.find(range), std::string::npos) << table[i] << " " << range;
        }
    }
}

// A document's text with every run of blanks and line ends made one blank,
// so that a check does not depend on where a paragraph is wrapped.
std::string Flowing(const std::string& text)
{
    std::string flowing;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\r';
        if (!blank)
            flowing += c;
        else if (!flowing.empty() && flowing.back() != ' ')
            flowing += ' ';
    }
    return flowing;
}

// The README's reasons for a bad line name each numbered command's range as
// the command table has it, and every reason the reader gives.
TEST(ScriptCommands, ReadmeBadLineReasonsGiveTheRanges)
{
    const std::string readme = Flowing(RepositoryFile("README.md"));
    const size_t from = readme.find("REASON one of");
    ASSERT_NE(from, std::string::npos);
    const std::string reasons = readme.substr(from, readme.find(" | line |", from) - from);
    for (const char* reason : {"\"unknown word\"", "\"no argument expected\"", "\"trailing blank\"",
                               "\"number RANGE missing\"", "\"not a number RANGE\"", "\"number out of range RANGE\""})
        EXPECT_NE(reasons.find(reason), std::string::npos) << reason;
    for (const vex::ScriptCommand& c : vex::ScriptCommands()) {
        if (c.argument != vex::ScriptArgument::Number)
            continue;
        const std::string range = std::to_string(c.lo) + "-" + std::to_string(c.hi) + " for `" + std::string(c.word) + "`";
        EXPECT_NE(reasons.find(range), std::string::npos) << range;
    }
}

// The number of pages as the README, the design notes and the manual page
// give it is the catalogue's, and the manual page lists every page with its
// function key.
TEST(ScriptCommands, DocumentsGiveTheCataloguePages)
{
    const std::string pages = std::to_string(vex::kPageCount);
    EXPECT_NE(Flowing(RepositoryFile("README.md")).find("window: " + pages + " pages,"), std::string::npos) << pages;
    EXPECT_NE(Flowing(RepositoryFile("docs/DESIGN.md")).find("`page` (1-" + pages + ")"), std::string::npos) << pages;
    const std::string manual = RepositoryFile("packaging/man/vexAEROMATE.1");
    EXPECT_NE(Flowing(manual).find("window: " + pages + " pages,"), std::string::npos) << pages;
    EXPECT_NE(manual.find("page\n.I N\n(1-" + pages + ")."), std::string::npos) << pages;
    for (int page = 1; page <= vex::kPageCount; ++page) {
        std::string entry = ".TP\n.B " + std::to_string(page) + "\n" + vex::PageCatalogue(page).title;
        if (const int key = vex::FunctionKeyOfPage(page))
            entry += " (F" + std::to_string(key) + ")";
        EXPECT_NE(manual.find(entry), std::string::npos) << entry;
    }
    EXPECT_EQ(manual.find(".TP\n.B " + std::to_string(vex::kPageCount + 1) + "\n"), std::string::npos);
}

// The manual page's script lines are the command table's, with the ranges.
TEST(ScriptCommands, ManualPageListsTheCommandTable)
{
    const std::string manual = RepositoryFile("packaging/man/vexAEROMATE.1");
    const size_t from = manual.find(".SH SCRIPT LINES");
    ASSERT_NE(from, std::string::npos);
    const std::string section = manual.substr(from, manual.find("\n.SH ", from + 1) - from);
    // The lines after each ".TP" name the commands in bold: `.B word`,
    // `.BI "word " ARG`, or `.BR one ", " two`.
    std::vector<std::string> listed;
    std::istringstream in(section);
    for (std::string line, previous; std::getline(in, line); previous = line) {
        if (previous != ".TP")
            continue;
        const std::regex bold(R"(^\.B (\w+)$)"), argument(R"(^\.BI "(\w+) " (\w+)$)"), several(R"(^\.BR (.*)$)");
        std::smatch m;
        if (std::regex_match(line, m, bold)) {
            listed.push_back(m[1]);
        } else if (std::regex_match(line, m, argument)) {
            listed.push_back(std::string(m[1]) + " " + std::string(m[2]));
        } else if (std::regex_match(line, m, several)) {
            const std::string words = m[1];
            const std::regex word(R"((^|" )(\w+))");
            for (std::sregex_iterator w(words.begin(), words.end(), word), e; w != e; ++w)
                listed.push_back((*w)[2]);
        }
    }
    std::vector<std::string> table;
    for (const vex::ScriptCommand& c : vex::ScriptCommands()) {
        std::string line(c.word);
        if (c.argument == vex::ScriptArgument::Number) {
            line += " N";
            const std::string range = "(" + std::to_string(c.lo) + "-" + std::to_string(c.hi) + ").";
            const size_t at = section.find(".BI \"" + std::string(c.word) + " \" N\n");
            ASSERT_NE(at, std::string::npos) << c.word;
            EXPECT_NE(section.substr(at, section.find(".TP", at) - at).find(range), std::string::npos) << c.word;
        } else if (c.argument == vex::ScriptArgument::Text) {
            line += " TEXT";
        }
        table.push_back(line);
    }
    EXPECT_EQ(listed, table);
}

} // namespace
