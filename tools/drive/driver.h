#pragma once
// Drives the real game with no display, on a clock that advances with the frames: from a script, or
// step by step from a test. The same seed, record and script always give the same output.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/session.h"

namespace qm::drive {

struct DriverOptions {
    std::uint64_t seed = 1;
    std::string saveDir;  // empty: a fresh temporary folder, removed afterwards
    bool touch = false;
    int debugLevel = 2;
    int width = 960, height = 540;
    rt::Adverts* adverts = nullptr;  // an advert service of the caller's, in place of none
};

class Driver {
  public:
    // Null with a reason when the game cannot start.
    static std::unique_ptr<Driver> open(const DriverOptions& opts, std::string& error);
    ~Driver();

    // Runs a whole script; stops at the first failure. Output of print goes to `out`.
    bool run(std::istream& script, std::ostream& out, std::string& error, const std::string& scriptName = "script");
    // One script line. False with a reason on a bad line, a failed until or a fault of the game.
    bool exec(const std::string& line, std::ostream& out, std::string& error);

    void frames(int n);
    // A value as print shows it: state fields by bare name, or PATH.x/.y/.scaleX/.scaleY/.alpha/.visible/
    // .frame/.text for clips under the game root.
    std::optional<std::string> value(const std::string& name);
    bool set(const std::string& name, const std::string& value, std::string& error);

    rt::Runtime& runtime() { return *session_->runtime; }
    app::Session& session() { return *session_; }
    rt::DisplayObject& root();

  private:
    Driver() = default;
    std::unique_ptr<app::Session> session_;
    std::filesystem::path tempDir_;
    bool touch_ = false;
    double frameMs() const;
    bool press(rt::Point p);
    std::optional<rt::Point> pointOn(const std::string& path, std::string& error);
    bool checkFaults(std::string& error);
};

}  // namespace qm::drive
