#pragma once
// The save record: a text file of `key=number` lines in the user's data folder, written whole to a temporary
// file, synced and renamed over the old one, so a crash leaves either the old record or the new.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "runtime/services.h"

namespace qm::platform {

class FileStore : public rt::Store {
  public:
    // `folder` empty: the user's data folder for the game, made on first use.
    explicit FileStore(std::filesystem::path folder = {});

    bool open(const std::string& name) override;
    std::optional<double> get(const std::string& key) const override;
    void set(const std::string& key, double value) override;
    void erase(const std::string& key) override;
    bool flush() override;

    // Whether the record read by open had damage (lines that did not parse); it is kept aside at the next flush.
    bool damaged() const { return damagedBytes_.has_value(); }
    const std::filesystem::path& file() const { return file_; }
    const std::string& lastError() const { return error_; }

    // A record name is a plain file name: no folders, not hidden.
    static bool validName(const std::string& name);
    static bool validKey(const std::string& key);

  private:
    std::filesystem::path folder_, file_;
    std::map<std::string, double> values_;
    bool open_ = false;
    std::optional<std::string> damagedBytes_;
    std::string error_;

    bool keepAside();
};

// Writes `bytes` as `file` through a temporary file in the same folder: write, sync, rename, sync the folder.
// False, with the reason, if any step fails; the old file is then whole.
bool writeFileDurably(const std::filesystem::path& file, const std::string& bytes, std::string& error);

}  // namespace qm::platform
