// Interstitial adverts after some game overs: the countdown, the request and the service's events. Nothing in
// play waits for an advert; a failed one is dropped without a word.

#include "shell/game_root.h"
#include "stage/stage.h"

namespace qm::game {

namespace {

// The advert unit every request names.
constexpr const char* kAdvertUnit = "quellmoor-gameover-interstitial";

constexpr int kNoCard = 2, kCard = 3;

void card(Game& g, int frame) {
    if (rt::Clip* overlay = g.findClip("adload"))
        overlay->gotoAndStop(frame);
}

void onAdvertEvent(Game& g, rt::Adverts::Event e, int advert) {
    using Event = rt::Adverts::Event;
    if (e == Event::initialized) {
        g.advertsInitialised = true;
        return;
    }
    // Only the newest request counts: a late event of a replaced advert is dropped.
    if (advert != g.interstitial)
        return;
    switch (e) {
        case Event::loaded:
            card(g, kCard);
            g.rt.services().adverts->show(advert);
            break;
        case Event::error:
        case Event::failedToShow:
        case Event::dismissed:
            card(g, kNoCard);
            break;
        default:
            break;
    }
}

rt::Adverts* service(Game& g) {
    rt::Adverts* ads = g.rt.services().adverts;
    return ads && ads->supported() ? ads : nullptr;
}

}  // namespace

void setupAdverts(Game& g) {
    rt::Adverts* ads = service(g);
    if (!ads)
        return;
    Game* gp = &g;
    ads->onEvent([gp](rt::Adverts::Event e, int advert) { onAdvertEvent(*gp, e, advert); });
    ads->initialize();
}

void checkshowad(Game& g) {
    auto& s = g.stage;
    --s.showad;
    if (s.showad < 1) {
        createInterstitial(g);
        s.showad = 2;
    }
}

// The card's close button only takes the card away; a request that loads afterwards still shows.
void bindAdverts(Game& g) {
    Game* gp = &g;
    g.rt.bindScript("adload", kCard, [gp](rt::Clip& overlay) {
        overlay.child("closebt").listen(rt::EventType::pointerDown, "adclose",
                                        [gp](rt::Event&) { card(*gp, kNoCard); });
    });
}

void createInterstitial(Game& g) {
    rt::Adverts* ads = service(g);
    if (!ads)
        return;
    card(g, kCard);
    g.interstitial = ads->createInterstitial(kAdvertUnit);
    ads->load(g.interstitial);
}

}  // namespace qm::game
