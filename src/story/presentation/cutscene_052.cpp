// Scene 52: the second memory, Zado. Her room with the pattern pinned up, the tape measure, her sketchbook, the
// finished cape on the dress form; then the walk home at dusk to the footbridge, where they shake on being
// friends, and the photo again.

#include "story/presentation/cutscene_memories.h"

namespace qm::game {

namespace {

using namespace memories;
using state::Music;

constexpr int kVuve = 1, kZado = 2, kPasserby = 3;

rt::Clip& ripped(Stager& s) {
    return s.prop("ripped");
}

// Lip-sync: Zado's head from the third portrait, then Vuve's from the first, in the room and on the street.
void lipsync(Game& g, int line) {
    const bool withActors = (line >= 7 && line <= 12) || (line >= 15 && line <= 66);
    if (!withActors)
        return;
    mokaheadgo(g);
    alanheadgo(g);
}

}  // namespace

const SceneStaging& scene52Staging() {
    static const SceneStaging entry{
        {52},
        {
            {{1},
             [](Stager& s) {
                 wash(s);
                 photo(s, 2);
             }},
            {{7},
             [](Stager& s) {  // her room: the pattern pinned up, Vuve stood in the middle to be measured
                 s.background("mokaroom2");
                 ripped(s).gotoAndStop(1);
                 capture(s, 2);
                 s.actor(kVuve).setX(430);
                 s.actor(kZado).setX(600);
                 face(s, {kVuve}, kRight);
                 face(s, {kZado}, kLeft);
                 play(s, kVuve, "still");
                 play(s, kZado, "still2");
                 s.camera(1, 0, 0);
                 s.music(Music::lullabydream);
             }},
            {{9}, [](Stager& s) { play(s, kZado, "still3"); }},
            {{11},
             [](Stager& s) {  // round him with the tape
                 walk(s, kZado, kWalk, kLeft, 540);
                 s.camera(2, 0, 0);
             }},
            {{12}, [](Stager& s) { play(s, kVuve, "still2"); }},
            {{13},
             [](Stager& s) {  // the sketchbook, held open
                 s.background("mokanotes");
                 s.camera(1, 0, 0);
                 s.hold();
             }},
            {{15},
             [](Stager& s) {
                 s.background("mokaroom");
                 ripped(s).gotoAndStop(1);
                 capture(s, 2);
                 s.actor(kVuve).setX(360);
                 s.actor(kZado).setX(560);
                 face(s, {kVuve}, kRight);
                 face(s, {kZado}, kRight);  // looking away, at her work
                 play(s, kZado, "still");
                 s.camera(2, 0, 0);
             }},
            {{16}, [](Stager& s) { face(s, {kZado}, kLeft); }},
            {{20},
             [](Stager& s) {  // the cape unveiled on the dress form
                 ripped(s).gotoAndStop(3);
                 s.actor(kZado).setX(600);
                 face(s, {kZado}, kLeft);
                 play(s, kZado, "still2");
                 s.camera(1, 0, 0);
             }},
            {{21}, [](Stager& s) { play(s, kVuve, "still2"); }},
            {{25}, [](Stager& s) { play(s, kVuve, "still"); }},
            {{28},
             [](Stager& s) {  // the street at dusk, the footbridge ahead
                 s.background("outside4");
                 rest(s, {kPasserby});
                 show(s, kPasserby, false);
                 capture(s, 2);
                 s.actor(kVuve).setX(380);
                 s.actor(kZado).setX(250);
                 face(s, {kVuve, kZado}, kRight);
                 play(s, kVuve, "still");
                 play(s, kZado, "still");
                 s.music(Music::event_outside);
             }},
            {{30}, [](Stager& s) { s.camera(3, 0, 0); }},
            {{32}, [](Stager& s) { play(s, kZado, "still2"); }},
            {{35}, [](Stager& s) { play(s, kVuve, "surprise"); }},
            {{37}, [](Stager& s) { play(s, kVuve, "still"); }},
            {{41}, [](Stager& s) { play(s, kVuve, "nervous"); }},
            {{43}, [](Stager& s) { play(s, kZado, "still3"); }},
            {{45}, [](Stager& s) { play(s, kVuve, "still"); }},
            {{47}, [](Stager& s) { s.camera(4, 0, 0); }},
            {{49},
             [](Stager& s) {  // on towards the bridge
                 walk(s, kZado, kWalk, kRight, 520);
                 s.camera(2, 0, 0);
             }},
            {{50, 51}, [](Stager& s) { card(s, 7); }},
            {{52},
             [](Stager& s) {  // side by side, hand in hand
                 card(s, 1);
                 s.actor(kVuve).setX(440);
                 s.actor(kZado).setX(520);
                 play(s, kVuve, "holdhand");
                 play(s, kZado, "holdhand");
                 s.camera(4, 0, 0);
             }},
            {{58},
             [](Stager& s) {
                 s.actor(kZado).setX(560);
                 face(s, {kZado}, kLeft);
                 play(s, kZado, "still2");
                 play(s, kVuve, "still");
                 s.camera(4, 0, 0);
             }},
            {{60},
             [](Stager& s) {
                 walk(s, kZado, kWalk, kRight, 640);
                 s.camera(2, 0, 0);
             }},
            {{61}, [](Stager& s) { face(s, {kZado}, kLeft); }},
            {{63}, [](Stager& s) { play(s, kZado, "still3"); }},
            {{65}, [](Stager& s) { face(s, {kVuve}, kRight); }},
            {{66},
             [](Stager& s) {  // he runs for home; she goes her own way after him, slower
                 walk(s, kVuve, kRun, kRight, kOffRight + 100);
                 walk(s, kZado, kWalk, kRight, kOffRight);
                 s.camera(1, 0, 0);
                 s.hold();
             }},
            {{67},
             [](Stager& s) {
                 rest(s, {kVuve, kZado});
                 photo(s, 2);
                 s.camera(1, 0, 0);
                 s.music(Music::bgm_warm);
             }},
        },
        lipsync};
    return entry;
}

}  // namespace qm::game
