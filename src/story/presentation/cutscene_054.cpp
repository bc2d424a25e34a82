// Scene 54: the fourth memory, how it began. Young Vuve crying on the Lemon Lamp's step at dusk; Juli ties his
// shoe, gives him a soda and a paper lantern and the rule that goes with it; round the back to the clubhouse,
// where Lemo charges in wearing a paper crown. The memory blurs into voices at a bedside, comes back without
// Vuve in it, and ends on the photo.

#include <array>

#include "story/presentation/cutscene_memories.h"

namespace qm::game {

namespace {

using namespace memories;
using state::Music;

// On the step: 1 young Vuve, 2 Juli. In the back room: 1 young Vuve, 2 Rava (not yet in the club), 3 Lemo,
// 4 Juli.
constexpr int kVuve = 1, kJuliOutside = 2;
constexpr int kRava = 2, kLemo = 3, kJuli = 4;
constexpr double kFarRight = 1720;  // beyond the alley's end, which the wide view shows

// Faces set by hand, per line: actor 1 and the next three; 0 leaves one as it is. On the step the second column
// is Juli; in the back room the columns are Vuve, -, -, Juli: Lemo keeps the head of his costume, the one with
// the paper crown. Young Vuve: 1 calm, 2 sniffling, 3 bright, 4 worried, 5 surprised, 6 eyes shut, 7 crying,
// 8 a shy smile. Juli: 1 at rest, 2 eyes shut, 3 talking, 4 the grin.
struct Faces {
    int line, a1, a2, a3, a4;
};
constexpr std::array<Faces, 33> kFaces{{
    {2, 7, 1, 0, 0},  {3, 7, 3, 0, 0},  {4, 2, 1, 0, 0},  {5, 2, 3, 0, 0},  {6, 2, 1, 0, 0},  {7, 2, 4, 0, 0},
    {8, 1, 1, 0, 0},  {9, 1, 3, 0, 0},  {14, 5, 3, 0, 0}, {19, 5, 3, 0, 0}, {21, 3, 4, 0, 0}, {23, 4, 1, 0, 0},
    {25, 5, 3, 0, 0}, {28, 4, 1, 0, 0}, {29, 1, 4, 0, 0}, {32, 4, 1, 0, 0}, {34, 6, 1, 0, 0}, {36, 1, 4, 0, 0},
    {39, 5, 3, 0, 0}, {40, 5, 4, 0, 0}, {41, 8, 3, 0, 0}, {42, 1, 3, 0, 0}, {43, 1, 3, 0, 0}, {45, 5, 0, 0, 3},
    {46, 5, 0, 0, 1}, {47, 4, 0, 0, 1}, {48, 4, 0, 0, 1}, {49, 4, 0, 0, 3}, {50, 8, 0, 0, 4}, {51, 5, 0, 0, 1},
    {54, 3, 0, 0, 1}, {57, 6, 0, 0, 2}, {68, 0, 0, 0, 1},
}};

void faces(Stager& s, int line) {
    for (const Faces& f : kFaces) {
        if (f.line != line)
            continue;
        const int frames[] = {f.a1, f.a2, f.a3, f.a4};
        for (int k = 1; k <= 4; ++k) {
            if (frames[k - 1] != 0)
                head(s, k, frames[k - 1]);
        }
    }
}

void facesOnly(Stager& s) {
    faces(s, s.g.story.part);
}

}  // namespace

const SceneStaging& scene54Staging() {
    static const SceneStaging entry{
        {54},
        {
            {{1},
             [](Stager& s) {
                 wash(s);
                 photo(s, 4);
             }},
            {{2},
             [](Stager& s) {  // alone on the step
                 s.background("outside");
                 capture(s, 2);
                 face(s, {kJuliOutside}, kLeft);
                 play(s, kJuliOutside, "still");
                 show(s, kJuliOutside, false);
                 play(s, kVuve, "crouch1");
                 faces(s, 2);
                 s.music(Music::event_lighthope);
             }},
            {{3},
             [](Stager& s) {  // "Hey, kiddo. You lost?"
                 s.actor(kJuliOutside).setX(kOffRight);
                 show(s, kJuliOutside, true);
                 walk(s, kJuliOutside, kWalk, kLeft, 600);
                 faces(s, 3);
             }},
            {{4},
             [](Stager& s) {  // "I live over there."
                 face(s, {kVuve}, kLeft);
                 play(s, kVuve, "crouch2");
                 faces(s, 4);
             }},
            {{5},
             [](Stager& s) {
                 s.camera(3, 0, 0);
                 faces(s, 5);
             }},
            {{6},
             [](Stager& s) {
                 face(s, {kVuve}, kRight);
                 play(s, kVuve, "crouch1");
                 faces(s, 6);
             }},
            {{7},
             [](Stager& s) {
                 play(s, kJuliOutside, "still2");
                 faces(s, 7);
             }},
            {{8},
             [](Stager& s) {
                 play(s, kVuve, "crouch2");
                 faces(s, 8);
             }},
            {{9},
             [](Stager& s) {  // "your shoe's undone": she turns to crouch by him
                 face(s, {kJuliOutside}, kLeft);
                 faces(s, 9);
             }},
            {{10}, [](Stager& s) { face(s, {kVuve}, kRight); }},
            {{13},
             [](Stager& s) {
                 face(s, {kJuliOutside}, kLeft);
                 play(s, kJuliOutside, "still");
             }},
            {{14},
             [](Stager& s) {
                 play(s, kVuve, "crouch1");
                 faces(s, 14);
             }},
            {{16}, [](Stager& s) { play(s, kVuve, "crouch2"); }},
            {{19},
             [](Stager& s) {  // "Pop it like this"
                 play(s, kJuliOutside, "still2");
                 faces(s, 19);
             }},
            {{25},
             [](Stager& s) {  // the paper lantern
                 s.camera(4, 40, 0);
                 faces(s, 25);
             }},
            {{29},
             [](Stager& s) {
                 s.camera(2, 0, 0);
                 faces(s, 29);
             }},
            {{32},
             [](Stager& s) {
                 play(s, kVuve, "still");  // he stands up to wish out loud
                 faces(s, 32);
             }},
            {{33},
             [](Stager& s) {  // she gives him room
                 walk(s, kJuliOutside, kWalk, kLeft, 560);
                 s.camera(1, 0, 0);
             }},
            {{34},
             [](Stager& s) {  // "...I wish I had a friend." Up, to the sky
                 face(s, {kJuliOutside}, kRight);
                 play(s, kVuve, "crouch1");
                 faces(s, 34);
             }},
            {{35}, [](Stager& s) { play(s, kJuliOutside, "still"); }},
            {{36},
             [](Stager& s) {
                 face(s, {kJuliOutside}, kLeft);
                 s.camera(3, 0, 0);
                 faces(s, 36);
             }},
            {{42},
             [](Stager& s) {  // round the back, together
                 play(s, kVuve, "still");
                 walk(s, kVuve, kWalk, kLeft, kOffLeft);
                 walk(s, kJuliOutside, kWalk, kLeft, kOffLeft - 60);
                 faces(s, 42);
             }},
            {{43},
             [](Stager& s) {  // the back door: "This is our clubhouse."
                 s.background("outsideclub");
                 s.actor(kVuve).setX(kFarRight);
                 s.actor(kJuliOutside).setX(kFarRight + 70);
                 walk(s, kVuve, kWalk, kLeft, 960);
                 walk(s, kJuliOutside, kWalk, kLeft, 1060);
                 s.camera(5, 0, 0);
                 s.hold();
                 faces(s, 43);
             }},
            {{45},
             [](Stager& s) {  // inside, the back room; Juli wears her clubhouse best, Lemo his crown
                 rest(s, {1, 2});
                 s.background("lemobar");
                 capture(s, 4);
                 rest(s, {kRava, kLemo});
                 show(s, kRava, false);
                 show(s, kLemo, false);
                 show(s, kVuve, true);
                 show(s, kJuli, true);
                 s.actor(kVuve).setX(kOffLeft);
                 s.actor(kJuli).setX(kOffLeft - 80);
                 walk(s, kVuve, kWalk, kRight, 330);
                 walk(s, kJuli, kWalk, kRight, 220);
                 s.camera(1, 0, 0);
                 s.music(Music::event_quellclub);
                 faces(s, 45);
             }},
            {{46},
             [](Stager& s) {  // "Who's THAT?"
                 s.actor(kLemo).setX(kOffRight);
                 show(s, kLemo, true);
                 walk(s, kLemo, kRun, kLeft, 560);
                 faces(s, 46);
             }},
            {{47},
             [](Stager& s) {
                 s.camera(2, 0, 0);
                 faces(s, 47);
             }},
            {{48},
             [](Stager& s) {
                 face(s, {kJuli}, kRight);
                 faces(s, 48);
             }},
            {{54},
             [](Stager& s) {
                 play(s, kVuve, "still2");
                 faces(s, 54);
             }},
            {{56}, [](Stager& s) { play(s, kVuve, "still"); }},
            {{57},
             [](Stager& s) {  // the memory blurs into voices through a wall
                 s.overlay("closeeyes");
                 faces(s, 57);
             }},
            {{68},
             [](Stager& s) {  // back, without him in it
                 rest(s, {kVuve});
                 show(s, kVuve, false);
                 s.actor(kLemo).setX(520);
                 s.actor(kJuli).setX(380);
                 face(s, {kLemo}, kLeft);
                 face(s, {kJuli}, kRight);
                 s.overlay("openeyes");
                 s.camera(1, 0, 0);
                 faces(s, 68);
             }},
            {{72},
             [](Stager& s) {
                 rest(s, {1, 2, 3, 4});
                 photo(s, 4);
                 s.music(Music::bgm_hum);
             }},
            {{21, 23, 28, 39, 40, 41, 49, 50, 51}, facesOnly},
        },
        nullptr};
    return entry;
}

}  // namespace qm::game
