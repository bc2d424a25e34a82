#pragma once
// The game a player plays on: a driver handed to it by the test, or one of its own. A player with its own
// driver checks, when it is done, that the game never addressed what the assets lack; a handed driver is the
// test's to check, once, before it closes it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "drive/driver.h"
#include "support/drive_script.h"

namespace qm::test {

class Driven {
  public:
    explicit Driven(drive::Driver* handed = nullptr, const drive::DriverOptions& opts = {})
        : own(handed ? nullptr : openDriver(opts)), d(handed ? handed : own.get()) {}
    Driven(const Driven&) = delete;
    Driven& operator=(const Driven&) = delete;
    ~Driven() {
        if (!own)
            return;
        for (const std::string& f : own->runtime().faults())
            ADD_FAILURE() << "the game addressed what the assets lack: " << f;
    }

    std::unique_ptr<drive::Driver> own;
    drive::Driver* d;
};

inline drive::DriverOptions seeded(std::uint64_t seed) {
    drive::DriverOptions o;
    o.seed = seed;
    return o;
}

}  // namespace qm::test
