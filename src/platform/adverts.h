#pragma once
// There is no advert network on this platform: the service says so and does nothing.

#include "runtime/services.h"

namespace qm::platform {

class NoAdverts : public rt::Adverts {
  public:
    bool supported() override { return false; }
    void initialize() override {}
    int createInterstitial(const std::string&) override { return 0; }
    void load(int) override {}
    void show(int) override {}
    void onEvent(std::function<void(Event, int)>) override {}
};

}  // namespace qm::platform
