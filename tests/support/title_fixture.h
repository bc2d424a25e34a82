#pragma once
// The real game booted to its title screen, past the caution, with presses made where things are drawn.

#include "support/shell_fixture.h"

namespace qm::test {

class TitleTest : public ShellTest {
  protected:
    void SetUp() override {
        boot();
        ASSERT_TRUE(toTitle());
        g().clip("cautionx").gotoAndStop(2);
    }

    // The home window on the title's computer
    rt::Clip& window() { return g().clip("quellx"); }

    // A press and release at a stage point, through the real hit test; then one frame.
    void pressAt(rt::Point p) {
        rt->pointerDown(p);
        rt->pointerUp(p);
        frames(1);
    }
    // The same in the middle of where an object paints
    void press(rt::DisplayObject& o) {
        rt::Rect r = o.stageBounds();
        pressAt({r.x + r.w / 2, r.y + r.h / 2});
    }
    // A press straight on an object's own listeners
    static void tap(rt::DisplayObject& o) {
        rt::Event e;
        e.type = rt::EventType::pointerDown;
        o.dispatch(e);
    }
};

}  // namespace qm::test
