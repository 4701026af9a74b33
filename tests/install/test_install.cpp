// The suite as `cmake --install` lays it out under a prefix: every file of
// the desktop integration, the validators' verdicts on them, and the
// installed converter keeping its settings in the user's folder.
#include "../support/loopback_http_server.h"
#include "../support/program_run.h"
#include "../support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;
using vex::test::HttpReply;
using vex::test::LoopbackHttpServer;
using vex::test::ProgramResult;
using vex::test::ProgramRun;
using vex::test::ReadBytes;
using vex::test::RunProgram;
using vex::test::TempFolder;
using vex::test::WriteBytes;

namespace {

// The desktop entry, metainfo and icon names are all built from this one id, so the names they
// give each other (Icon=, launchable) stay in step.
const std::string kId = VEX_APP_ID;
const std::string kDesktopFile = "share/applications/" + kId + ".desktop";
const std::string kMetainfoFile = "share/metainfo/" + kId + ".metainfo.xml";

// Installs the build once for the whole suite into a fresh prefix, before the first test, and
// drops that prefix after the last test; every test reads files under it through Installed.
class InstalledSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        prefix_ = std::make_unique<TempFolder>();
        const ProgramResult r = RunProgram(
            {VEX_CMAKE_COMMAND, {"--install", VEX_BUILD_DIR, "--prefix", prefix_->path().string()}, {}, "", ""});
        // Kept rather than asserted here, so that SetUp fails each test on its own and prints the
        // install's combined output.
        installStatus_ = r.status;
        installOutput_ = r.out + r.err;
    }
    static void TearDownTestSuite() { prefix_.reset(); }

    void SetUp() override { ASSERT_EQ(installStatus_, 0) << installOutput_; }

    static std::string Installed(const std::string& relative) { return *prefix_ / relative; }

    static std::unique_ptr<TempFolder> prefix_;
    static int installStatus_;
    static std::string installOutput_;
};

std::unique_ptr<TempFolder> InstalledSuite::prefix_;
// -1 until the install has run, so SetUp's check fails rather than passes if the install never
// ran.
int InstalledSuite::installStatus_ = -1;
std::string InstalledSuite::installOutput_;

// Width and height from a PNG's header chunk.
std::pair<unsigned, unsigned> PngSize(const std::string& bytes)
{
    // A PNG starts with an 8-byte signature, then the first chunk's 4-byte length and its type
    // "IHDR" at bytes 12 to 15, then width at 16 and height at 20. Anything shorter than 24 bytes
    // or otherwise laid out, including the empty text of a missing file, gives {0, 0}, which never
    // equals an expected size.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    // Reads four bytes as one big-endian number: 00 00 01 00 gives 256.
    auto word = [&](std::size_t at) {
        unsigned v = 0;
        for (std::size_t i = at; i < at + 4; ++i)
            v = (v << 8) | static_cast<unsigned char>(bytes[i]);
        return v;
    };
    return {word(16), word(20)};
}

TEST_F(InstalledSuite, HoldsEveryFileInItsPlace)
{
    for (const char* program : {"bin/vexAEROMATE", "bin/vexFLIGHTBOOK"}) {
        SCOPED_TRACE(program);
        // X_OK: the file exists and this process may execute it.
        EXPECT_EQ(::access(Installed(program).c_str(), X_OK), 0);
    }
    // The converter's window, loaded when a window opens, from the library folder.
    EXPECT_TRUE(fs::is_regular_file(Installed(VEX_WINDOW_MODULE_INSTALLED))) << VEX_WINDOW_MODULE_INSTALLED;
    // Only the module's file name is looked up under bin, so a second copy beside the programs
    // fails the test.
    EXPECT_FALSE(fs::exists(Installed("bin/" + fs::path(VEX_WINDOW_MODULE_INSTALLED).filename().string())));
    // Nothing for the settings beside the programs: /usr/bin is no user's.
    EXPECT_FALSE(fs::exists(Installed("bin/Tech")));
    EXPECT_EQ(ReadBytes(Installed("share/vexAEROMATE/vexAEROMATE.ini")),
              ReadBytes(VEX_SOURCE_DIR "/converter/app/Tech/vexAEROMATE.ini"));

    const std::string svg = ReadBytes(VEX_SOURCE_DIR "/converter/ui/view/artwork/app.svg");
    ASSERT_FALSE(svg.empty());
    EXPECT_EQ(ReadBytes(Installed("share/icons/hicolor/scalable/apps/" + kId + ".svg")), svg);
    // For 48 this reads share/icons/hicolor/48x48/apps/<id>.png and expects its header to say 48
    // by 48.
    for (unsigned size : {48u, 64u, 128u, 256u}) {
        const std::string s = std::to_string(size);
        SCOPED_TRACE(s);
        EXPECT_EQ(PngSize(ReadBytes(Installed("share/icons/hicolor/" + s + "x" + s + "/apps/" + kId + ".png"))),
                  std::make_pair(size, size));
    }

    const std::string desktop = ReadBytes(Installed(kDesktopFile));
    // The leading newline ties each key to the start of a line, and the trailing one makes the
    // value whole. Comment= and Keywords= only need to be present, with any value.
    for (const std::string& line : std::vector<std::string>
         {"[Desktop Entry]\n", "\nType=Application\n", "\nName=vexAEROMATE\n", "\nGenericName=Flight Calculator\n",
          "\nExec=vexAEROMATE\n", "\nIcon=" + kId + "\n", "\nTerminal=false\n",
          "\nCategories=Utility;Calculator;\n", "\nComment=", "\nKeywords="}) {
        EXPECT_NE(desktop.find(line), std::string::npos) << line;
    }

    const std::string metainfo = ReadBytes(Installed(kMetainfoFile));
    // Plain substring searches, not an XML parse; the release element must carry this build's
    // version.
    for (const std::string& element : std::vector<std::string>
         {"<component type=\"desktop-application\">", "<id>" + kId + "</id>", "<name>vexAEROMATE</name>",
          "<summary>", "<description>", "<launchable type=\"desktop-id\">" + kId + ".desktop</launchable>",
          "<release version=\"" VEX_VERSION "\"", "<content_rating type=\"oars-1.1\"", "<metadata_license>",
          "<project_license>"}) {
        EXPECT_NE(metainfo.find(element), std::string::npos) << element;
    }
}

TEST_F(InstalledSuite, DesktopEntryPassesItsValidator)
{
    // An empty tool path skips the test instead of failing it.
    if (std::string(VEX_DESKTOP_FILE_VALIDATE).empty())
        GTEST_SKIP() << "desktop-file-validate is not installed (scripts/setup installs it)";
    const ProgramResult r = RunProgram({VEX_DESKTOP_FILE_VALIDATE, {Installed(kDesktopFile)}, {}, "", ""});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    // Hints are advice; errors and warnings are not.
    EXPECT_EQ((r.out + r.err).find("error:"), std::string::npos) << r.out << r.err;
    EXPECT_EQ((r.out + r.err).find("warning:"), std::string::npos) << r.out << r.err;
    // One main category, so the program shows once in a menu.
    EXPECT_EQ((r.out + r.err).find("more than one main category"), std::string::npos) << r.out << r.err;
}

TEST_F(InstalledSuite, MetainfoPassesAppStreamValidation)
{
    if (std::string(VEX_APPSTREAMCLI).empty())
        GTEST_SKIP() << "appstreamcli is not installed (scripts/setup installs it)";
    // Three runs: the file alone, the installed tree as a whole, and the file again in pedantic
    // mode.
    const ProgramResult file =
        RunProgram({VEX_APPSTREAMCLI, {"validate", "--no-net", Installed(kMetainfoFile)}, {}, "", ""});
    EXPECT_EQ(file.status, 0) << file.out << file.err;
    // The whole tree: the metadata together with the desktop entry and icon it names.
    const ProgramResult tree =
        RunProgram({VEX_APPSTREAMCLI, {"validate-tree", "--no-net", prefix_->path().string()}, {}, "", ""});
    EXPECT_EQ(tree.status, 0) << tree.out << tree.err;
    // Pedantic too: nothing left to advise (a lower-case id, for one).
    const ProgramResult pedantic = RunProgram(
        {VEX_APPSTREAMCLI, {"validate", "--pedantic", "--no-net", Installed(kMetainfoFile)}, {}, "", ""});
    EXPECT_EQ(pedantic.status, 0) << pedantic.out << pedantic.err;
    // A zero status still allows pedantic advice, so the output is also searched for lines marked
    // "P: ".
    EXPECT_EQ(pedantic.out.find("P: "), std::string::npos) << pedantic.out;
}

// The Debian package as cpack makes it from this build: lintian reports no
// error and no warning on it; it holds the copyright file, the changelog and
// a manual page for each program.
TEST(DebianPackage, LintianFindsNoErrorAndNoWarning)
{
    if (std::string(VEX_LINTIAN).empty())
        GTEST_SKIP() << "lintian is not installed (scripts/setup installs it)";
    TempFolder out;
    // cpack runs in the build folder with the build's own config and writes into a fresh temporary
    // folder; packing may take up to ten minutes.
    const ProgramResult packed = RunProgram(
        {VEX_CPACK_COMMAND, {"-G", "DEB", "--config", std::string(VEX_BUILD_DIR) + "/CPackConfig.cmake", "-B",
                             out.path().string()}, {}, "", VEX_BUILD_DIR},
        std::chrono::seconds(600));
    ASSERT_EQ(packed.status, 0) << packed.out << packed.err;
    std::string deb;
    // Any .deb in that folder is taken; deb stays empty, and the test stops, when cpack made none.
    for (const auto& entry : fs::directory_iterator(out.path()))
        if (entry.path().extension() == ".deb")
            deb = entry.path().string();
    ASSERT_FALSE(deb.empty()) << packed.out;

    // dpkg-deb lists paths with a leading "./", as the expected names are written.
    const ProgramResult listed = RunProgram({"/usr/bin/dpkg-deb", {"--contents", deb}, {}, "", ""});
    for (const char* file : {"./usr/share/doc/vex-pilot-suite/copyright", "./usr/share/doc/vex-pilot-suite/changelog.gz",
                             "./usr/share/man/man1/vexAEROMATE.1.gz", "./usr/share/man/man1/vexFLIGHTBOOK.1.gz"})
        EXPECT_NE(listed.out.find(file), std::string::npos) << file << "\n" << listed.out;

    // With --fail-on none the exit status does not depend on the findings, so the test judges the
    // tags itself; it only requires that lintian ran to its end.
    const ProgramResult lint = RunProgram({VEX_LINTIAN, {"--fail-on", "none", deb}, {}, "", ""},
                                          std::chrono::seconds(600));
    ASSERT_TRUE(lint.ended);
    std::string reported;
    std::istringstream lines(lint.out);
    // rfind at position 0 is a starts-with test: only lines tagged E: or W: are collected.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("E: ", 0) == 0 || line.rfind("W: ", 0) == 0)
            reported += line + "\n";
    EXPECT_EQ(reported, "") << lint.out << lint.err;
}

TEST_F(InstalledSuite, ConverterKeepsDownloadedRatesInTheUsersConfigFolder)
{
    // The programs' folder may not be written, as under /usr/bin.
    const std::string bin = Installed("bin");
    ::chmod(bin.c_str(), 0555);
    // The destructor gives the owner write access back when the test ends, even after a failed
    // ASSERT, so the prefix can still be removed after the last test.
    struct RestoreRights {
        std::string folder;
        ~RestoreRights() { ::chmod(folder.c_str(), 0755); }
    } restore{bin};

    TempFolder user;
    const std::string config = user / "config";
    const std::string ini = config + "/vexAEROMATE/Tech/vexAEROMATE.ini";
    // Each run gets its own config and home folders, and the offscreen platform lets the converter
    // start with no display.
    const std::map<std::string, std::optional<std::string>> env = {
        {"XDG_CONFIG_HOME", config}, {"HOME", user / "home"}, {"QT_QPA_PLATFORM", "offscreen"}};
    const std::string converter = Installed("bin/vexAEROMATE");

    // First start: the delivered settings file is copied to the user's folder.
    ProgramResult r = RunProgram({converter, {"--script", "-"}, env, "close\n", user.path().string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string delivered = ReadBytes(Installed("share/vexAEROMATE/vexAEROMATE.ini"));
    // Asserted, since the steps below edit this very file.
    ASSERT_EQ(ReadBytes(ini), delivered);

    // The user's file now points the download at a feed on this machine.
    LoopbackHttpServer server;
    server.Set("/eurofxref-daily.xml", {200, ReadBytes(VEX_TEST_DATA "/feed/eurofxref-daily.xml"), "", false});
    std::string settings = delivered;
    const std::string address = "EcbAddress=https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml";
    // Asserted so that find never yields npos for the replace below.
    ASSERT_NE(settings.find(address), std::string::npos);
    // Only the address line changes; the rest of the delivered settings are kept.
    settings.replace(settings.find(address), address.size(), "EcbAddress=" + server.Url("/eurofxref-daily.xml"));
    WriteBytes(ini, settings);

    // The currency page offers the download; the rates land in the user's file.
    r = RunProgram({converter, {"--script", "-"}, env, "yes\npage 18\nclose\n", user.path().string()});
    ASSERT_EQ(r.status, 0) << r.err;
    // The script answers "yes" to the download question; the recorded line shows the question with
    // that answer.
    EXPECT_NE(r.out.find("question | Currency | Download recent currency rates ? -> yes"), std::string::npos) << r.out;
    const std::string stored = ReadBytes(ini);
    // The loopback address still being there shows the rates were written into the edited file
    // rather than over a fresh copy of the delivered one.
    EXPECT_NE(stored.find("EcbAddress=" + server.Url("/eurofxref-daily.xml")), std::string::npos)
        << "the user's file was replaced:\n" << stored;
    // These values are expected from the test feed the loopback server hands out.
    for (const char* rate : {"AUD=1.6612", "USD=1.0876", "JPY=162.85", "RatesDate=2024-03-01"})
        EXPECT_NE(stored.find(rate), std::string::npos) << rate << "\n" << stored;

    // Nothing went beside the programs, and the delivered file is as it was.
    EXPECT_FALSE(fs::exists(bin + "/Tech"));
    // Downloading must not touch the installed copy under share.
    EXPECT_EQ(ReadBytes(Installed("share/vexAEROMATE/vexAEROMATE.ini")),
              ReadBytes(VEX_SOURCE_DIR "/converter/app/Tech/vexAEROMATE.ini"));
}

TEST_F(InstalledSuite, ConverterUsesDotConfigWhenXdgConfigHomeIsUnset)
{
    TempFolder user;
    // A null value removes XDG_CONFIG_HOME from the environment, so the settings must land under
    // HOME's .config folder.
    const ProgramResult r = RunProgram({Installed("bin/vexAEROMATE"),
                                        {"--script", "-"},
                                        {{"XDG_CONFIG_HOME", std::nullopt}, {"HOME", user / "home"}},
                                        "close\n",
                                        user.path().string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadBytes(user / "home/.config/vexAEROMATE/Tech/vexAEROMATE.ini"),
              ReadBytes(Installed("share/vexAEROMATE/vexAEROMATE.ini")));
}

} // namespace
