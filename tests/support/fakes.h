/*
 * Records in plain public fields what is asked of sound, storage and the host, so a test can read
 * the calls back or set the state beforehand. Nothing is played, written to disk or closed. The
 * sound log only grows, while the store keeps two maps, and values pass between them only on open
 * and flush.
 */
#pragma once
// Small stand-ins for the platform's services, which record what the game asked of them.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/services.h"

namespace qm::test {

class FakeSound : public rt::SoundSystem {
  public:
    struct Play {
        std::string symbol;
        int plays;
        Kind kind;
        rt::SoundHandle handle;
        bool stopped = false;
        double volume = 1;
    };
    std::vector<Play> played;
    bool has(const std::string&) const override { return true; }
    rt::SoundHandle play(const std::string& symbol, int plays, Kind kind) override {
        // The size is read before the entry goes in, so handles run 1, 2, 3 and 0 is never given
        // out.
        played.push_back({symbol, plays, kind, static_cast<rt::SoundHandle>(played.size() + 1)});
        return played.back().handle;
    }
    void stop(rt::SoundHandle h) override {
        if (auto* p = find(h))
            p->stopped = true;
    }
    void setVolume(rt::SoundHandle h, double v) override {
        if (auto* p = find(h))
            p->volume = v;
    }
    bool playing(rt::SoundHandle h) const override {
        for (auto& p : played) {
            // A sound counts as playing until it is stopped, whatever its play count; none runs
            // out by itself.
            if (p.handle == h)
                return !p.stopped;
        }
        return false;
    }
    // The pointer goes into the vector, so a later play may leave it dangling.
    Play* find(rt::SoundHandle h) {
        for (auto& p : played) {
            if (p.handle == h)
                return &p;
        }
        return nullptr;
    }
    // Needs at least one play before it.
    const Play& last() const { return played.back(); }
};

class FakeStore : public rt::Store {
  public:
    std::map<std::string, double> memory, durable;
    bool flushWorks = true;
    int flushes = 0;
    bool open(const std::string&) override {
        // Reopening drops whatever was not flushed: set a key to 5, open again without a flush,
        // and its old durable value or absence is back.
        memory = durable;
        return true;
    }
    std::optional<double> get(const std::string& key) const override {
        auto it = memory.find(key);
        if (it == memory.end())
            return std::nullopt;
        return it->second;
    }
    void set(const std::string& key, double v) override { memory[key] = v; }
    void erase(const std::string& key) override { memory.erase(key); }
    bool flush() override {
        ++flushes;
        // A failed flush is still counted but leaves the durable map as it was.
        if (flushWorks)
            durable = memory;
        return flushWorks;
    }
};

class FakeHost : public rt::Host {
  public:
    int fps = 30;
    rt::Quality q = rt::Quality::medium;
    bool full = false, quitted = false;
    void setFrameRate(int f) override { fps = f; }
    int frameRate() const override { return fps; }
    void setQuality(rt::Quality x) override { q = x; }
    rt::Quality quality() const override { return q; }
    void setFullScreen(bool on) override { full = on; }
    bool fullScreen() const override { return full; }
    void quit() override { quitted = true; }
};

}  // namespace qm::test
