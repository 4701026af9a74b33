/*
 * Checks that an ELF or PE library is whole before it is loaded. It reads the headers, records how
 * far into the file every part they describe reaches, and reports when that reaches past the
 * file's end. ImageFile gives bounded reads at offsets, Field decodes little- or big-endian
 * integers from them, and Extent keeps the farthest byte reached, flagging a sum that would pass
 * 64 bits. ModuleImageProblem picks the format from the first bytes. An empty text means nothing
 * was found wrong, and so does a file of any other kind, which is left to the system's loader.
 */
#include "module_image_check.h"

#include "utf8_path.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>

namespace vex::platform {
namespace {

using Bytes = std::string;

// The file, read by parts at given places.
class ImageFile {
public:
    // The size is the end position. A file that cannot be opened or sought has open_ false and
    // size 0, so every later Read gives nothing.
    explicit ImageFile(const std::string& path) : in_(PathFromUtf8(path), std::ios::binary)
    {
        in_.seekg(0, std::ios::end);
        const std::streamoff end = in_.tellg();
        open_ = in_.good() && end >= 0;
        size_ = open_ ? static_cast<std::uint64_t>(end) : 0;
    }

    bool Open() const { return open_; }
    std::uint64_t Size() const { return size_; }

    // The `n` bytes at `offset`; nothing when they are not all in the file.
    std::optional<Bytes> Read(std::uint64_t offset, std::uint64_t n)
    {
        // The test cannot overflow. For example, with size 100, offset 90 and n 20, the check 20 >
        // 10 refuses the read.
        if (!open_ || offset > size_ || n > size_ - offset)
            return std::nullopt;
        Bytes bytes(static_cast<std::size_t>(n), '\0');
        // Clears the end-of-file or failure flag left by the size probe or an earlier short read,
        // which would otherwise make seekg fail.
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(offset));
        in_.read(bytes.data(), static_cast<std::streamsize>(n));
        // A short read, as when the file shrank after opening, counts as bytes not in the file.
        if (in_.gcount() != static_cast<std::streamsize>(n))
            return std::nullopt;
        return bytes;
    }

private:
    std::ifstream in_;
    bool open_ = false;
    std::uint64_t size_ = 0;
};

// An unsigned field of `width` bytes at `at`.
std::uint64_t Field(const Bytes& b, std::size_t at, std::size_t width, bool bigEndian = false)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        // Example: bytes 01 02 with width 2 give 0x0201 little-endian and 0x0102 big-endian.
        const std::size_t byte = bigEndian ? at + i : at + width - 1 - i;
        value = (value << 8) | static_cast<unsigned char>(b[byte]);
    }
    return value;
}

// How far into the file the parts named so far reach.
class Extent {
public:
    void Cover(std::uint64_t offset, std::uint64_t length)
    {
        // An offset plus length beyond 2^64 lies in no file, so it is flagged rather than wrapping
        // to a small end.
        if (length > std::numeric_limits<std::uint64_t>::max() - offset)
            beyondAnyFile_ = true;
        else if (offset + length > end_)
            end_ = offset + length;
    }

    // `count` entries of `size` bytes each from `offset`.
    void CoverTable(std::uint64_t offset, std::uint64_t count, std::uint64_t size)
    {
        // The same holds for count times size. A table of zero-sized entries still extends the end
        // to its offset.
        if (size != 0 && count > std::numeric_limits<std::uint64_t>::max() / size)
            beyondAnyFile_ = true;
        else
            Cover(offset, count * size);
    }

    // Empty when every part lies in a file of `size` bytes.
    std::string Problem(std::uint64_t size) const
    {
        if (beyondAnyFile_)
            return "the file is incomplete or damaged (its headers describe parts beyond the end of any file)";
        if (end_ <= size)
            return {};
        return "the file is incomplete or damaged (" + std::to_string(size) + " bytes; its headers describe " +
               std::to_string(end_) + ")";
    }

private:
    std::uint64_t end_ = 0;
    bool beyondAnyFile_ = false;
};

std::string ElfProblem(ImageFile& file)
{
    // A file shorter than the 16-byte identification is reported with its size alone.
    const std::optional<Bytes> ident = file.Read(0, 16);
    if (!ident)
        return "the file is incomplete or damaged (" + std::to_string(file.Size()) + " bytes)";
    // Identification bytes 4 and 5 hold the class (1 for 32-bit, 2 for 64-bit) and the data
    // encoding (1 for little-endian, 2 for big-endian).
    const int elfClass = (*ident)[4], data = (*ident)[5];
    // Another kind of ELF file is the loader's to refuse, before it maps it.
    if ((elfClass != 1 && elfClass != 2) || (data != 1 && data != 2))
        return {};
    const bool wide = elfClass == 2, big = data == 2;
    // These are the sizes of the ELF header, of one program header entry and of one section header
    // entry, for the 32-bit and 64-bit classes.
    const std::uint64_t headerSize = wide ? 64 : 52, programEntry = wide ? 56 : 32, sectionEntry = wide ? 64 : 40;
    const auto field = [big](const Bytes& b, std::size_t at, std::size_t width) { return Field(b, at, width, big); };

    Extent extent;
    extent.Cover(0, headerSize);
    const std::optional<Bytes> header = file.Read(0, headerSize);
    if (!header)
        return extent.Problem(file.Size());
    // The table offsets, entry sizes and counts are read from their fixed places in the 32-bit or
    // 64-bit header layout.
    const std::uint64_t programOffset = wide ? field(*header, 32, 8) : field(*header, 28, 4);
    const std::uint64_t sectionOffset = wide ? field(*header, 40, 8) : field(*header, 32, 4);
    const std::uint64_t programSize = field(*header, wide ? 54 : 42, 2);
    std::uint64_t programCount = field(*header, wide ? 56 : 44, 2);
    const std::uint64_t sectionSize = field(*header, wide ? 58 : 46, 2);
    std::uint64_t sectionCount = field(*header, wide ? 60 : 48, 2);
    // A loader refuses program headers of another size before it maps anything.
    if (programCount != 0 && programSize != programEntry)
        return {};

    // The first section header holds the counts that do not fit the header.
    const bool sectionsKnown = sectionOffset != 0 && sectionSize == sectionEntry;
    // Example: a section count of 0 in the header is replaced by the size field of the first
    // section header. A program count of 0xFFFF is replaced by that entry's info field.
    if (sectionsKnown) {
        extent.Cover(sectionOffset, sectionEntry);
        const std::optional<Bytes> first = file.Read(sectionOffset, sectionEntry);
        if (!first)
            return extent.Problem(file.Size());
        if (sectionCount == 0)
            sectionCount = wide ? field(*first, 32, 8) : field(*first, 20, 4);
        if (programCount == 0xFFFF)
            programCount = field(*first, wide ? 44 : 28, 4);
    }
    // Both tables must fit inside the file before their entries are read, so a shortfall is
    // reported at this point.
    extent.CoverTable(programOffset, programCount, programEntry);
    // A section offset of 0 means there is no section table, so nothing is covered for it.
    if (sectionOffset != 0)
        extent.CoverTable(sectionOffset, sectionCount, sectionSize);
    if (std::string problem = extent.Problem(file.Size()); !problem.empty())
        return problem;

    // Every part that the headers place in the file.
    const std::optional<Bytes> programs = file.Read(programOffset, programCount * programEntry);
    // The table already fits, so the product above did not overflow. Each entry covers its file
    // offset and its size in the file.
    for (std::uint64_t i = 0; programs && i < programCount; ++i) {
        const std::size_t at = static_cast<std::size_t>(i * programEntry);
        if (wide)
            extent.Cover(field(*programs, at + 8, 8), field(*programs, at + 32, 8));
        else
            extent.Cover(field(*programs, at + 4, 4), field(*programs, at + 16, 4));
    }
    if (sectionsKnown) {
        constexpr std::uint64_t kNoBits = 8; // occupies no space in the file
        const std::optional<Bytes> sections = file.Read(sectionOffset, sectionCount * sectionEntry);
        // Entry 0 is the reserved null section, whose fields hold only the extended counts, so it
        // is skipped.
        for (std::uint64_t i = 1; sections && i < sectionCount; ++i) {
            const std::size_t at = static_cast<std::size_t>(i * sectionEntry);
            if (field(*sections, at + 4, 4) == kNoBits)
                continue;
            // Covers each section's file offset and size, at +24 and +32 for 64-bit or +16 and +20
            // for 32-bit.
            if (wide)
                extent.Cover(field(*sections, at + 24, 8), field(*sections, at + 32, 8));
            else
                extent.Cover(field(*sections, at + 16, 4), field(*sections, at + 20, 4));
        }
    }
    return extent.Problem(file.Size());
}

std::string PeProblem(ImageFile& file)
{
    Extent extent;
    extent.Cover(0, 64);
    // The 64-byte DOS header must be present, because its field at 0x3C gives where the PE header
    // starts.
    const std::optional<Bytes> dos = file.Read(0, 64);
    if (!dos)
        return extent.Problem(file.Size());
    const std::uint64_t peOffset = Field(*dos, 0x3C, 4);
    // These 24 bytes are the 4-byte signature followed by the 20-byte COFF file header.
    extent.Cover(peOffset, 24);
    const std::optional<Bytes> pe = file.Read(peOffset, 24);
    if (!pe)
        return extent.Problem(file.Size());
    // No PE signature: a program of another kind, the loader's to refuse.
    if (pe->compare(0, 4, std::string("PE\0\0", 4)) != 0)
        return {};
    // The COFF fields sit 4 bytes after their header offsets because the signature comes first.
    const std::uint64_t sectionCount = Field(*pe, 6, 2);
    const std::uint64_t symbolTable = Field(*pe, 12, 4), symbolCount = Field(*pe, 16, 4);
    const std::uint64_t optionalSize = Field(*pe, 20, 2);
    const std::uint64_t optionalOffset = peOffset + 24, sectionTable = optionalOffset + optionalSize;
    extent.Cover(optionalOffset, optionalSize);
    // Each section table entry is 40 bytes.
    extent.CoverTable(sectionTable, sectionCount, 40);
    if (std::string problem = extent.Problem(file.Size()); !problem.empty())
        return problem;

    const std::optional<Bytes> optional = file.Read(optionalOffset, optionalSize);
    // SizeOfHeaders sits at optional-header offset 60 in both PE32 and PE32+, and it is counted
    // from the start of the file.
    if (optional && optionalSize >= 64)
        extent.Cover(0, Field(*optional, 60, 4)); // SizeOfHeaders
    // The certificate table's place is a file offset, unlike the other
    // data directories' places.
    if (optional && optionalSize >= 2) {
        // Magic 0x20B marks PE32+, where the directory count is at 108 rather than 92 and the
        // directories start at 112 rather than 96.
        const bool plus = Field(*optional, 0, 2) == 0x20B;
        const std::size_t countAt = plus ? 108 : 92, directories = plus ? 112 : 96;
        constexpr std::size_t kCertificates = 4;
        // The certificate table is directory 4. It is used only when the count lists at least five
        // directories and the optional header is long enough to hold it.
        if (optionalSize >= countAt + 4 && Field(*optional, countAt, 4) > kCertificates &&
            optionalSize >= directories + (kCertificates + 1) * 8)
            extent.Cover(Field(*optional, directories + kCertificates * 8, 4),
                         Field(*optional, directories + kCertificates * 8 + 4, 4));
    }
    const std::optional<Bytes> sections = file.Read(sectionTable, sectionCount * 40);
    for (std::uint64_t i = 0; sections && i < sectionCount; ++i) {
        const std::size_t at = static_cast<std::size_t>(i * 40);
        // SizeOfRawData is at +16 and PointerToRawData at +20. A section with no raw data takes no
        // space in the file.
        const std::uint64_t rawSize = Field(*sections, at + 16, 4);
        if (rawSize != 0)
            extent.Cover(Field(*sections, at + 20, 4), rawSize);
    }
    // The symbol table of a program that was not stripped, and the string
    // table that follows it with its size in front.
    if (symbolTable != 0) {
        // Symbols are 18 bytes each, and the string table starts right after them. Example: a
        // symbol table at 1000 with 10 symbols puts the strings at 1180.
        const std::uint64_t strings = symbolTable + symbolCount * 18;
        extent.Cover(strings, 4);
        // When the size cannot be read, the 4 bytes covered above already report the shortfall.
        if (const std::optional<Bytes> size = file.Read(strings, 4))
            extent.Cover(strings, Field(*size, 0, 4));
    }
    return extent.Problem(file.Size());
}

} // namespace

std::string ModuleImageProblem(const std::string& path)
{
    ImageFile file(path);
    // A file that cannot be opened or has fewer than 4 bytes is left to the loader.
    const std::optional<Bytes> magic = file.Read(0, 4);
    if (!magic)
        return {};
    if (magic->compare(0, 4, "\x7f" "ELF") == 0)
        return ElfProblem(file);
    // Only "MZ" is compared here, and PeProblem then checks the PE signature itself.
    if (magic->compare(0, 2, "MZ") == 0)
        return PeProblem(file);
    return {};
}

} // namespace vex::platform
