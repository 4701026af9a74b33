// Shared-library files are checked against their size before a loader maps
// them: every cut of a real program file, and of a PE file made here, is
// found; whole files and files of no known kind pass.
#include "../support/temp_folder.h"
#include "module_image_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

namespace {

using vex::platform::ModuleImageProblem;
using vex::test::ReadBytes;
using vex::test::TempFolder;
using vex::test::WriteBytes;

const std::string kIncomplete = "the file is incomplete or damaged (";

// The cuts of a file of `size` bytes to try: the small ones, a spread over
// the whole file, and the last bytes.
std::set<std::size_t> Cuts(std::size_t size)
{
    std::set<std::size_t> cuts{0, 1, 4, 16, 63, 64, 1000, 4096, 65536};
    for (std::size_t i = 1; i < 200; ++i)
        cuts.insert(size / 200 * i);
    for (std::size_t back = 1; back <= 4096; back *= 2)
        cuts.insert(size - back);
    std::erase_if(cuts, [size](std::size_t cut) { return cut >= size; });
    return cuts;
}

// Every cut is refused; cuts that leave less than the magic number are no
// file of a known kind, which the loader refuses itself.
void ExpectEveryCutRefused(const std::string& whole)
{
    TempFolder dir;
    const std::string file = dir / "module";
    WriteBytes(file, whole);
    EXPECT_EQ(ModuleImageProblem(file), "");
    // From the longest cut down, each made by cutting the file further.
    const std::set<std::size_t> cuts = Cuts(whole.size());
    for (auto it = cuts.rbegin(); it != cuts.rend(); ++it) {
        const std::size_t cut = *it;
        SCOPED_TRACE(cut);
        std::filesystem::resize_file(file, cut);
        const std::string problem = ModuleImageProblem(file);
        if (cut < 4)
            EXPECT_EQ(problem, "");
        else
            EXPECT_EQ(problem.rfind(kIncomplete + std::to_string(cut) + " bytes", 0), 0u) << problem;
    }
}

TEST(ModuleImageCheck, EveryCutOfARealProgramFileIsFound)
{
#ifdef _WIN32
    const std::string program = VEX_BIN_DIR "/test_platform.exe";
#else
    const std::string program = VEX_BIN_DIR "/test_platform";
#endif
    const std::string whole = ReadBytes(program);
    ASSERT_GT(whole.size(), 100000u);
    ExpectEveryCutRefused(whole);
}

void Put(std::string& b, std::size_t at, std::uint64_t value, std::size_t width)
{
    for (std::size_t i = 0; i < width; ++i)
        b[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A 64-bit PE file: headers up to 0x400, two sections of 0x200 bytes, a
// symbol table with its string table, and a certificate at the end.
std::string PeFile()
{
    std::string b(0xA00, '\0');
    b[0] = 'M';
    b[1] = 'Z';
    Put(b, 0x3C, 0x80, 4);
    b.replace(0x80, 4, std::string("PE\0\0", 4));
    const std::size_t coff = 0x84, optional = coff + 20, sections = optional + 240;
    Put(b, coff, 0x8664, 2);       // machine
    Put(b, coff + 2, 2, 2);        // sections
    Put(b, coff + 8, 0x800, 4);    // symbol table
    Put(b, coff + 12, 4, 4);       // symbols, 18 bytes each
    Put(b, coff + 16, 240, 2);     // optional header size
    Put(b, 0x800 + 4 * 18, 16, 4); // string table size, with its own 4 bytes
    Put(b, optional, 0x20B, 2);
    Put(b, optional + 60, 0x400, 4); // size of headers
    Put(b, optional + 108, 16, 4);   // data directories
    Put(b, optional + 112 + 4 * 8, 0x900, 4);
    Put(b, optional + 112 + 4 * 8 + 4, 0x100, 4); // certificate table
    for (std::size_t s = 0; s < 2; ++s) {
        Put(b, sections + 40 * s + 16, 0x200, 4);
        Put(b, sections + 40 * s + 20, 0x400 + 0x200 * s, 4);
    }
    return b;
}

TEST(ModuleImageCheck, EveryCutOfAPeFileIsFound)
{
    ExpectEveryCutRefused(PeFile());
}

TEST(ModuleImageCheck, HeadersThatPointBeyondTheFileAreFound)
{
    TempFolder dir;
    const std::string file = dir / "module";
    std::string pe = PeFile();
    Put(pe, 0x84 + 20 + 240 + 40 + 20, 0xFFFFFF00, 4); // the second section's data
    WriteBytes(file, pe);
    EXPECT_EQ(ModuleImageProblem(file), kIncomplete + "2560 bytes; its headers describe 4294967552)");

    std::string elf = ReadBytes(VEX_BIN_DIR "/test_platform" + std::string(
#ifdef _WIN32
                                                                   ".exe"
#endif
                                                                   ));
    if (elf.rfind("\x7f" "ELF", 0) == 0 && elf[4] == 2 && elf[5] == 1) {
        Put(elf, 40, ~std::uint64_t{0} - 8, 8); // section headers at the end of all numbers
        WriteBytes(file, elf);
        EXPECT_EQ(ModuleImageProblem(file),
                  "the file is incomplete or damaged (its headers describe parts beyond the end of any file)");
    }
}

TEST(ModuleImageCheck, FilesOfNoKnownKindAreTheLoadersToRefuse)
{
    TempFolder dir;
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "not a library at all\n"},
        {"elf of an unknown class", std::string("\x7f" "ELF\x09\x01", 6) + std::string(100, '\0')},
        {"MZ without a PE header",
         "MZ" + std::string(0x3A, '\0') + std::string("\x40\0\0\0", 4) + std::string(64, 'x')},
    };
    for (const auto& c : cases) {
        WriteBytes(dir / "file", c.bytes);
        EXPECT_EQ(ModuleImageProblem(dir / "file"), "") << c.name;
    }
    EXPECT_EQ(ModuleImageProblem(dir / "missing"), "");
}

} // namespace
