#pragma once
// There is no advert network on this platform: the service says so and does nothing.

#include "runtime/services.h"

namespace qm::platform {

class NoAdverts : public rt::Adverts {
  public:
    bool supported() override { return false; }
    void initialize() override {}
    void createInterstitial(const std::string&) override {}
    void load() override {}
    void show() override {}
    void onEvent(std::function<void(Event)>) override {}
};

}  // namespace qm::platform
