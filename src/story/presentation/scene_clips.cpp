// The scene clips' cues: sequences drawn as art that start music and sounds, shake the cutscene camera or end
// the running scene on frames of their own. (The school walk's stop, where Lemo's figure takes over, is bound with
// the figures' scripted frames in stage/figure_clips.cpp.)

#include <string>

#include "shell/shell.h"
#include "story/presentation/dialogue.h"
#include "story/presentation/staging.h"

namespace qm::game {

namespace {

using state::Music;
using state::Sfx;

// The crash at the end of the Death ending: 1,005 frames on "lastnull2", the last of which closes the scene
constexpr const char* kGlitch = "glitchhfw_1342";
constexpr int kGlitchEnds = 1005;
// The present falling at the school gate: it waits on frame 1 until staging plays it
constexpr const char* kFall = "lemoendscene_555";
constexpr int kFallLands = 22, kFallShakes = 24, kFallRests = 91;
// The wordless opening: the moor at night and a lantern crossing it
constexpr const char* kIntro = "introbegin_1079";
constexpr int kIntroDoor = 204, kIntroEnds = 329;

struct Cue {
    int frame;
    void (*run)(Game& g);
};

// What the glitch sequence plays as it tears the session down
const Cue kGlitchCues[] = {
    {134,
     [](Game& g) {
         playmusic(g, Music::bgm_unknown);
         playsfx(g, Sfx::bigglitch);
     }},
    {283,
     [](Game& g) {
         playsfx(g, Sfx::whitenoise);
         stopmusic(g);
     }},
    {332,
     [](Game& g) {
         playsfx(g, Sfx::shutdown);
         playmusic(g, Music::bgm_hum);
     }},
    {390, [](Game& g) { playmusic(g, Music::mokapianox); }},
    {834, [](Game& g) { playsfx(g, Sfx::victory_light); }},
    {903, [](Game& g) { stopmusic(g); }},
};

// Past the last line, so the window's next advance is its end step; it takes it now unless the line is
// still typing or held, and then at the next advance it accepts.
void endTheScene(Game& g, rt::Clip& glitch) {
    glitch.stop();
    g.story.part = g.story.maxchat + 1;
    pushstory(g, "talkxx");
}

}  // namespace

void registerSceneClips(Game& g) {
    Game* gp = &g;
    auto& rt = g.rt;
    for (const Cue& cue : kGlitchCues)
        rt.bindScript(kGlitch, cue.frame, [gp, run = cue.run](rt::Clip&) { run(*gp); });
    rt.bindScript(kGlitch, kGlitchEnds, [gp](rt::Clip& c) { endTheScene(*gp, c); });

    rt.bindScript(kFall, 1, [](rt::Clip& c) { c.stop(); });
    rt.bindScript(kFall, kFallLands, [gp](rt::Clip&) { playsfx(*gp, Sfx::dropdeathx); });
    rt.bindScript(kFall, kFallShakes, [gp](rt::Clip&) { camshakegox(*gp); });
    rt.bindScript(kFall, kFallRests, [](rt::Clip& c) { c.stop(); });

    rt.bindScript(kIntro, kIntroDoor, [gp](rt::Clip&) { playsfx(*gp, Sfx::opendoox1xr); });
    rt.bindScript(kIntro, kIntroEnds, [](rt::Clip& c) { c.stop(); });
}

}  // namespace qm::game
