// The QApplication of the test run. It must go before the program's exit
// handlers run, so a test environment owns it rather than a static.
#include "window_harness.h"

#include <gtest/gtest.h>

namespace vex::test {
namespace {

int argc = 1;
char name[] = "test_converter_view";
char* argv[] = {name, nullptr};
QApplication* application = nullptr;

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (!std::getenv("QT_QPA_PLATFORM"))
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
        application = new QApplication(argc, argv);
        MapArialToMetricTwin();
    }
    void TearDown() override
    {
        delete application;
        application = nullptr;
    }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace

QApplication& TestApplication()
{
    return *application;
}

} // namespace vex::test
