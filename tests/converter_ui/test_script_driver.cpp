// The headless contract of --script: bad lines, queues, escapes, the end.
#include "script_driver.h"

#include "page_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <ios>
#include <istream>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <system_error>

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

Outcome RunText(const std::string& text)
{
    std::istringstream in(text);
    std::ostringstream out, err;
    const int status = vex::RunScript(in, out, err, {".", ","}, ".");
    return {status, out.str(), err.str()};
}

TEST(ScriptDriver, BadLinesStopWithStatusTwoAfterEarlierLinesRan)
{
    // Each bad line with the reason the message gives; the ranges are the
    // command table's, the pages' from the catalogue.
    const std::string pages = "1-" + std::to_string(vex::kPageCount);
    const std::string pastLastPage = "page " + std::to_string(vex::kPageCount + 1);
    const std::pair<std::string, std::string> bad[] = {
        {pastLastPage, "number out of range " + pages}, {"page 0", "number out of range " + pages},
        {"page 0019", "number out of range " + pages}, {"page 99999999999", "number out of range " + pages},
        {"page", "number " + pages + " missing"}, {"page x", "not a number " + pages},
        {"page 1 2", "not a number " + pages}, {"page 1 ", "trailing blank"}, {"menu  ", "trailing blank"},
        {"fkey 13", "number out of range 1-12"}, {"fkey 0", "number out of range 1-12"},
        {"row 9", "number out of range 1-8"}, {"row 0", "number out of range 1-8"},
        {"op 0", "number out of range 1-5"}, {"op 6", "number out of range 1-5"},
        {"mem 3", "number out of range 0-2"}, {"frobnicate", "unknown word"}, {"Show", "unknown word"},
        {"enter now", "no argument expected"}};
    for (const auto& [line, why] : bad) {
        const Outcome r = RunText("page 1\nclear\ntype 5\nrow 1\n" + line + "\nbeep-never\n");
        EXPECT_EQ(r.status, 2) << line;
        EXPECT_EQ(r.err, "vexAEROMATE: line 5: bad line (" + why + "): " + line + "\n");
        // The lines before the bad one have run: row 1 was rendered silently,
        // so nothing else printed.
        EXPECT_EQ(r.out, "") << line;
    }
}

TEST(ScriptDriver, BadLineMessageEchoesTheLineEscaped)
{
    struct Case {
        std::string line, echoed;
    };
    const Case cases[] = {
        {"frobnicate", "frobnicate"},
        {"page 1\x1b[2J\a", "page 1\\x1b[2J\\x07"}, // ESC and BEL never reach the terminal
        {"row \\9", "row \\\\9"},
        {"copy\r\r", "copy\\r"},                       // the line end's CR is no part of the line
    };
    for (const Case& c : cases) {
        const Outcome r = RunText("page 1\n" + c.line + "\n");
        EXPECT_EQ(r.status, 2) << c.echoed;
        EXPECT_EQ(r.err.substr(0, 31), "vexAEROMATE: line 2: bad line (");
        EXPECT_EQ(r.err.substr(r.err.find("): ") + 3), c.echoed + "\n");
    }
}

TEST(ScriptDriver, CommentsBlankLinesAndCarriageReturnsAreSkipped)
{
    const Outcome r = RunText("# a comment\r\n\r\n\n  \t\npage 1\r\ntype 1\r\nrow 1\r\nmenu\r\nescape\r\nshow\r\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "end\n"); // Escape on the menu ends the run; show is not reached
}

TEST(ScriptDriver, LineBeyondSixtyFourKibIsABadLine)
{
    const std::string longest = "#" + std::string(64 * 1024 - 1, 'x'); // a comment of exactly 64 KiB
    const Outcome fits = RunText("page 1\n" + longest + "\r\nshow\n");
    EXPECT_EQ(fits.status, 0) << fits.err;
    EXPECT_NE(fits.out.find("end\n"), std::string::npos);

    for (const char* end : {"\n", "\r\n", ""}) {
        const Outcome r = RunText("page 1\n" + longest + "x" + end + "show\n");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "vexAEROMATE: line 2: bad line (longer than 65536 bytes)\n");
        EXPECT_EQ(r.out, "");
    }
}

// A script source that yields `head`, then either endless bytes of one
// line (counting how many were taken) or a read error of the system.
class ScriptSource : public std::streambuf {
public:
    enum class After { EndlessLine, ReadError };
    ScriptSource(std::string head, After after) : head_(std::move(head)), after_(after)
    {
        setg(head_.data(), head_.data(), head_.data() + head_.size());
    }
    size_t taken = 0; // bytes handed out after the head

protected:
    int_type underflow() override
    {
        if (after_ == After::ReadError)
            throw std::ios_base::failure("read error", std::error_code(EIO, std::generic_category()));
        // Stop somewhere far beyond any sane line, so a reader without a
        // bound ends as well, only late.
        if (taken >= 64u << 20)
            return traits_type::eof();
        taken += sizeof(chunk_);
        std::fill(std::begin(chunk_), std::end(chunk_), 'x');
        setg(chunk_, chunk_, chunk_ + sizeof(chunk_));
        return traits_type::to_int_type(chunk_[0]);
    }

private:
    std::string head_;
    After after_;
    char chunk_[4096];
};

TEST(ScriptDriver, EndlessLineIsReadOnlyUpToTheLimit)
{
    ScriptSource source("page 1\n", ScriptSource::After::EndlessLine);
    std::istream in(&source);
    std::ostringstream out, err;
    EXPECT_EQ(vex::RunScript(in, out, err, {".", ","}, "."), 2);
    EXPECT_EQ(err.str(), "vexAEROMATE: line 2: bad line (longer than 65536 bytes)\n");
    EXPECT_LE(source.taken, 64u * 1024 + 2 * 4096);
}

TEST(ScriptDriver, ReadErrorEndsWithStatusTwoAndTheReason)
{
    ScriptSource source("page 1\ntype 5\n", ScriptSource::After::ReadError);
    std::istream in(&source);
    std::ostringstream out, err;
    EXPECT_EQ(vex::RunScript(in, out, err, {".", ","}, "."), 2);
    EXPECT_EQ(err.str(), "vexAEROMATE: line 3: cannot read the script: Input/output error\n");
    EXPECT_EQ(out.str(), ""); // the lines read have run; no end line
}

TEST(ScriptDriver, CloseEndsTheRun)
{
    const Outcome r = RunText("page 1\nclose\npage 19\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "end\n");
}

TEST(ScriptDriver, DialogLinesEscapeTextAndAnswerFromQueues)
{
    std::ostringstream out;
    vex::ScriptDialogs d(out);
    d.Message(vex::MsgIcon::Exclamation, "T", "a\rb\nc\\d");
    d.inputs.emplace_back("EUR");
    d.inputs.emplace_back(std::nullopt);
    d.inputs.emplace_back("");
    EXPECT_EQ(d.Input("Title", "Prompt", ""), std::optional<std::string>("EUR"));
    EXPECT_EQ(d.Input("Title", "Prompt", ""), std::nullopt);
    EXPECT_EQ(d.Input("Title", "Prompt", ""), std::optional<std::string>(""));
    EXPECT_EQ(d.Input("Title", "Prompt", "x"), std::nullopt); // nothing queued: cancelled
    d.answers.push_back(true);
    EXPECT_TRUE(d.Question("Q", "sure?"));
    EXPECT_FALSE(d.Question("Q", "again?")); // nothing queued: No
    d.Beep();
    EXPECT_EQ(out.str(),
              "message exclamation | T | a\\rb\\nc\\\\d\n"
              "input | Title | Prompt -> EUR\n"
              "input | Title | Prompt -> (cancel)\n"
              "input | Title | Prompt -> \n"
              "input | Title | Prompt -> (cancel)\n"
              "question | Q | sure? -> yes\n"
              "question | Q | again? -> no\n"
              "beep\n");
}

TEST(ScriptDriver, EqualRegionalSymbolsWarnOnceAtStart)
{
    std::istringstream in("show\n");
    std::ostringstream out, err;
    vex::RunScript(in, out, err, {".", "."}, ".");
    const std::string first = out.str().substr(0, out.str().find('\n'));
    EXPECT_EQ(first,
              "message information | Format Numbers | The 'decimal symbol' and the 'digit grouping symbol'  on this "
              "computer are set-up the same.\\r\\r(e.g. standard atmosphere is displayed as 1.013.25)\\r\\rThis "
              "causes calculations to be incorrectly displayed.  We recommended you to change your settings into  "
              "1,013.25  or  1.013,25\\r\\rYou can modify your settings via the Windows - Control Panel - Regional "
              "and Language Settings - Numbers tab.");
}

} // namespace
