/*
 * Tests ReadPrivateProfileString and WritePrivateProfileString against settings files written byte
 * for byte into a fresh temporary folder. Reading is table-driven: each ReadCase gives the file
 * content, a section and key to ask for, and the string expected. The cases cover name matching,
 * quoting, line endings, a leading byte-order mark, header forms, blanks and the length limit.
 * Writing is table-driven too: each WriteCase gives the bytes before and after one write and what
 * a read then returns, which ties the writer's parsing to the reader's. Further tests cover
 * refused names and values, the leftover of an interrupted write, and writes that must fail
 * without creating anything.
 */
#include "private_profile.h"
#include "../support/case_names.h"
#include "../support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

using vex::platform::ReadPrivateProfileString;
using vex::platform::WritePrivateProfileString;
using vex::test::ReadBytes;
using vex::test::TempFolder;
using vex::test::WriteBytes;
namespace fs = std::filesystem;

namespace {

// Concatenates s n times; an n of zero or less gives an empty string. It builds the long
// multi-byte values used by the limit rows.
std::string Repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// content is written as the whole file. what names the case in failure output and in the generated
// test name. An empty expected means the key must not be found.
struct ReadCase {
    const char* what;
    std::string content;
    const char* section;
    const char* key;
    std::string expected;
};

// The limit rows all end at 254 counted characters. 200 two-byte characters plus 54 stray bytes
// make 254. An overlong pair counts as two, so 127 pairs fill 254. A rejected three-byte sequence
// counts three, so 84 of them use 252 and two more bytes reach 254. A rejected four-byte sequence
// counts four, so 63 of them use 252 plus two bytes. In a cut-off sequence only the lead byte
// counts, alone, so 253 x's plus that byte make 254.
const ReadCase kReadCases[] = {
    {"plain", "[Rates]\r\nUSD=1.1\r\n", "Rates", "USD", "1.1"},
    {"names ignore case", "[rates]\r\nusd=1.1\r\n", "RATES", "Usd", "1.1"},
    {"names trimmed both sides", "[ Rates ]\r\n  USD  =  1.1  \r\n", "  Rates", "USD ", "1.1"},
    {"inner blanks must match", "[My Rates]\r\nmy key=1\r\n", "My  Rates", "my key", ""},
    {"inner blanks kept", "[My Rates]\r\nmy key=1\r\n", "my rates", "MY KEY", "1"},
    {"double quotes removed", "[S]\r\nk=\"  a b  \"\r\n", "S", "k", "  a b  "},
    {"single quotes removed", "[S]\r\nk='x'\r\n", "S", "k", "x"},
    {"only one pair removed", "[S]\r\nk=\"\"x\"\"\r\n", "S", "k", "\"x\""},
    {"unbalanced quote stays", "[S]\r\nk=\"x\r\n", "S", "k", "\"x"},
    {"mixed quotes stay", "[S]\r\nk=\"x'\r\n", "S", "k", "\"x'"},
    {"lone quote stays", "[S]\r\nk=\"\r\n", "S", "k", "\""},
    {"value keeps later equals signs", "[S]\r\nk=a=b\r\n", "S", "k", "a=b"},
    {"LF lines", "[S]\nA=1\nB=2\n", "S", "B", "2"},
    {"lone CR lines", "[S]\rA=1\rB=2\r", "S", "B", "2"},
    {"mixed line ends", "[S]\r\nA=1\rB=2\nC=3", "S", "C", "3"},
    {"first key of a repeated name", "[S]\r\nk=first\r\nK=second\r\n", "S", "k", "first"},
    {"first section of a repeated name", "[S]\r\na=1\r\n[s]\r\nb=2\r\n", "S", "b", ""},
    {"key of another section", "[A]\r\nk=1\r\n[B]\r\nj=2\r\n", "B", "k", ""},
    {"absent key", "[S]\r\nk=1\r\n", "S", "x", ""},
    {"absent section", "[S]\r\nk=1\r\n", "T", "k", ""},
    {"key without value", "[S]\r\nk=\r\n", "S", "k", ""},
    {"254 characters at most", "[S]\r\nk=" + std::string(300, 'x') + "\r\n", "S", "k", std::string(254, 'x')},
    {"254 characters fit", "[S]\r\nk=" + std::string(254, 'y') + "\r\n", "S", "k", std::string(254, 'y')},
    {"characters, not bytes", "[S]\r\nk=" + Repeat("\xC3\xA9", 300) + "\r\n", "S", "k", Repeat("\xC3\xA9", 254)},

    // A UTF-8 byte-order mark opens the file; it is not part of the first line.
    {"mark before the first header", "\xEF\xBB\xBF[Rates]\r\nUSD=1.1\r\n", "Rates", "USD", "1.1"},
    {"mark before the first key", "\xEF\xBB\xBFk=1\r\n", "", "k", "1"},
    {"mark later in the file is text", "[S]\r\n\xEF\xBB\xBFk=1\r\n", "S", "k", ""},

    // A header starts with '[' and holds a ']'; the name runs to the last ']'.
    {"name runs to the last bracket", "[T]]\r\nk=1\r\n", "T]", "k", "1"},
    {"shorter name is another section", "[T]]\r\nk=1\r\n", "T", "k", ""},
    {"text after the header", "[S] ; see [x]\r\nk=1\r\n", "S] ; see [x", "k", "1"},
    {"text after the header is in the name", "[S] ; see [x]\r\nk=1\r\n", "S", "k", ""},
    {"text after the last bracket is dropped", "[S] x\r\nk=1\r\n", "S", "k", "1"},
    {"blanks before the header", " \t[S]\r\nk=1\r\n", "S", "k", "1"},
    {"unclosed header belongs to the section above", "[A]\r\n[B\r\ny=2\r\n", "A", "y", "2"},
    {"unclosed header opens no section", "[A]\r\n[B\r\ny=2\r\n", "B", "y", ""},

    // Keys before the first header form the section with the empty name.
    {"key before any section", "k=1\r\n[S]\r\n", "", "k", "1"},
    {"blank section name trims to empty", "k=1\r\n[S]\r\n", " \t", "k", "1"},
    {"key before any section is in no named one", "k=1\r\n[S]\r\n", "S", "k", ""},
    {"empty header is out of reach", "[]\r\nk=1\r\n", "", "k", ""},
    {"blank header is out of reach", "[ ]\r\nk=1\r\n", "", "k", ""},
    {"empty header ends the keys before it", "k=0\r\n[]\r\nj=1\r\n", "", "j", ""},
    {"keys before an empty header", "k=0\r\n[]\r\nk=1\r\n", "", "k", "0"},

    // A line starting with ';' reads as a key whose name starts with ';'.
    {"semicolon line is a key", "[S]\r\n;k=1\r\n", "S", ";k", "1"},
    {"semicolon line after blanks", "[S]\r\n  ; k = 1\r\n", "S", "; k", "1"},
    {"semicolon line is not the plain key", "[S]\r\n;k=1\r\n", "S", "k", ""},

    // Blanks are space, tab, vertical tab, form feed and Ctrl-Z.
    {"all blanks trimmed", "\v[\f S\x1A]\x1A\r\n\x1A\tk\v=\f1\x1A \r\n", "\vS\f", "\x1Ak", "1"},
    {"blank before a quote", "[S]\r\nk=\x1A'x'\v\r\n", "S", "k", "x"},
    {"NBSP kept in a value", "[S]\r\nk=\xC2\xA0" "1\xC2\xA0\r\n", "S", "k", "\xC2\xA0" "1\xC2\xA0"},
    {"NBSP kept in a name", "[S]\r\n\xC2\xA0k=1\r\n", "S", "k", ""},
    {"other control bytes kept", "[S]\r\nk=\x1B" "1\r\n", "S", "k", "\x1B" "1"},

    // The limit counts a valid UTF-8 sequence as one character and every
    // other byte as one.
    {"stray continuation bytes count one each", "[S]\r\nk=" + std::string(300, '\xA9') + "\r\n", "S", "k",
     std::string(254, '\xA9')},
    {"characters and stray bytes", "[S]\r\nk=" + Repeat("\xC3\xA9", 200) + std::string(100, '\xA9') + "\r\n", "S", "k",
     Repeat("\xC3\xA9", 200) + std::string(54, '\xA9')},
    {"four-byte characters count one", "[S]\r\nk=" + Repeat("\xF0\x9F\x98\x80", 300) + "\r\n", "S", "k",
     Repeat("\xF0\x9F\x98\x80", 254)},
    {"last character kept whole", "[S]\r\nk=" + std::string(253, 'x') + "\xE2\x82\xAC" "yz\r\n", "S", "k",
     std::string(253, 'x') + "\xE2\x82\xAC"},
    {"cut-off sequence counts by bytes", "[S]\r\nk=" + std::string(253, 'x') + "\xE2\x82yz\r\n", "S", "k",
     std::string(253, 'x') + "\xE2"},
    {"overlong form counts by bytes", "[S]\r\nk=" + Repeat("\xC0\xAF", 200) + "\r\n", "S", "k",
     Repeat("\xC0\xAF", 127)},
    {"surrogate counts by bytes", "[S]\r\nk=" + Repeat("\xED\xA0\x80", 100) + "\r\n", "S", "k",
     Repeat("\xED\xA0\x80", 84) + "\xED\xA0"},
    {"beyond U+10FFFF counts by bytes", "[S]\r\nk=" + Repeat("\xF4\x90\x80\x80", 100) + "\r\n", "S", "k",
     Repeat("\xF4\x90\x80\x80", 63) + "\xF4\x90"},
};

// gtest finds this overload by argument-dependent lookup to print a parameter. Printing only what
// keeps raw file bytes out of failure messages.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class ReadProfile : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadProfile, FindsValue)
{
    const ReadCase& c = GetParam();
    // Each case gets a new folder, so no case sees another case's file.
    TempFolder dir;
    WriteBytes(dir / "s.ini", c.content);
    EXPECT_EQ(ReadPrivateProfileString(c.section, c.key, dir / "s.ini"), c.expected) << c.what;
}

// The fourth argument names each generated test from the case's what. gtest fails the suite if two
// generated names are equal, so each what must stay distinct.
INSTANTIATE_TEST_SUITE_P(Cases, ReadProfile, testing::ValuesIn(kReadCases), vex::test::NamedBy<&ReadCase::what>{});

TEST(ReadProfileFile, MissingFileReadsEmpty)
{
    TempFolder dir;
    // A missing file reads as the empty string, the same as an absent key.
    EXPECT_EQ(ReadPrivateProfileString("S", "k", dir / "none.ini"), "");
}

// No file is created when before is empty. after is the exact bytes expected once value is
// written. readBack is what a later read of the same section and key returns, and it differs from
// value where quotes are stripped: the value ' "q" ' reads back as q.
struct WriteCase {
    const char* what;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
    const char* readBack;
};

// In the first row the line 'USD = 1.0 ' becomes 'USD=1.2': the file's spelling of the key stays,
// its blanks go, and every other byte, comments and blank lines included, is unchanged. A new key
// goes after the last key line of its section, before any blank line. A new section follows one
// empty line. '[T]]' names the section 'T]', so writing to 'T' appends a new section.
const WriteCase kWriteCases[] = {
    {"replaces only the key line", "; note\r\n[Rates]\r\nUSD = 1.0 \r\nEUR=1\r\n\r\n[Other]\r\nx=y\r\n", "rates", "usd",
     "1.2", "; note\r\n[Rates]\r\nUSD=1.2\r\nEUR=1\r\n\r\n[Other]\r\nx=y\r\n", "1.2"},
    {"keeps a line's own ending", "[S]\na=1\rb=2\r\nc=3", "S", "b", "9", "[S]\na=1\rb=9\r\nc=3", "9"},
    {"rewrites the first of repeated keys", "[S]\r\nk=1\r\nk=2\r\n", "S", "K", "3", "[S]\r\nk=3\r\nk=2\r\n", "3"},
    {"adds key at end of its section", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "A", "z", "3",
     "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n", "3"},
    {"adds key to the first of repeated sections", "[A]\r\nx=1\r\n[a]\r\nz=0\r\n", "A", "z", "3",
     "[A]\r\nx=1\r\nz=3\r\n[a]\r\nz=0\r\n", "3"},
    {"adds key after a last line without ending", "[A]\nx=1", "A", "y", "2", "[A]\nx=1\ny=2\n", "2"},
    {"adds section at end", "[A]\r\nx=1\r\n", "B", "y", "2", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "2"},
    {"adds section in the file's line ending", "[A]\nx=1", "B", "y", "2", "[A]\nx=1\n\n[B]\ny=2\n", "2"},
    {"creates the file", "", " S ", " k ", "v", "[S]\r\nk=v\r\n", "v"},
    {"value written as given", "[S]\r\n", "S", "k", " \"q\" ", "[S]\r\nk= \"q\" \r\n", "q"},

    // The writer reads the file as the reader does.
    {"keeps the byte-order mark", "\xEF\xBB\xBF[Rates]\r\nUSD=1\r\n", "Rates", "USD", "2",
     "\xEF\xBB\xBF[Rates]\r\nUSD=2\r\n", "2"},
    {"adds to the section after the mark", "\xEF\xBB\xBF[Rates]\r\nUSD=1\r\n", "Rates", "EUR", "2",
     "\xEF\xBB\xBF[Rates]\r\nUSD=1\r\nEUR=2\r\n", "2"},
    {"mark alone", "\xEF\xBB\xBF", "S", "k", "v", "\xEF\xBB\xBF[S]\r\nk=v\r\n", "v"},
    {"header named to the last bracket", "[T]]\r\nk=1\r\n", "T", "k", "2", "[T]]\r\nk=1\r\n\r\n[T]\r\nk=2\r\n", "2"},
    {"unclosed header opens no section", "[A]\r\n[B\r\ny=2\r\n", "B", "y", "3",
     "[A]\r\n[B\r\ny=2\r\n\r\n[B]\r\ny=3\r\n", "3"},
    {"keys before any section stay apart", "k=1\r\n[S]\r\nj=2\r\n", "S", "k", "3", "k=1\r\n[S]\r\nj=2\r\nk=3\r\n", "3"},
    {"blanks of every kind around the key", "[S]\r\n\vk\x1A=1\r\n", "S", "k", "2", "[S]\r\nk=2\r\n", "2"},
    {"blanks of every kind before the header", "\f[S\x1A]\r\nk=1\r\n", "S", "k", "2", "\f[S\x1A]\r\nk=2\r\n", "2"},
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.what; }

class WriteProfile : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteProfile, ChangesOnlyItsLine)
{
    const WriteCase& c = GetParam();
    TempFolder dir;
    const std::string file = dir / "s.ini";
    // With an empty before no file exists at all, so the "creates the file" row also checks that
    // the writer makes a missing file.
    if (!c.before.empty())
        WriteBytes(file, c.before);
    // ASSERT stops here so that a failed write does not go on to compare the bytes of an unchanged
    // file.
    ASSERT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, file)) << c.what;
    EXPECT_EQ(ReadBytes(file), c.after) << c.what;
    // Reading back through the reader checks that the bytes written parse to the value intended.
    EXPECT_EQ(ReadPrivateProfileString(c.section, c.key, file), c.readBack) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteProfile, testing::ValuesIn(kWriteCases), vex::test::NamedBy<&WriteCase::what>{});

// Refused are: line breaks anywhere, '=' in a key, brackets in keys or sections, names starting
// with ';' even after blanks, and names that are empty or made only of blanks.
TEST(WriteProfileFile, RefusesTextThatCouldInjectLines)
{
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } refused[] = {
        {"S", "k", "1\r\n[Evil]"}, {"S", "k", "1\nx=2"}, {"S", "k", "1\rx=2"}, {"S\n", "k", "v"},
        {"S", "k\r", "v"},         {"S", "a=b", "v"},    {"S", "[k", "v"},    {"S", "k]", "v"},
        {"S]x", "k", "v"},         {"[S", "k", "v"},     {"S", ";k", "v"},    {"S", " ;k", "v"},
        {";S", "k", "v"},          {"S", "", "v"},       {" ", "k", "v"},     {"\x1A\v\f", "k", "v"},
        {"S", "\f;k", "v"},        {"", "k", "v"},
    };
    TempFolder dir;
    const std::string file = dir / "s.ini";
    const std::string before = "[S]\r\nk=old\r\n";
    WriteBytes(file, before);
    for (const auto& r : refused) {
        EXPECT_FALSE(WritePrivateProfileString(r.section, r.key, r.value, file))
            << "[" << r.section << "] " << r.key << "=" << r.value;
        // The bytes are compared after every refused call, so a row that changed the file shows up
        // at that row.
        EXPECT_EQ(ReadBytes(file), before);
    }
}

// The next successful write removes the leftover named for s.ini. .s.ini.keep and the leftover
// named after t.ini must survive, so sharing the ".s.ini." start is not enough to be removed.
TEST(WriteProfileFile, RemovesTheLeftoverOfAnInterruptedWrite)
{
    TempFolder dir;
    const std::string file = dir / "s.ini";
    WriteBytes(file, "[S]\r\nk=1\r\n");
    // What a writer killed before its rename leaves, and names that only
    // look alike and must stay.
    WriteBytes(dir / ".s.ini.Ab3xYz", "[S]\r\nk=");
    WriteBytes(dir / ".s.ini.keep", "other");
    WriteBytes(dir / ".t.ini.Ab3xYz", "other");

    ASSERT_TRUE(WritePrivateProfileString("S", "k", "2", file));
    EXPECT_EQ(ReadBytes(file), "[S]\r\nk=2\r\n");
    EXPECT_FALSE(fs::exists(dir / ".s.ini.Ab3xYz"));
    EXPECT_TRUE(fs::exists(dir / ".s.ini.keep"));
    EXPECT_TRUE(fs::exists(dir / ".t.ini.Ab3xYz"));
}

// Neither failed call may leave anything behind; the last line counts the folder's entries and
// expects only folder.ini.
TEST(WriteProfileFile, FailsWithoutTouchingAnything)
{
    TempFolder dir;
    // The folder of the file does not exist.
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", dir / "missing/s.ini"));
    // The name is a folder, not a file.
    fs::create_directory(dir / "folder.ini");
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", dir / "folder.ini"));
    // The folder that has the file's name must remain a folder; the failed write may not remove or
    // replace it.
    EXPECT_TRUE(fs::is_directory(dir / "folder.ini"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 1);
}

} // namespace
