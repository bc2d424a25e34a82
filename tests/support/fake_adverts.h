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
    std::vector<std::string> calls;   // "initialize", "create <unit>", "load", "show", in order
    std::vector<Event> onInitialize;  // events queued when the game calls each operation
    std::vector<Event> onLoad;
    std::vector<Event> onShow;

    bool supported() override { return isSupported; }
    void initialize() override { record("initialize", onInitialize); }
    void createInterstitial(const std::string& unitId) override { calls.push_back("create " + unitId); }
    void load() override { record("load", onLoad); }
    void show() override { record("show", onShow); }
    void onEvent(std::function<void(Event)> cb) override { listener_ = std::move(cb); }

    // Events reach the game between frames: queue them, then deliver() them where a frame would end.
    void queue(Event e) { pending_.push_back(e); }
    void deliver() {
        while (!pending_.empty() && listener_) {
            Event e = pending_.front();
            pending_.pop_front();
            listener_(e);
        }
    }
    bool listening() const { return static_cast<bool>(listener_); }
    std::size_t pending() const { return pending_.size(); }

  private:
    std::function<void(Event)> listener_;
    std::deque<Event> pending_;

    void record(const char* what, const std::vector<Event>& then) {
        calls.emplace_back(what);
        pending_.insert(pending_.end(), then.begin(), then.end());
    }
};

}  // namespace qm::test
