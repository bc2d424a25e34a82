// Scene 51: the first memory, Vuve's eleventh birthday in the Lemon Lamp's back room. Young Vuve, Rava on the
// table and Lemo, who keeps vanishing: for the toilet, then with the cake; the present wrapped in a panic while
// Vuve fetches the soda, the plush rabbit, the hug, and the photo again.

#include <array>

#include "story/presentation/cutscene_memories.h"

namespace qm::game {

namespace {

using namespace memories;
using state::Music;

// The back room's actors: 1 young Vuve, 2 young Rava on the table, 3 young Lemo, 4 Juli (not here today)
constexpr int kVuve = 1, kRava = 2, kLemo = 3, kJuli = 4;
constexpr double kVuveAt = 330;  // where Vuve comes back to with the sodas

// The back room set up: the three at the table, Rava's pin not given yet, Lemo facing the others.
void backRoom(Stager& s, const char* ravaSits) {
    s.background("lemobar");
    play(s, kVuve, "still");
    play(s, kLemo, "still");
    play(s, kRava, ravaSits);
    rest(s, {kJuli});
    show(s, kJuli, false);
    capture(s, 3);
    face(s, {kLemo}, kLeft);
    s.actor(kRava).clip("head").child("cherry").setVisible(false);
}

// The figures' faces, set by hand on the lines that need them: young Vuve, Rava, Lemo; 0 leaves one as it is.
// Young Vuve: 1 calm, 2 sniffling, 3 bright, 4 worried, 5 surprised, 6 eyes shut, 8 a shy smile. Rava: 1 her
// everyday face, 3 grin, 4 worried, 5 startled, 6 smug, 8 sly, 9 cross, 11 bright, 12 and 14 shouting, 15
// cheering, 42 the sly grin, 49 the bright grin. Lemo's head has one face at eleven, frosting and all.
struct Faces {
    int line, vuve, rava, lemo;
};
constexpr std::array<Faces, 30> kFaces{{
    {8, 1, 8, 1},   {9, 4, 8, 0},   {13, 1, 3, 0},  {14, 5, 3, 0}, {15, 1, 8, 0},  {16, 4, 6, 0},
    {17, 1, 15, 0}, {18, 5, 6, 0},  {19, 1, 42, 0}, {20, 5, 1, 0}, {21, 3, 3, 0},  {23, 1, 14, 0},
    {24, 5, 49, 0}, {26, 3, 49, 0}, {28, 0, 5, 0},  {30, 0, 9, 0}, {33, 0, 12, 0}, {34, 0, 4, 0},
    {36, 0, 4, 0},  {37, 0, 42, 0}, {43, 3, 4, 0},  {44, 1, 8, 0}, {45, 6, 3, 0},  {46, 6, 3, 0},
    {49, 5, 11, 0}, {50, 2, 1, 0},  {54, 3, 3, 1},  {57, 8, 3, 0}, {58, 3, 11, 0}, {59, 6, 3, 0},
}};

void faces(Stager& s, int line) {
    for (const Faces& f : kFaces) {
        if (f.line != line)
            continue;
        const int frames[] = {f.vuve, f.rava, f.lemo};
        for (int k = 1; k <= 3; ++k) {
            if (frames[k - 1] != 0)
                head(s, k, frames[k - 1]);
        }
    }
}

// Faces on lines that have no block of their own
void facesOnly(Stager& s) {
    faces(s, s.g.story.part);
}

}  // namespace

const SceneStaging& scene51Staging() {
    static const SceneStaging entry{
        {51},
        {
            {{1},
             [](Stager& s) {
                 wash(s);
                 photo(s, 1);
             }},
            {{8},
             [](Stager& s) {
                 backRoom(s, "sit");
                 faces(s, 8);
                 s.music(Music::event_quellclub);
             }},
            {{11}, [](Stager& s) { walk(s, kLemo, kRun, kRight, kOffRight); }},  // "I have to go to the toilet!"
            {{13},
             [](Stager& s) {
                 play(s, kRava, "sit2");
                 s.camera(3, 0, 20);
                 faces(s, 13);
             }},
            {{20},
             [](Stager& s) {  // back, with the cake behind him
                 s.actor(kLemo).setX(kOffRight);
                 walk(s, kLemo, kRun, kLeft, 650);
                 play(s, kRava, "sit");
                 s.camera(1, 0, 0);
                 faces(s, 20);
             }},
            {{26},
             [](Stager& s) {  // off to the front for the sodas
                 walk(s, kVuve, kWalk, kLeft, kOffLeft);
                 faces(s, 26);
             }},
            {{28},
             [](Stager& s) {
                 play(s, kRava, "sit3");
                 s.camera(2, 60, 0);
                 faces(s, 28);
             }},
            {{31}, [](Stager& s) { s.music(Music::lullabydream); }},
            {{33},
             [](Stager& s) {  // the table thumped: "GO."
                 s.shake();
                 faces(s, 33);
             }},
            {{40}, [](Stager& s) { s.camera(3, 60, 20); }},
            {{43},
             [](Stager& s) {
                 s.actor(kVuve).setX(kOffLeft);
                 walk(s, kVuve, kWalk, kRight, kVuveAt);
                 play(s, kRava, "sit2");
                 s.camera(1, 0, 0);
                 faces(s, 43);
             }},
            {{44},
             [](Stager& s) {
                 s.camera(2, 0, 0);
                 faces(s, 44);
             }},
            {{50},
             [](Stager& s) {
                 s.camera(3, 40, 20);
                 faces(s, 50);
                 s.music(Music::bgm_hum);
             }},
            {{51}, [](Stager& s) { s.camera(4, 0, 30); }},
            {{52},
             [](Stager& s) {  // the group hug, three children round one rabbit
                 rest(s, {kVuve, kRava, kLemo});
                 s.background("alanhug");
                 s.camera(1, 0, 0);
                 s.music(Music::kindmusicx);
                 s.hold();
             }},
            {{54},
             [](Stager& s) {
                 backRoom(s, "sit2");
                 s.actor(kVuve).setX(kVuveAt);
                 s.camera(2, 0, 0);
                 faces(s, 54);
             }},
            {{55}, [](Stager& s) { play(s, kVuve, "still2"); }},
            {{59},
             [](Stager& s) {
                 play(s, kRava, "sit");
                 faces(s, 59);
             }},
            {{60},
             [](Stager& s) {
                 photo(s, 1);
                 s.camera(1, 0, 0);
             }},
            {{9, 14, 15, 16, 17, 18, 19, 21, 23, 24, 30, 34, 36, 37, 45, 46, 49, 57, 58}, facesOnly},
        },
        nullptr};
    return entry;
}

}  // namespace qm::game
