#pragma once
// Sound on SDL2_mixer: music streamed one track at a time, effects as chunks loaded on first use. Without a
// sound device everything still answers, silently.

#include <map>
#include <memory>
#include <string>

#include "runtime/services.h"

namespace qm::platform {

class MixerSound : public rt::SoundSystem {
  public:
    // `open` false keeps the device closed. `sounds` maps each sound symbol to its file.
    MixerSound(bool open, std::map<std::string, std::string> sounds);
    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    bool silent() const;
    void setSounds(std::map<std::string, std::string> sounds);
    const std::map<std::string, std::string>& sounds() const;

    bool has(const std::string& symbol) const override;
    rt::SoundHandle play(const std::string& symbol, int plays, Kind kind) override;
    void stop(rt::SoundHandle h) override;
    void setVolume(rt::SoundHandle h, double volume) override;
    bool playing(rt::SoundHandle h) const override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The rendered sounds in a folder: each `<symbol>.ogg` under its symbol.
std::map<std::string, std::string> soundsIn(const std::string& folder);

}  // namespace qm::platform
