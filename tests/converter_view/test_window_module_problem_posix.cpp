// The real window module, loaded as the program loads it, tells why the
// window does not open in a message box: when the program asks it to, and
// when a program of another build hands it what it cannot read.
#include "dialog_responder.h"
#include "loadable_module.h"
#include "window_entry.h"
#include "window_harness.h"

#include <QMessageBox>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace vex::test {
namespace {

struct ShownBox {
    int shown = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title, text;
};

// Answers the boxes the module shows, noting the last.
DialogResponder BoxReader(ShownBox& box)
{
    return DialogResponder([&box](QWidget* w) {
        auto* message = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(message, nullptr);
        ++box.shown;
        box.icon = message->icon();
        box.title = message->windowTitle();
        box.text = message->text();
        message->accept();
    });
}

// What `run` wrote to standard error (the descriptor, as the module writes).
template <typename Run>
std::string StandardErrorOf(Run run)
{
    std::fflush(stderr);
    char name[] = "/tmp/vex-stderr-XXXXXX";
    const int file = ::mkstemp(name);
    const int saved = ::dup(2);
    ::dup2(file, 2);
    run();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    ::close(file);
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ::unlink(name);
    return text.str();
}

TEST(WindowModuleProblem, ShownInAMessageBoxAndOnStandardError)
{
    TestApplication();
    const platform::ModuleFunction entry = platform::LoadModuleFunction(VEX_WINDOW_MODULE_FILE, kWindowEntryName);
    ASSERT_NE(entry.address, nullptr) << entry.error;
    const auto show =
        reinterpret_cast<VexShowStartProblem>(platform::ModuleExport(VEX_WINDOW_MODULE_FILE, kShowStartProblemName));
    const auto version =
        reinterpret_cast<VexWindowVersion>(platform::ModuleExport(VEX_WINDOW_MODULE_FILE, kWindowVersionName));
    ASSERT_NE(show, nullptr);
    ASSERT_NE(version, nullptr);
    EXPECT_STREQ(version(), VEX_VERSION);

    ShownBox box;
    {
        const DialogResponder responder = BoxReader(box);
        show("the window module /x belongs to vexAEROMATE 0.9.0");
    }
    EXPECT_EQ(box.shown, 1);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.title, QStringLiteral("vexAEROMATE"));
    EXPECT_EQ(box.text, QStringLiteral("the window module /x belongs to vexAEROMATE 0.9.0"));

    // A program of another build: its start record is not read.
    const VexWindowStart other{kVexWindowStartVersion + 1, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    int status = 0;
    box = {};
    const std::string err = StandardErrorOf([&] {
        const DialogResponder responder = BoxReader(box);
        status = reinterpret_cast<VexRunWindow>(entry.address)(&other);
    });
    const std::string problem =
        "the window module belongs to another build of vexAEROMATE than the program that started it";
    EXPECT_EQ(status, 1);
    // The offscreen platform may add notes of its own after it.
    EXPECT_EQ(err.rfind("vexAEROMATE: " + problem + "\n", 0), 0u) << err;
    EXPECT_EQ(box.shown, 1);
    EXPECT_EQ(box.text, QString::fromStdString(problem));
}

} // namespace
} // namespace vex::test
