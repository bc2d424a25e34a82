// Scene 53: the third memory, the hallway. Vuve waits; the three sneer; Zado comes up with the finished cape
// and he shouts that she is not his friend. Then what they did to her things, and the photo again.

#include "story/presentation/cutscene_memories.h"

namespace qm::game {

namespace {

using namespace memories;
using state::Music;
using state::Sfx;

constexpr int kVuve = 1, kZado = 2;
constexpr int kStudents[] = {3, 4, 5};

void lipsync(Game& g, int line) {
    if ((line >= 9 && line <= 20) || (line >= 25 && line <= 27))
        mokaheadgo(g);
    if (line >= 3 && line <= 27)
        alanheadgo(g);
}

}  // namespace

const SceneStaging& scene53Staging() {
    static const SceneStaging entry{
        {53},
        {
            {{1},
             [](Stager& s) {
                 wash(s);
                 photo(s, 3);
             }},
            {{3},
             [](Stager& s) {  // Vuve walks in to wait; the three are already there, by the windows
                 s.background("hallway");
                 for (int k = 1; k <= 5; ++k)
                     play(s, k, "still");
                 capture(s, 5);
                 show(s, kZado, false);
                 face(s, {2, 3, 4, 5}, kLeft);
                 s.actor(kVuve).setX(kOffLeft);
                 walk(s, kVuve, kWalk, kRight, 300);
                 s.music(Music::event_doomend);
             }},
            {{9},
             [](Stager& s) {  // from the far end, the bag with the cape in it
                 s.actor(kZado).setX(kOffRight);
                 show(s, kZado, true);
                 walk(s, kZado, kWalk, kLeft, 760);
             }},
            {{10},
             [](Stager& s) {
                 play(s, kZado, "still2");
                 s.camera(3, -60, 0);
             }},
            {{12},
             [](Stager& s) {  // "She's NOT my friend!"
                 play(s, kVuve, "madjump");
                 s.camera(4, 120, 0);
             }},
            {{16},
             [](Stager& s) {  // "I don't even know her!"
                 play(s, kVuve, "madjump2");
                 s.camera(2, 0, 0);
             }},
            {{24},
             [](Stager& s) {  // he turns and sees her face; the three turn to watch her too
                 play(s, kVuve, "still");
                 face(s, {3, 4, 5}, kRight);
                 s.camera(4, -80, 0);
             }},
            {{25},
             [](Stager& s) {  // "Okay." She turns away
                 face(s, {kZado}, kRight);
                 s.camera(2, 0, 0);
             }},
            {{27},
             [](Stager& s) {
                 for (int k : kStudents)
                     walk(s, k, kWalk, kRight, kOffRight + 80 * k);
                 s.chatBox("movedown");
             }},
            {{28},
             [](Stager& s) {  // what was done to her things
                 rest(s, {1, 2, 3, 4, 5});
                 s.background("mokabully");
                 s.camera(1, 0, 0);
             }},
            {{32},
             [](Stager& s) {  // the torn sketchbook, close
                 s.camera(4, 40, 60);
                 s.hold();
             }},
            {{33},
             [](Stager& s) {
                 photo(s, 3);
                 s.camera(1, 0, 0);
                 s.music(Music::bgm_hum);
                 s.sound(Sfx::heartbeatsx);
             }},
        },
        lipsync};
    return entry;
}

}  // namespace qm::game
