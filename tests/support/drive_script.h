#pragma once
// Running driver scripts from tests: the real game with no display, a script at a time.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "drive/driver.h"

namespace qm::test {

inline std::unique_ptr<drive::Driver> openDriver(const drive::DriverOptions& opts = {}) {
    std::string error;
    auto d = drive::Driver::open(opts, error);
    EXPECT_TRUE(d) << error;
    return d;
}

// Runs the script and gives what its print lines wrote; a failing line fails the test.
inline std::string runScript(drive::Driver& d, const std::string& script) {
    std::ostringstream out;
    std::string error;
    std::istringstream in(script);
    EXPECT_TRUE(d.run(in, out, error)) << error;
    return out.str();
}

}  // namespace qm::test
