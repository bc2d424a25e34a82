// One line of the running scene on the window: the three portraits placed, lit and acting, the chat box's style,
// name plate and fonts, the text typed, the backlog entry and the speaker's voice. The same call opens a due
// choice point and closes the window once the scene is over.

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "shell/game_root.h"
#include "shell/shell.h"
#include "story/presentation/dialogue.h"
#include "story/presentation/staging.h"
#include "story/presentation/typewriter.h"
#include "story/presentation/window.h"

namespace qm::game {

namespace {

using state::Voice;

// Where portrait slot 2 stands for each of the four places of the focus codes; mirrored figures face left.
struct Place {
    double x, y;
    bool mirrored;
};
constexpr std::array<Place, 4> kPlaces = {{
    {475, 320, false},  // centre, facing right
    {475, 320, true},   // centre, facing left
    {265, 360, true},   // left
    {700, 360, false},  // right
}};

// Which slots a focus code lights, and the order the three slots stack in, front first.
struct Lighting {
    std::array<bool, 3> lit;
    std::array<int, 3> frontToBack;
};
constexpr std::array<Lighting, 8> kLighting = {{
    {{true, false, false}, {1, 3, 2}},
    {{false, true, false}, {2, 1, 3}},
    {{false, false, true}, {3, 1, 2}},
    {{true, true, false}, {1, 2, 3}},
    {{false, true, true}, {3, 2, 1}},
    {{true, false, true}, {1, 3, 2}},
    {{true, true, true}, {1, 3, 2}},
    {{false, false, false}, {1, 3, 2}},
}};
// An unlit slot is darkened to 70 %.
constexpr double kUnlit = 0.3;

// Codes 1-12: four places times the one lit slot; 13-32: four places times five lighting sets.
int placeOf(int focus) {
    return focus <= 12 ? (focus - 1) / 3 : (focus - 13) / 5;
}
int lightingOf(int focus) {
    return focus <= 12 ? (focus - 1) % 3 : 3 + (focus - 13) % 5;
}

// The font sets, English and Japanese: normal, hand-written and eerie. Sizes and leading in px.
struct FontSet {
    const char* font;
    double size, leading, spacing, y;  // y: where the text field stands in its holder
};
constexpr std::array<std::array<FontSet, 2>, 3> kFontSets = {{
    {{{"M PLUS 1", 24, 2, 0, -92}, {"M PLUS 1", 20, 2, 0, -89}}},
    {{{"Yusei Magic", 26, -7, -0.5, -93}, {"Yusei Magic", 23, 9, 0.5, -88}}},
    {{{"DotGothic16", 27, 3, 0, -92}, {"DotGothic16", 20, 8, 0.5, -86}}},
}};

// Typing interval, ms per character, at 30 and at 60 frames a second; Japanese types half as fast.
constexpr std::array<std::array<int, 2>, 2> kTyping = {{{24, 48}, {12, 24}}};

// Speakers by voice, their English and Japanese names alike; anyone else, narration too, has the sixth voice.
constexpr std::pair<Voice, std::string_view> kVoices[] = {
    {Voice::voice_normal, "Vuve|アラン"},
    {Voice::voice_light1, "Yume|Vizo|Juli|ユメ|ラビ|ジュリ"},
    {Voice::voice_light2, "Zado|Lemo|Young Vuve|モカ|レモ|若いアラン"},
    {Voice::voice_light3,
     "???|Rava|Snowmalo|Dubby|Beary|Whaley|Young Lemo|Young Rava|ユニ|スノーマロ|ダビー|ベアリー|ホエーリー|若いレモ"},
    {Voice::voice_dark1,
     "NULL|Announcement|Annoucement|Zado's Father|Tobrin|Tovi|Karvel|モカの父|トブリン|トヴィ|カーヴェル"},
};

// The portrait animations by code; code 0 lets the slot go on with what it plays.
constexpr std::array<const char*, 32> kAnimations = {
    "",          "still",   "hop",      "hop2",    "shy",      "mad",     "wow",      "fromleft",
    "fromright", "toleft",  "toright",  "forward", "backward", "godown",  "goup",     "spin",
    "meme",      "sigh",    "panic",    "shake",   "punch",    "hurt",    "leftturn", "leftturnback",
    "left",      "lefthop", "turnloop", "sway",    "swayfast", "breathe", "fear",     "fearstop"};

// The chat box frames that carry the speaker plate.
bool platedFrame(int frame) {
    return (frame >= 1 && frame <= 17) || frame == 45 || frame == 58 || frame == 88;
}

const std::string kDot = " \u2022 ";

void copyLine(Window& w, int line) {
    auto& s = w.s;
    auto& sc = w.g.scene;
    bool ja = s.jp == 2;
    s.cchat = ja ? sc.chatjpx[line] : sc.chatenx[line];
    s.cname = ja ? sc.namejpx[line] : sc.nameenx[line];
    s.focusx = sc.focusx[line];
    s.cfont = sc.cfontx[line];
    s.ccolor = sc.ccolx[line];
    s.fade = sc.fadex[line];
    const state::Family<int, 100>* npc[] = {&sc.cnpc1x, &sc.cnpc2x, &sc.cnpc3x};
    const state::Family<int, 100>* ani[] = {&sc.ani1x, &sc.ani2x, &sc.ani3x};
    const state::Family<int, 100>* face[] = {&sc.face1x, &sc.face2x, &sc.face3x};
    const state::Family<int, 100>* mouth[] = {&sc.mouth1x, &sc.mouth2x, &sc.mouth3x};
    const state::Family<int, 100>* emote[] = {&sc.emote1x, &sc.emote2x, &sc.emote3x};
    for (int k = 1; k <= 3; ++k) {
        std::size_t i = static_cast<std::size_t>(k - 1);
        s.cnpc[k] = (*npc[i])[line];
        s.ani[k] = (*ani[i])[line];
        s.npcface[k] = (*face[i])[line];
        s.npcmouth[k] = (*mouth[i])[line];
        s.npcemote[k] = (*emote[i])[line];
    }
}

// Slot 2's place and facing, then every slot's light and depth. A code out of range keeps the last line's.
void placeAndLight(Window& w) {
    auto& s = w.s;
    if (s.focusx >= 1 && s.focusx <= 32) {
        const Place& p = kPlaces[static_cast<std::size_t>(placeOf(s.focusx))];
        rt::Clip& two = w.slot(2);
        two.setPosition(p.x, p.y);
        two.setScaleX(p.mirrored ? -s.npcscale : s.npcscale);
        s.bubblescale[2] = p.mirrored ? s.emotescale : -s.emotescale;
        const Lighting& l = kLighting[static_cast<std::size_t>(lightingOf(s.focusx))];
        for (int k = 1; k <= 3; ++k) {
            s.npctint[k] = l.lit[static_cast<std::size_t>(k - 1)] ? rt::ColorTransform{}
                                                                  : rt::ColorTransform::tint(0x000000, kUnlit);
        }
        // All three go beneath the window's other children: the backmost first.
        for (int depth = 0; depth < 3; ++depth)
            setDepth(w.slot(l.frontToBack[static_cast<std::size_t>(2 - depth)]), depth);
    }
    for (int k = 1; k <= 3; ++k)
        w.slot(k).setColorTransform(w.s.npctint[k]);
}

void showEmote(Window& w, int k, rt::Clip& character) {
    auto& s = w.s;
    auto* found = character.find("emotex");
    if (!found || found->kind() != rt::DisplayObject::Kind::clip) {
        if (s.cnpc[k] >= 1)
            character.clip("emotex");  // the character's art lacks its bubble: a fault
        return;
    }
    auto& bubble = static_cast<rt::Clip&>(*found);
    int code = s.npcemote[k];
    bubble.setScaleX(s.bubblescale[k]);
    if (code == 0) {
        bubble.setVisible(false);
        bubble.gotoAndStop(1);
        return;
    }
    // The idea bubble opens on the other side of the head.
    if (code == 9) {
        bubble.setScaleX(-s.emotescale);
        bubble.setX(52);
    } else {
        bubble.setX(-72);
    }
    bubble.setVisible(true);
    bubble.gotoAndStop(code);
}

void showSlot(Window& w, int k, int line) {
    auto& s = w.s;
    rt::Clip& slot = w.slot(k);
    rt::Clip& character = slot.clip("bgchar");
    bool shown = s.cnpc[k] >= 1;
    if (!shown) {
        slot.setVisible(false);
        slot.gotoAndStop(1);
        character.gotoAndStop(1);
        if (auto* face = character.find("char"))
            static_cast<rt::Clip*>(face)->gotoAndStop(1);
    } else {
        slot.setVisible(true);
        character.gotoAndStop(s.cnpc[k]);
    }
    int code = s.ani[k];
    s.aniplay[k] =
        code >= 0 && code < static_cast<int>(kAnimations.size()) ? kAnimations[static_cast<std::size_t>(code)] : "";
    if (s.noani != 2) {
        if (line == 1 && s.choosequestion == 0) {
            slot.setAlpha(0);
            s.fadetimer = 0;
            addWindowHandler(w, "fadein");
        } else if (line == 2) {
            slot.setAlpha(1);
        }
        if (code >= 1 && !s.aniplay[k].empty()) {
            slot.gotoAndPlay(s.aniplay[k]);
            s.ani[k] = 0;
        }
    }
    // A hidden slot may stand on a frame without a face; a shown one must have it.
    if (auto* found = character.find("char"); found && found->kind() == rt::DisplayObject::Kind::clip) {
        auto& face = static_cast<rt::Clip&>(*found);
        face.gotoAndStop(s.npcface[k]);
        if (auto* mouth = face.find("mouth"); mouth && mouth->kind() == rt::DisplayObject::Kind::clip)
            static_cast<rt::Clip*>(mouth)->gotoAndStop(s.npcmouth[k]);
        else if (shown)
            face.clip("mouth");
    } else if (shown) {
        character.clip("char");
    }
    showEmote(w, k, character);
}

void setFonts(Window& w) {
    auto& s = w.s;
    if (s.cfont < 1 || s.cfont > 3)
        return;
    rt::TextField& tb = w.tb();
    tb.setFormat(fontSetFormat(tb.format(), s.cfont, s.jp));
    tb.setY(kFontSets[static_cast<std::size_t>(s.cfont - 1)][s.jp == 2 ? 1 : 0].y);
}

void typeText(Window& w) {
    Game& g = w.g;
    auto& s = w.s;
    rt::TextField& tb = w.tb();
    // A text another field was typing is first completed there, then the typewriter comes back to this box.
    p::start(g);
    if (g.typewriter.textField.lock().get() != &tb)
        p::setTextField(g, tb);
    if (s.startskip == 2) {
        tb.setText(s.cchat);
        s.skiptimer = 5;
        return;
    }
    p::setCharInterval(g, static_cast<std::uint32_t>(s.textspd));
    if (auto fitted = p::fitLines(g, s.cchat)) {
        p::addTextPiece(g, *fitted);
        p::playPiece(g, 0);
    }
}

// Once the start delay is over: the backlog, the speaker plate and the voice.
void logAndVoice(Window& w) {
    Game& g = w.g;
    auto& s = w.s;
    s.logx.push_back(s.cname.empty() ? s.cchat : s.cname + kDot + s.cchat);
    s.lognum = static_cast<int>(s.logx.size()) + 1;
    s.showalltext = 1;
    addWindowHandler(w, "checkend");
    rt::Clip& box = w.chatbox();
    if (platedFrame(box.currentFrame())) {
        if (auto* plate = box.find("box2"); plate && plate->kind() == rt::DisplayObject::Kind::clip)
            static_cast<rt::Clip*>(plate)->gotoAndStop(s.cname.empty() ? 2 : 1);
    }
    g.shell.voice = voiceFor(s.cname);
    if (s.cname != "_")
        playvoice(g);
}

void showLine(Window& w) {
    Game& g = w.g;
    auto& s = w.s;
    int line = g.story.part;
    copyLine(w, line);
    w.innerbox().gotoAndStop(s.ccolor);
    bindModeButtons(w);  // a box style that brings its own buttons needs them bound again
    w.clip.text("debugpart").setText(g.shell.debuglevel == 1 ? g.scene.titlex + kDot + std::to_string(line) : "");
    s.bubblescale[1] = s.emotescale;
    s.bubblescale[3] = -s.emotescale;
    placeAndLight(w);
    for (int k = 1; k <= 3; ++k)
        showSlot(w, k, line);
    if (line >= 2) {
        if (g.shell.mapx == state::Screen::cutscene)
            checkscene(g);
        else if (g.shell.mapx == state::Screen::stage)
            talkcheck(g);
    }
    rt::Clip& plate = w.innerbox().clip("namex");
    plate.gotoAndStop(s.jp == 2 ? 2 : 1);
    plate.text("namex").setText(s.cname);
    setFonts(w);
    s.textspd = kTyping[g.shell.fpsx == 2 ? 1 : 0][s.jp == 2 ? 1 : 0];
    if (s.startcutscene != 1)
        typeText(w);
    if (s.startcutscene == 2)
        logAndVoice(w);
    if (s.noani == 2)
        s.noani = 1;
}

}  // namespace

state::Voice voiceFor(const std::string& speaker) {
    for (auto [voice, names] : kVoices) {
        for (std::size_t at = 0; at <= names.size();) {
            std::size_t bar = std::min(names.find('|', at), names.size());
            if (names.substr(at, bar - at) == speaker)
                return voice;
            at = bar + 1;
        }
    }
    return Voice::voice_dark2;
}

std::size_t textUnits(const std::string& text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        n += len == 4 ? 2 : 1;
        i += len;
    }
    return n;
}

void setDepth(rt::DisplayObject& child, int index) {
    rt::DisplayObject* parent = child.parent();
    if (!parent || index < 0 || index >= static_cast<int>(parent->children().size()))
        return;
    parent->setChildIndex(child, static_cast<std::size_t>(index));
}

void playchat(Window& w) {
    w.s.jp = w.g.home.lang == 2 ? 2 : 1;
    if (w.s.choiceshow >= 1) {
        openChoices(w);
    } else if (w.s.lastcheck == 2) {
        quitchat(w);
        clickscreen(w);
    } else if (w.s.lastcheck == 1) {
        showLine(w);
    }
}

void quitchat(Window& w) {
    auto& s = w.s;
    w.g.story.part = 0;
    rt::Clip& box = w.chatbox();
    box.gotoAndPlay(s.boxsize == 1 ? "quit" : "quit2");
    if (auto* plate = box.find("box2"); plate && plate->kind() == rt::DisplayObject::Kind::clip)
        static_cast<rt::Clip*>(plate)->gotoAndStop(s.cname.empty() ? 2 : 1);
    w.clip.clip("bg1").gotoAndPlay("quit");
    w.clip.clip("bg2").gotoAndPlay("quit");
    w.button("skipbt").setVisible(false);
    w.indicator().gotoAndStop(1);
    w.clip.child("debugpart").setVisible(false);
    s.lastcheck = 3;
    removeWindowHandlers(w.g, {"checkend", "autoplay", "skipping", "fadein", "cutloop", "fadeout"});
}

rt::TextFormat fontSetFormat(rt::TextFormat base, int fontSet, int lang) {
    if (fontSet < 1 || fontSet > 3)
        return base;
    const FontSet& f = kFontSets[static_cast<std::size_t>(fontSet - 1)][lang == 2 ? 1 : 0];
    base.font = f.font;
    base.size = f.size;
    base.leading = f.leading;
    base.letterSpacing = f.spacing;
    return base;
}

}  // namespace qm::game
