#pragma once
// An advert service for tests: it records what the game asks of it, and the test decides what happens.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "runtime/services.h"

namespace qm::test {

class FakeAdverts : public rt::Adverts {
  public:
    using Event = rt::Adverts::Event;

    bool isSupported = true;          // what supported() answers
    std::vector<std::string> calls;   // "initialize", "create <unit>", "load <n>", "show <n>", in order
    std::vector<Event> onInitialize;  // events queued when the game calls each operation
    std::vector<Event> onLoad;
    std::vector<Event> onShow;

    bool supported() override { return isSupported; }
    void initialize() override { record("initialize", onInitialize); }
    int createInterstitial(const std::string& unitId) override {
        calls.push_back("create " + unitId);
        return ++adverts_;
    }
    void load(int advert) override { record("load " + std::to_string(advert), onLoad, advert); }
    void show(int advert) override { record("show " + std::to_string(advert), onShow, advert); }
    void onEvent(std::function<void(Event, int)> cb) override { listener_ = std::move(cb); }

    // Events reach the game between frames: queue them, then deliver() them where a frame would end.
    void queue(Event e, int advert) { pending_.emplace_back(e, advert); }
    void deliver() {
        while (!pending_.empty() && listener_) {
            auto [e, advert] = pending_.front();
            pending_.pop_front();
            listener_(e, advert);
        }
    }
    int lastAdvert() const { return adverts_; }
    bool listening() const { return static_cast<bool>(listener_); }
    std::size_t pending() const { return pending_.size(); }

  private:
    std::function<void(Event, int)> listener_;
    std::deque<std::pair<Event, int>> pending_;
    int adverts_ = 0;

    void record(const std::string& what, const std::vector<Event>& then, int advert = 0) {
        calls.push_back(what);
        for (Event e : then)
            pending_.emplace_back(e, advert);
    }
};

}  // namespace qm::test
