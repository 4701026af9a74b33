#pragma once
// A suite folder with its stored stamp, for the update check's tests.
#include "file_stamp.h"
#include "update_fixture.h"

#include <gtest/gtest.h>

namespace vex::launcher {

class UpdateCheck : public ::testing::Test {
protected:
    test::Suite suite;
    test::RecordingUi ui;

    void StoreStamp(const std::string& text)
    {
        test::PutFile(suite.base + "/Tech/vexSoft.ini", "[vexSoft]\r\nUpdate=" + text + "\r\n");
    }
    std::int64_t Stamp(const std::string& name) { return FileStamp(suite.support + "/" + name); }
};

} // namespace vex::launcher
