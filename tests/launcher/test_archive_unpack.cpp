/*
 * Tests UnpackArchive against archives built by libzip, some of them then damaged byte by byte,
 * checking both the result code and that the whole temporary tree is unchanged whenever the unpack
 * is refused. The helpers find ZIP record signatures and overwrite little-endian fields in place.
 * Further tests cover the name and spelling rules on success, refusal of the whole archive when
 * one entry cannot be written, rollback when a move fails partway through, and removal of leftover
 * staging folders.
 */
#include "archive_unpack.h"

#include "update_fixture.h"
#include "watched_moves.h"

#include <cstring>
#include <ctime>

#include <gtest/gtest.h>

namespace vex::launcher {
namespace {

using test::ZipItem;

// Byte surgery on an archive made by libzip: the classic ways an archive
// lies about itself.
std::size_t FindSignature(const std::string& bytes, const char* sig)
{
    // The search starts at the beginning, so only the first record of that kind is found; the
    // expectation flags a missing signature.
    const std::size_t at = bytes.find(std::string(sig, 4));
    EXPECT_NE(at, std::string::npos);
    return at;
}

void Put32(std::string& bytes, std::size_t at, std::uint32_t v)
{
    // Writes v little-endian, lowest byte first, as ZIP stores its integers; for example 10
    // becomes the bytes 0A 00 00 00.
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Declares `size` as the unpacked size of the first entry, in its local
// header and in the central directory.
void DeclareSize(const std::string& zip, std::uint32_t size)
{
    std::string b = test::ReadBytes(zip);
    // Offset 22 of a local file header and offset 24 of a central directory record hold the
    // uncompressed size; both are changed so the two records agree and the false size cannot be
    // caught by comparing them.
    Put32(b, FindSignature(b, "PK\x03\x04") + 22, size);
    Put32(b, FindSignature(b, "PK\x01\x02") + 24, size);
    test::WriteBytes(zip, b);
}

// Declares `size` as the unpacked size of every entry.
void DeclareEverySize(const std::string& zip, std::uint32_t size)
{
    std::string b = test::ReadBytes(zip);
    // Each search resumes 4 bytes past the previous hit, so every local header and every central
    // record is rewritten, not only the first.
    for (const auto& [sig, offset] : {std::pair{"PK\x03\x04", 22u}, std::pair{"PK\x01\x02", 24u}})
        for (std::size_t at = b.find(std::string(sig, 4)); at != std::string::npos; at = b.find(std::string(sig, 4), at + 4))
            Put32(b, at + offset, size);
    test::WriteBytes(zip, b);
}

// Moves the first entry's data to `offset`, given in a zip64 extra field of
// its central directory record.
void PlaceDataAt(const std::string& zip, std::uint64_t offset)
{
    std::string b = test::ReadBytes(zip);
    const std::size_t entry = FindSignature(b, "PK\x01\x02");
    // Reads a little-endian 16-bit field; it reads b at call time, so later calls see the bytes as
    // they are after the insertion below.
    const auto get16 = [&](std::size_t at) { return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8; };
    const std::size_t nameLength = static_cast<std::size_t>(get16(entry + 28));
    const std::size_t extraLength = static_cast<std::size_t>(get16(entry + 30));
    // A zip64 extended information extra field: header ID 0x0001, data size 8, then the 8-byte
    // offset, lowest byte first.
    std::string extra = {'\x01', '\x00', '\x08', '\x00'};
    for (std::size_t i = 0; i < 8; ++i)
        extra += static_cast<char>((offset >> (8 * i)) & 0xFF);
    // The central record's extra-field length grows by the 12 added bytes, written back as its low
    // and high byte.
    b[entry + 30] = static_cast<char>((extraLength + extra.size()) & 0xFF);
    b[entry + 31] = static_cast<char>((extraLength + extra.size()) >> 8);
    // 0xFFFFFFFF in the 32-bit local header offset tells a reader to take the offset from the
    // zip64 field instead.
    Put32(b, entry + 42, 0xFFFFFFFF);
    // The record's fixed part is 46 bytes, so the new field goes right after the name, ahead of
    // any extra fields already there.
    b.insert(entry + 46 + nameLength, extra);
    // The end-of-central-directory record lies after the insertion, so it is searched for only
    // now; its directory size at offset 12 grows by the same 12 bytes, while the directory's start
    // offset stays valid because the insertion lies after that start.
    const std::size_t end = FindSignature(b, "PK\x05\x06");
    const std::uint32_t directorySize = static_cast<std::uint32_t>(get16(end + 12) | get16(end + 14) << 16);
    Put32(b, end + 12, directorySize + static_cast<std::uint32_t>(extra.size()));
    test::WriteBytes(zip, b);
}

// Builds n one-byte entries named f0.txt, f1.txt and so on, so that a huge declared size on each
// adds up to far more than any disk holds.
std::vector<ZipItem> ManyEntries(std::size_t n)
{
    std::vector<ZipItem> items;
    for (std::size_t i = 0; i < n; ++i)
        items.push_back({"f" + std::to_string(i) + ".txt", "x"});
    return items;
}

// One refusal case: the entries to zip, an optional change made to the bytes after the zip is
// written, and the result UnpackArchive must return.
struct Hostile {
    const char* what;
    std::vector<ZipItem> items;
    std::function<void(const std::string& zip)> damage;
    UnpackResult expected;
};

TEST(ArchiveUnpack, HostileArchivesWriteNothingAnywhere)
{
    // 1000 bytes of 'p': long enough that the false declared sizes are clearly wrong and the
    // stored data contains the run of 'p' that the corrupt-data case searches for.
    const std::string payload(1000, 'p');
    test::TempFolder root;
    const std::string outside = root / "outside.txt";
    const std::string good = "harmless.txt";
    // Several cases put a harmless entry first, which also proves that entries before the bad one
    // are not written.
    const std::vector<Hostile> cases = {
        {"absolute name", {{good, "ok"}, {outside, "evil"}}, {}, UnpackResult::UnsafeName},
        {"parent segment", {{good, "ok"}, {"../../outside.txt", "evil"}}, {}, UnpackResult::UnsafeName},
        {"parent segment inside", {{"sub/../../../outside.txt", "evil"}}, {}, UnpackResult::UnsafeName},
        {"backslash parent", {{"..\\..\\outside.txt", "evil"}}, {}, UnpackResult::UnsafeName},
        {"backslash root", {{"\\outside.txt", "evil"}}, {}, UnpackResult::UnsafeName},
        {"drive letter", {{"C:outside.txt", "evil"}}, {}, UnpackResult::UnsafeName},
        {"drive letter and root", {{"c:/outside.txt", "evil"}}, {}, UnpackResult::UnsafeName},
        {"line end in a name", {{good, "ok"}, {"notes.txt\nstep Deleting zip archive", "evil"}}, {}, UnpackResult::UnsafeName},
        {"carriage return in a folder name", {{"sub\r/notes.txt", "evil"}}, {}, UnpackResult::UnsafeName},
        {"tab in a name", {{"notes\t.txt", "evil"}}, {}, UnpackResult::UnsafeName},
        {"delete in a name", {{"notes\x7f.txt", "evil"}}, {}, UnpackResult::UnsafeName},
        {"C1 control in a name", {{"notes\xc2\x85.txt", "evil"}}, {}, UnpackResult::UnsafeName},
        {"symbolic link", {{good, "ok"}, {"link.txt", outside, test::UnixMode(0120777)}}, {}, UnpackResult::SpecialEntry},
        {"device", {{"dev.txt", "", test::UnixMode(0020644)}}, {}, UnpackResult::SpecialEntry},
        {"encrypted", {{good, "ok"}, {"secret.txt", payload, [](zip_t* za, zip_uint64_t i) { zip_file_set_encryption(za, i, ZIP_EM_TRAD_PKWARE, "pw"); }}}, {}, UnpackResult::Encrypted},
        {"larger than declared", {{good, payload}}, [](const std::string& z) { DeclareSize(z, 10); }, UnpackResult::BadData},
        {"smaller than declared", {{good, payload}}, [](const std::string& z) { DeclareSize(z, 5000); }, UnpackResult::BadData},
        {"sizes no disk of the folder could hold", ManyEntries(2000), [](const std::string& z) { DeclareEverySize(z, 0xFFFFFFFE); },
         UnpackResult::BadData},
        {"named like its archive", {{good, "ok"}, {"sub/UPDATE.ZIP", "evil"}}, {}, UnpackResult::OwnName},
        {"empty database", {{good, "ok"}, {"sub/Logbook.MDB", ""}}, {}, UnpackResult::BadData},
        {"corrupt data", {{good, payload, [](zip_t* za, zip_uint64_t i) { zip_set_file_compression(za, i, ZIP_CM_STORE, 0); }}},
         [](const std::string& z) {
             // The entry is stored uncompressed, so its 'p' bytes appear verbatim in the file, and
             // changing one spoils only the data's checksum, not the archive's structure.
             std::string b = test::ReadBytes(z);
             b[b.find("pppp")] = 'q';
             test::WriteBytes(z, b);
         },
         UnpackResult::BadData},
        {"corrupt central directory", {{good, "ok"}},
         [](const std::string& z) {
             std::string b = test::ReadBytes(z);
             // Offset 2 lies inside the central record's signature, so that record can no longer
             // be recognised.
             b[FindSignature(b, "PK\x01\x02") + 2] = 'X';
             test::WriteBytes(z, b);
         },
         UnpackResult::Unreadable},
        {"truncated", {{good, payload}},
         [](const std::string& z) {
             const std::string b = test::ReadBytes(z);
             // Cutting the last 10 bytes damages the end-of-central-directory record, which a
             // reader looks for at the end of the file.
             test::WriteBytes(z, b.substr(0, b.size() - 10));
         },
         UnpackResult::Unreadable},
        // No file can have such a position: the archive lies, the machine is
        // fine, and the archive must not be tried again at every start.
        {"data at a position no file can have", {{good, "ok"}}, [](const std::string& z) { PlaceDataAt(z, 1ull << 63); },
         UnpackResult::Unreadable},
        {"data at the last position", {{good, "ok"}}, [](const std::string& z) { PlaceDataAt(z, ~0ull); },
         UnpackResult::Unreadable},
        {"not an archive", {}, [](const std::string& z) { test::WriteBytes(z, "this is not a zip file"); }, UnpackResult::Unreadable},
    };
    // Each case starts from a fresh Suite folder that holds one other file, and the snapshot is
    // taken after the damage, so only UnpackArchive's own writes count.
    for (const auto& c : cases) {
        const std::string support = root / "Suite/support";
        std::filesystem::remove_all(root / "Suite");
        test::PutFile(support + "/keep.txt", "kept");
        const std::string zip = support + "/update.zip";
        ASSERT_TRUE(test::MakeZip(zip, c.items)) << c.what;
        if (c.damage)
            c.damage(zip);
        const auto before = test::FileTree(root.path());

        EXPECT_EQ(UnpackArchive(zip, support), c.expected) << c.what;
        // Comparing the tree of the whole root rather than just support catches writes outside the
        // target folder, such as outside.txt, as well as any folder left behind.
        EXPECT_EQ(test::FileTree(root.path()), before) << c.what;
    }
}

TEST(ArchiveUnpack, FilesLandInTheFolderByTheirNamesWithTheTimeOfUnpacking)
{
    test::TempFolder root;
    const std::string support = root / "support";
    // Set to an old time, so the later check shows that the replaced file took the time of
    // unpacking rather than keeping its own.
    test::PutFile(support + "/A.TXT", "old", test::UtcSeconds(2001, 1, 1));
    test::PutFile(support + "/other.dat", "untouched");
    const std::string zip = support + "/Update.ZIP";
    // Folder parts of entry names are dropped: every file lands directly in support, backslashes
    // separate folders too, and the bare folder entry creates nothing.
    ASSERT_TRUE(test::MakeZip(zip, {{"docs/", ""},
                                    {"docs/help/a.txt", "new a"},
                                    {"Program.exe", "first"},
                                    {"bin/PROGRAM.EXE", "second"},
                                    {"win\\style\\x.hlp", "help"},
                                    {"./dot.txt", "dot"}}));
    // Taken before unpacking, so the file times can be checked against it at one-second
    // resolution.
    const std::time_t started = std::time(nullptr);

    ASSERT_EQ(UnpackArchive(zip, support), UnpackResult::Done);

    // A name already there keeps its spelling; of two entries with one
    // name the later wins and the first spelling stays.
    EXPECT_EQ(test::FileTree(support), (std::map<std::string, std::string>{
                                           {"A.TXT", "new a"},
                                           {"Program.exe", "second"},
                                           {"Update.ZIP", test::ReadBytes(zip)},
                                           {"dot.txt", "dot"},
                                           {"other.dat", "untouched"},
                                           {"x.hlp", "help"},
                                       }));
    EXPECT_GE(test::MTime(support + "/A.TXT").tv_sec, started);
    EXPECT_GE(test::MTime(support + "/x.hlp").tv_sec, started);
}

TEST(ArchiveUnpack, AFolderInTheWayRefusesTheWholeArchive)
{
    test::TempFolder root;
    const std::string support = root / "support";
    // A folder whose name differs from the entry help.chm only by case still blocks it, and a.exe,
    // which comes before it, must not arrive either.
    std::filesystem::create_directories(support + "/Help.chm");
    const std::string zip = support + "/u.zip";
    ASSERT_TRUE(test::MakeZip(zip, {{"a.exe", "a"}, {"help.chm", "h"}}));
    const auto before = test::FileTree(root.path());
    EXPECT_EQ(UnpackArchive(zip, support), UnpackResult::WriteFailed);
    EXPECT_EQ(test::FileTree(root.path()), before);
}

TEST(ArchiveUnpack, ANameTheFolderCannotHoldRefusesTheWholeArchive)
{
    // Every other entry is fine and comes first: none of them may arrive.
    test::TempFolder root;
    const std::string support = root / "support";
    test::PutFile(support + "/a.txt", "old a");
    const std::string zip = support + "/u.zip";
    // A 256-character stem plus .txt is longer than common file systems allow for one name (255
    // bytes).
    ASSERT_TRUE(test::MakeZip(zip, {{"a.txt", "new a"}, {"b.txt", "b"}, {std::string(256, 'n') + ".txt", "long"}}));
    const auto before = test::FileTree(root.path());
    EXPECT_EQ(UnpackArchive(zip, support), UnpackResult::UnusableName);
    EXPECT_EQ(test::FileTree(root.path()), before);
}

TEST(ArchiveUnpack, AMoveThatFailsUndoesTheMovesBeforeIt)
{
    // The third file's place is taken by a folder a moment before its move:
    // the two files moved before it go, and the one they replaced is back.
    test::TempFolder root;
    const std::string support = root / "support";
    test::PutFile(support + "/A.TXT", "old a", test::UtcSeconds(2001, 1, 1));
    test::PutFile(support + "/keep.txt", "kept");
    const std::string zip = support + "/u.zip";
    ASSERT_TRUE(test::MakeZip(zip, {{"a.txt", "new a"}, {"b.txt", "b"}, {"c.txt", "c"}, {"d.txt", "d"}}));
    // The expectation is the starting tree plus the folder the hook creates, since the rollback
    // removes only what the unpack itself moved.
    auto expected = test::FileTree(root.path());
    expected["support/c.txt/"] = "";
    const auto oldTime = test::MTime(support + "/A.TXT");

    test::WatchedMoves moves;
    // Runs before each move; creating a folder at c.txt's destination makes that move fail after
    // a.txt and b.txt have already moved.
    moves.beforeMove = [&](const std::string&, const std::string& to) {
        if (to == support + "/c.txt")
            std::filesystem::create_directory(to);
    };
    EXPECT_EQ(UnpackArchive(zip, support, moves), UnpackResult::WriteFailed);
    EXPECT_EQ(test::FileTree(root.path()), expected);
    // The restored A.TXT keeps its old time, so the original file is put back rather than
    // rewritten.
    EXPECT_EQ(test::MTime(support + "/A.TXT").tv_sec, oldTime.tv_sec);
}

TEST(ArchiveUnpack, StaleStagingFoldersAreRemoved)
{
    test::TempFolder root;
    // Only the folder with the .vexunpack- prefix is staging; the hidden .other folder must
    // survive.
    test::PutFile(root / ".vexunpack-123/half.exe", "half");
    test::PutFile(root / ".other/keep", "k");
    RemoveStaleStaging(root.path().string());
    EXPECT_EQ(test::FileTree(root.path()), (std::map<std::string, std::string>{{".other/", ""}, {".other/keep", "k"}}));
}

} // namespace
} // namespace vex::launcher
