// The script's command table: how lines are read, and the README's list of
// script lines, which must name the same commands in the same order.
#include "script_line.h"

#include "page_ids.h"

#include "../support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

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

// The number of pages as the README, the design notes and the manual page
// give it is the catalogue's.
TEST(ScriptCommands, DocumentsGiveTheCataloguePageCount)
{
    const std::string pages = std::to_string(vex::kPageCount);
    EXPECT_NE(RepositoryFile("README.md").find("window:\n  " + pages + " pages,"), std::string::npos) << pages;
    EXPECT_NE(RepositoryFile("docs/DESIGN.md").find("`page` (1-" + pages + ")"), std::string::npos) << pages;
    EXPECT_NE(RepositoryFile("packaging/man/vexAEROMATE.1").find("window: " + pages + " pages,"), std::string::npos)
        << pages;
}

} // namespace
