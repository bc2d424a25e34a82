#pragma once
// A small test layout on the stage screen: the player figure on a floor with a ledge, a one-way floor and a
// wall, the HUD's buttons as empty clips, and the stage loop running.

#include "stage/player.h"
#include "stage/stage.h"
#include "support/shell_fixture.h"

namespace qm::test {

class StageTest : public ShellTest {
  protected:
    rt::DisplayObject* figure = nullptr;
    std::shared_ptr<rt::Shape> ground, ground2;

    void SetUp() override {
        boot();
        ASSERT_TRUE(toTitle());
        g().stage.dropstage = "intro";  // enter a real stage first, then swap in the test layout
        game::gotoScreen(g(), "game");
        for (const char* name : {"bg", "ui"}) {
            while (auto* old = g().root->find(name))
                old->removeFromParent();
        }
        game::removeallevents(g());
        g().stage = state::StageState{};  // nothing of the real stage remains
        g().monsters = state::MonsterState{};
        // A layout: a floor from x 0 to 1000 whose top pixel row is y 401 (feet rest at 400), a lower floor
        // (feet at 900), a wall at x 1600..1700 over the lower floor, and a thin one-way ledge (feet at 300) from
        // x 300 to 450.
        // The real layout on its reset frame: the player figure and the lantern's light, nothing else.
        auto bg = rt->makeClip("themap_620");
        bg->name = "bg";
        g().stage = state::StageState{};
        rt::DisplayObject* fig = bg->find("char");
        ground = rt->makeShape();
        ground->name = "ground";
        ground->addRect(0, 401, 1000, 200);
        ground->addRect(0, 901, 3000, 200);
        ground->addRect(1600, 500, 100, 400);
        ground->setVisible(false);
        ground2 = rt->makeShape();
        ground2->name = "ground2";
        ground2->addRect(300, 301, 150, 6);
        ground2->setVisible(false);
        bg->addChild(ground);
        bg->addChild(ground2);
        for (const char* name : {"pc", "cam", "deathx"}) {
            auto c = rt->makeEmptyClip();
            c->name = name;
            bg->addChild(c);
        }
        g().root->addChild(bg);
        auto ui = rt->makeEmptyClip();
        ui->name = "ui";
        for (const char* name : {"jumpbt", "runbt", "dropbt", "flashlightbt", "arrowkeys", "staminabar", "actionbt"}) {
            auto c = rt->makeEmptyClip();
            c->name = name;
            ui->addChild(c);
        }
        auto barx = rt->makeEmptyClip();
        barx->name = "barx";
        static_cast<rt::DisplayObject*>(ui->find("staminabar"))->addChild(barx);
        auto halfline = rt->makeEmptyClip();
        halfline->name = "halfline";
        static_cast<rt::DisplayObject*>(ui->find("arrowkeys"))->addChild(halfline);
        auto dirx = rt->makeEmptyClip();
        dirx->name = "dirx";
        static_cast<rt::DisplayObject*>(ui->find("actionbt"))->addChild(dirx);
        g().root->addChild(ui);
        // The layers the camera moves, where the game screen's own are not drawn yet.
        for (const char* name : {"bgmid", "bgback", "moonx", "mainfg"}) {
            if (g().root->find(name))
                continue;
            auto layer = rt->makeEmptyClip();
            layer->name = name;
            g().root->addChild(layer);
        }
        figure = fig;
        auto& s = g().stage;
        s.dropstage = "school";
        s.onground = true;
        s.charscale = 1;
        s.bosson = 1;
        s.maxstamina = s.stamina = 300;
        g().shell.mapx = state::Screen::stage;
        place(500, 400);
        game::Game* gp = game.get();
        rt->addFrameHandler("eFrame", [gp] { game::eFrame(*gp); });
    }
    void place(double x, double y) { figure->setPosition(x, y); }
    rt::Clip& dropbt() { return g().clip("ui").clip("dropbt"); }
};

}  // namespace qm::test
