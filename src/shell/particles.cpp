// Ambient particles: a set of small drifting clips of one kind, drawn just in front of the scenery.

#include <algorithm>

#include "shell/shell.h"

namespace qm::game {

namespace {

constexpr const char* kParticleSymbol = "particle";
constexpr const char* kHandler = "updateParticle";

struct SetChoice {
    int count;
    int kind;
};

// Which set the current stage kind, difficulty and screen get, first match; none keeps the last add's.
std::optional<SetChoice> chooseSet(Game& g) {
    const std::string& kind = g.stage.dropstage;
    const bool story = g.stage.difficulty == 1;
    const bool cutscene = g.shell.mapx == state::Screen::cutscene;
    if (kind == "intro" || kind == "intro2") {
        if (cutscene) {
            auto* scene = g.findClip("bgscene");
            return SetChoice{50, scene && scene->currentFrame() == 5 ? 7 : 4};
        }
        return SetChoice{200, g.stage.intropart == 1 ? 2 : 4};
    }
    if (kind == "seeker")
        return SetChoice{350, !story ? 3 : g.monsters.yuniphase >= 6 ? 2 : 4};
    if (kind == "school")
        return SetChoice{300, 4};
    if (kind == "moka")
        return SetChoice{300, story ? 1 : 3};
    if (kind == "rabi")
        return SetChoice{70, story ? 8 : 3};
    if (kind == "null")
        return SetChoice{250, story ? 1 : 3};
    if (kind == "endloop")
        return SetChoice{40, story ? 4 : 2};
    return std::nullopt;
}

double uniform(Game& g, double lo, double hi) {
    return lo + (hi - lo) * g.rt.random();
}

void drawSpeeds(Game& g, Particle& p) {
    p.xSpeed = uniform(g, -2, 2);
    p.ySpeed = uniform(g, -6, -1);
}

void updateParticle(Game& g, Particle& p) {
    rt::Clip& c = *p.clip;
    c.setPosition(c.x() + p.xSpeed, c.y() + p.ySpeed);
    c.setAlpha(c.alpha() - p.alphaDecay);
    if (c.alpha() <= 0) {
        double x = p.mapxValue == 1 ? g.rt.randomInt(-50, 9049) : g.rt.randomInt(-50, 949);
        c.setPosition(x, g.rt.randomInt(550, 649));
        drawSpeeds(g, p);
        p.fadeBack = true;
    }
    if (p.fadeBack) {
        c.setAlpha(c.alpha() + 0.15);
        if (c.alpha() >= 1)
            p.fadeBack = false;
    }
}

// Puts the named layers first, in this order, then the container, then every other child as it was.
void orderLayers(Game& g, std::initializer_list<const char*> back) {
    std::size_t at = 0;
    for (const char* name : back) {
        if (auto* layer = g.root->find(name))
            g.root->setChildIndex(*layer, at++);
    }
    g.root->setChildIndex(*g.container, at);
}

}  // namespace

void addParticles(Game& g) {
    if (auto choice = chooseSet(g)) {
        g.shell.numberOfParticles = choice->count;
        g.shell.particlex = choice->kind;
    }
    const std::string& kind = g.stage.dropstage;
    const bool cutscene = g.shell.mapx == state::Screen::cutscene;
    const bool oneScreen = (kind == "intro" && cutscene) || kind == "endloop";
    if (oneScreen)
        g.container->setX(0);
    for (int i = 0; i < g.shell.numberOfParticles; ++i) {
        Particle p;
        drawSpeeds(g, p);
        p.alphaDecay = uniform(g, 0, 0.005);
        p.mapxValue = oneScreen ? 2 : 1;
        p.clip = g.rt.makeClip(kParticleSymbol);
        p.clip->mouseEnabled = false;
        p.clip->setX(uniform(g, 0, oneScreen ? 1000 : 8000));
        p.clip->setY(uniform(g, 0, rt::kStageHeight));
        p.clip->setAlpha(g.rt.random());
        p.clip->gotoAndStop(g.shell.particlex);
        p.clip->setScale(g.shell.particlex == 8 ? uniform(g, 1.4, 3.0) : uniform(g, 0.2, 0.9));
        g.container->addChild(p.clip);
        g.particleVect.push_back(std::move(p));
    }
    g.container->mouseEnabled = false;
    g.container->mouseChildren = false;
    g.root->addChild(g.container);
    if (g.shell.mapx == state::Screen::cutscene) {
        orderLayers(g, {"bgscene"});
    } else if (kind == "moka" || kind == "seeker" || kind == "null") {
        orderLayers(g, {"bgend", "bgback", "bgmid", "bgnomove", "bg", "mainfg"});
    } else if (kind == "school") {
        orderLayers(g, {"bgend", "bgback", "bgmid", "moonx", "bgnomove", "bg", "mainfg"});
    } else {
        orderLayers(g, {"bgend", "bgback", "bgmid", "bgnomove", "bg"});
    }
    Game* gp = &g;
    // The Endless Loop's set is added with the flag left at 1 so that the camera leaves it fixed on the screen;
    // the teardown and the quality step-down, which go by the flag, do not see it, so it releases itself once
    // the stage screen is left or the quality drops.
    const bool fixedOnScreen = kind == "endloop" && g.shell.mapx == state::Screen::stage;
    // Particles drift on while the game is paused.
    g.rt.addFrameHandler(kHandler, [gp, fixedOnScreen] {
        if (fixedOnScreen && (gp->shell.mapx != state::Screen::stage || gp->shell.lag < 2)) {
            removeParticles(*gp);
            return;
        }
        for (auto& p : gp->particleVect)
            updateParticle(*gp, p);
    });
}

void removeParticles(Game& g) {
    g.rt.removeFrameHandler(kHandler);
    for (auto& p : g.particleVect)
        p.clip->removeFromParent();
    g.particleVect.clear();
    g.container->removeFromParent();
}

}  // namespace qm::game
