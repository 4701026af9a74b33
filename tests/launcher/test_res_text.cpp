/*
 * Checks the text table lookup by number and offset, and by named identifier. Offset 20000 holds
 * the English entries; any other offset, or a number without an entry, returns a marker " [LL n ?]
 * " built from the requested number, with negative numbers and the largest int included. The named
 * form must give the same strings as the numeric one and still honour an explicit offset.
 */
#include "res_text.h"

#include <gtest/gtest.h>

namespace {

using vex::launcher::ResText;
using vex::launcher::TextId;

TEST(ResText, EnglishEntriesAndFallback)
{
    const std::string locked = "The update cannot be completed, because the application is locked by another user ! "
                               "Make sure to close all VEX software applications and try again.";
    // Texts are compared byte for byte, so the leading space in several entries and the two spaces
    // after "File :" belong to the stored strings.
    const struct {
        int number;
        int offset;
        std::string text;
    } cases[] = {
        {1008, 20000, " Registering File Date"},
        {1009, 20000, " Determine File $\\Path"},
        {1013, 20000, " Copying Database to LastVersion"},
        {1018, 20000, "The following error occured during installation : "},
        {1019, 20000, "File :  "},
        {1046, 20000, "Cannot find parameter in "},
        {1081, 20000, locked},
        {1082, 20000, locked},
        {1083, 20000, "Close all VEX software applications and try again."},
        {1100, 20000, " Error"},
        {1126, 20000, "The zip archive cannot be extracted !"},
        // Only the English texts are carried: Dutch and French lookups fall back.
        {1046, 0, " [LL 1046 ?] "},
        {1046, 10000, " [LL 1046 ?] "},
        {1010, 20000, " [LL 1010 ?] "},
        {0, 20000, " [LL 0 ?] "},
        {-20000, 20000, " [LL -20000 ?] "},
        {2147483647, 20000, " [LL 2147483647 ?] "},
    };
    // The number and offset go into the failure output, since every case runs in this one loop and
    // a failure would otherwise show only the loop's line.
    for (const auto& c : cases)
        EXPECT_EQ(ResText(c.number, c.offset), c.text) << c.number << " at " << c.offset;
}

// Each name stands for the number whose text its callers mean.
TEST(ResText, NamedIdsGiveTheirTexts)
{
    const struct {
        TextId id;
        const char* text;
    } cases[] = {
        {TextId::RegisteringFileDate, " Registering File Date"},
        {TextId::DeterminePath, " Determine File $\\Path"},
        {TextId::UnlockAttributes, " Unlock File Attributes"},
        {TextId::RemovingFromRegister, " Removing DLL/OCX from register"},
        {TextId::CopyingDatabase, " Copying Database to LastVersion"},
        {TextId::InstallError, "The following error occured during installation : "},
        {TextId::FileCaption, "File :  "},
        {TextId::ActionCaption, "Action :  "},
        {TextId::ExtractingArchive, "Extracting zip archive"},
        {TextId::DeletingArchive, "Deleting zip archive"},
        {TextId::CannotFindParameter, "Cannot find parameter in "},
        {TextId::CloseApplications, "Close all VEX software applications and try again."},
        {TextId::ErrorTitle, " Error"},
        {TextId::ArchiveCannotBeExtracted, "The zip archive cannot be extracted !"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResText(c.id), c.text) << static_cast<int>(c.id);
    // Numbers 1081 and 1082 carry the same locked text, as the first test shows, so these lines
    // tie each name to a locked entry through the numeric lookup.
    EXPECT_EQ(ResText(TextId::ProgramLocked), ResText(1082));
    EXPECT_EQ(ResText(TextId::ApplicationLocked), ResText(1081));
    // ExtractingArchive stands for 1036, so at offset 0 the fallback marker shows that number.
    EXPECT_EQ(ResText(TextId::ExtractingArchive, 0), " [LL 1036 ?] ");
}

} // namespace
