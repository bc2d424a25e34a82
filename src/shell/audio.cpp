// The audio service: codes to library sounds, four channels and two volume transforms.

#include <array>

#include "shell/shell.h"

namespace qm::game {

using state::Music;
using state::Sfx;
using state::Voice;

namespace {

// Picks the handle that playsfx stores a sound under: looping goes to myChannel3, effects to
// myChannel2. A one-shot effect therefore does not replace the handle of a loop that is still
// running.
enum class Channel { effects, looping };

// Ties a music code to the library symbol and the number of plays handed to the sound system. Rows
// are found by comparing codes, so their order has no effect on what playmusic picks.
struct MusicRow {
    Music code;
    const char* symbol;
    int plays;
};

// As MusicRow, with the channel added. Channel and play count are independent: musicbox and
// whitenoise sit on the looping channel but play once, while heartbeatsx and walksoundx play three
// times on the effects channel.
struct SfxRow {
    Sfx code;
    const char* symbol;
    Channel channel;
    int plays;
};

// A new music code needs a row here to be heard, and the row also puts its symbol into
// soundSymbols. bgm_null1 is the one piece that plays once instead of 999 times.
constexpr MusicRow kMusic[] = {
    {Music::bgm_title, "bgm_title", 999},
    {Music::bgm_hum, "bgm_hum", 999},
    {Music::dreamyuni, "dreamyuni", 999},
    {Music::event_quellclub, "event_quellclub", 999},
    {Music::event_outside, "event_outside", 999},
    {Music::event_nosense, "event_nosense", 999},
    {Music::event_lostdream, "event_lostdream", 999},
    {Music::event_lighthope, "event_lighthope", 999},
    {Music::event_eeriepiano, "event_eeriepiano", 999},
    {Music::event_dreamscape, "event_dreamscape", 999},
    {Music::event_doomend, "event_doomend", 999},
    {Music::bgm_suspense, "bgm_suspense", 999},
    {Music::bgm_suspense2, "bgm_suspense2", 999},
    {Music::bgm_fastsuspense, "bgm_fastsuspense", 999},
    {Music::bgm_fastscary, "bgm_fastscary", 999},
    {Music::bgm_backrooms, "bgm_backrooms", 999},
    {Music::bgm_warm, "bgm_warm", 999},
    {Music::bgm_unknown, "bgm_unknown", 999},
    {Music::bgm_null1, "bgm_null1", 1},
    {Music::bgm_null2, "bgm_null2", 999},
    {Music::bgm_null3, "bgm_null3", 999},
    {Music::bgm_moka, "bgm_moka", 999},
    {Music::boss_rabiboss, "boss_rabiboss", 999},
    {Music::rainbgm, "rainbgm", 999},
    {Music::electroswing, "electroswing", 999},
    {Music::veskmini, "veskmini", 999},
    {Music::mysterymusic, "mysterymusic", 999},
    {Music::dreamvibe, "dreamvibe", 999},
    {Music::lullabydream, "lullabydream", 999},
    {Music::darkclouds, "darkclouds", 999},
    {Music::yuniexstage, "yuniexstage", 999},
    {Music::dreamvibeex, "dreamvibeex", 999},
    {Music::kindmusicx, "kindmusicx", 999},
    {Music::pianoyumex, "pianoyumex", 999},
    {Music::crowdnoise1x, "crowdnoise1x", 999},
    {Music::crowdnoise2x, "crowdnoise2x", 999},
    {Music::crowdnoise3x, "crowdnoise3x", 999},
    {Music::darkatmosx, "darkatmosx", 999},
    {Music::mokapianox, "mokapianox", 999},
};

// The codes bigglitch and smallglitch have no row, because playsfx handles them before it searches
// this table.
constexpr SfxRow kSfx[] = {
    {Sfx::ui_07, "ui_07", Channel::effects, 1},
    {Sfx::ui_11, "ui_11", Channel::effects, 1},
    {Sfx::ui_02, "ui_02", Channel::effects, 1},
    {Sfx::ui_06, "ui_06", Channel::effects, 1},
    {Sfx::ui_01, "ui_01", Channel::effects, 1},
    {Sfx::victory_light, "victory_light", Channel::effects, 1},
    {Sfx::join_game, "join_game", Channel::effects, 1},
    {Sfx::alert_msg, "alert_msg", Channel::effects, 1},
    {Sfx::game_coin, "game_coin", Channel::effects, 1},
    {Sfx::game_damage, "game_damage", Channel::effects, 1},
    {Sfx::game_error, "game_error", Channel::effects, 1},
    {Sfx::game_fail, "game_fail", Channel::effects, 1},
    {Sfx::game_jump, "game_jump", Channel::effects, 1},
    {Sfx::game_success, "game_success", Channel::effects, 1},
    {Sfx::game_walk, "game_walk", Channel::effects, 1},
    {Sfx::victory_game1, "victory_game1", Channel::effects, 1},
    {Sfx::victory_game2, "victory_game2", Channel::effects, 1},
    {Sfx::dooropen, "dooropen", Channel::effects, 1},
    {Sfx::alerta, "alerta", Channel::effects, 1},
    {Sfx::aggroa, "aggroa", Channel::effects, 1},
    {Sfx::biglocker, "biglocker", Channel::effects, 1},
    {Sfx::bigsnip, "bigsnip", Channel::effects, 1},
    {Sfx::camnoise, "camnoise", Channel::looping, 9999},
    {Sfx::camsound, "camsound", Channel::effects, 1},
    {Sfx::doo, "doo", Channel::effects, 1},
    {Sfx::ree, "ree", Channel::effects, 1},
    {Sfx::mee, "mee", Channel::effects, 1},
    {Sfx::faa, "faa", Channel::effects, 1},
    {Sfx::soo, "soo", Channel::effects, 1},
    {Sfx::fastscissors, "fastscissors", Channel::looping, 9999},
    {Sfx::flickerlight, "flickerlight", Channel::looping, 9999},
    {Sfx::gamestart, "gamestart", Channel::effects, 1},
    {Sfx::hidecan, "hidecan", Channel::effects, 1},
    {Sfx::hidedesk, "hidedesk", Channel::effects, 1},
    {Sfx::hidelocker, "hidelocker", Channel::effects, 1},
    {Sfx::lantern, "lantern", Channel::effects, 1},
    {Sfx::loader, "loader", Channel::effects, 1},
    {Sfx::msgfx, "msgfx", Channel::effects, 1},
    {Sfx::musicbox, "musicbox", Channel::looping, 1},
    {Sfx::notesound, "notesound", Channel::effects, 1},
    {Sfx::onpc, "onpc", Channel::effects, 1},
    {Sfx::pianohita, "pianohita", Channel::effects, 1},
    {Sfx::poweroff, "poweroff", Channel::effects, 1},
    {Sfx::puppetthud, "puppetthud", Channel::looping, 9999},
    {Sfx::runningsound, "runningsound", Channel::looping, 9999},
    {Sfx::snip, "snip", Channel::effects, 1},
    {Sfx::snipnormal, "snipnormal", Channel::looping, 9999},
    {Sfx::uisound, "uisound", Channel::effects, 1},
    {Sfx::whitenoise, "whitenoise", Channel::looping, 1},
    {Sfx::shutdown, "shutdown", Channel::effects, 1},
    {Sfx::door_lock, "door_lock", Channel::effects, 1},
    {Sfx::healfx, "healfx", Channel::effects, 1},
    {Sfx::shinefx, "shinefx", Channel::effects, 1},
    {Sfx::changestatic, "changestatic", Channel::effects, 1},
    {Sfx::changestatic2, "changestatic2", Channel::effects, 1},
    {Sfx::jumpscarea, "jumpscarea", Channel::effects, 1},
    {Sfx::scream, "scream", Channel::effects, 1},
    {Sfx::scream2, "scream2", Channel::effects, 1},
    {Sfx::dropsoundfx, "dropsoundfx", Channel::effects, 1},
    {Sfx::heartbeatsx, "heartbeatsx", Channel::effects, 3},
    {Sfx::mentalattack, "mentalattack", Channel::effects, 1},
    {Sfx::ufohitsfx, "ufohitsfx", Channel::effects, 1},
    {Sfx::missilesfx, "missilesfx", Channel::effects, 1},
    {Sfx::fishsfx, "fishsfx", Channel::effects, 1},
    {Sfx::screamxxx, "screamxxx", Channel::effects, 1},
    {Sfx::walksoundx, "walksoundx", Channel::effects, 3},
    {Sfx::staticxx, "staticxx", Channel::effects, 1},
    {Sfx::blankx, "blankx", Channel::effects, 1},
    {Sfx::blankfadex, "blankfadex", Channel::effects, 1},
    {Sfx::headdropxx, "headdropxx", Channel::effects, 1},
    {Sfx::smashfx, "smashfx", Channel::effects, 1},
    {Sfx::bonkfx, "bonkfx", Channel::effects, 1},
    {Sfx::watersplashfx, "watersplashfx", Channel::effects, 1},
    {Sfx::punchfx, "punchfx", Channel::effects, 1},
    {Sfx::trainsound, "trainsound", Channel::effects, 1},
    {Sfx::raindropsfx, "raindropsfx", Channel::effects, 1},
    {Sfx::screechsfx, "screechsfx", Channel::effects, 1},
    {Sfx::collapsefx, "collapsefx", Channel::effects, 1},
    {Sfx::crashercome, "crashercome", Channel::effects, 1},
    {Sfx::crykencome, "crykencome", Channel::effects, 1},
    {Sfx::crykenexit, "crykenexit", Channel::effects, 1},
    {Sfx::mooncome, "mooncome", Channel::effects, 1},
    {Sfx::puppetcome, "puppetcome", Channel::effects, 1},
    {Sfx::sludgecome, "sludgecome", Channel::effects, 1},
    {Sfx::surgecome, "surgecome", Channel::effects, 1},
    {Sfx::sadui, "sadui", Channel::effects, 1},
    {Sfx::noteend, "noteend", Channel::effects, 1},
    {Sfx::keyboarda, "keyboarda", Channel::effects, 1},
    {Sfx::lockerresetx1x, "lockerresetx1x", Channel::effects, 1},
    {Sfx::opendoox1xr, "opendoox1xr", Channel::effects, 1},
    {Sfx::soulpickx1x, "soulpickx1x", Channel::effects, 1},
    {Sfx::swooshx1x, "swooshx1x", Channel::effects, 1},
    {Sfx::bushjumpx, "bushjumpx", Channel::effects, 1},
    {Sfx::ripapartx, "ripapartx", Channel::effects, 1},
    {Sfx::dropdeathx, "dropdeathx", Channel::effects, 1},
    {Sfx::spibeeclankx, "spibeeclankx", Channel::effects, 1},
    {Sfx::fenceclimbx, "fenceclimbx", Channel::effects, 1},
    {Sfx::lastalismanx, "lastalismanx", Channel::effects, 1},
    {Sfx::staticfadex, "staticfadex", Channel::effects, 1},
    {Sfx::glassbreak1x, "glassbreak1x", Channel::effects, 1},
    {Sfx::glassbreak2x, "glassbreak2x", Channel::effects, 1},
};

// The entries are reached by position, not by the number in their name: a roll of 4 plays
// glitch_big_05. Both glitch tables must keep five entries to match the roll of 1 to 5 in playsfx,
// and the same type so that one reference can bind to either.
constexpr std::array<const char*, 5> kBigGlitch = {"glitch_big_01", "glitch_big_02", "glitch_big_03", "glitch_big_05",
                                                   "glitch_big_10"};
constexpr std::array<const char*, 5> kSmallGlitch = {"glitch_small_01", "glitch_small_02", "glitch_small_03",
                                                     "glitch_small_06", "glitch_small_09"};

// The order is the meaning: voice code 1 is the first entry and code 6 the last, so inserting or
// moving a name changes what existing codes play.
constexpr std::array<const char*, 6> kVoice = {"voice_normal", "voice_light1", "voice_light2",
                                               "voice_light3", "voice_dark1",  "voice_dark2"};

// Made with the bank and kept, but nothing plays them.
constexpr std::array<const char*, 4> kSilentInBank = {"alarm", "data_malfunction", "pianodown", "lockerfree"};

// High enough to act as a loop; a voice is ended through stopvoice.
constexpr int kVoicePlays = 9999;

// The one way a sound is started here. It returns the silent handle 0 when there is no sound
// service or the symbol is unknown, so callers can store the result and set its volume without
// checking. Only the unknown symbol is reported as a fault; running without a sound service is an
// accepted state.
rt::SoundHandle start(Game& g, const std::string& symbol, int plays, rt::SoundSystem::Kind kind) {
    rt::SoundSystem* snd = g.rt.services().sound;
    if (!snd)
        return 0;
    if (!snd->has(symbol)) {
        g.rt.fault("no sound '" + symbol + "'");
        return 0;
    }
    return snd->play(symbol, plays, kind);
}

void stopHandle(Game& g, rt::SoundHandle h) {
    if (auto* snd = g.rt.services().sound)
        snd->stop(h);
}

void applyVolume(Game& g, rt::SoundHandle h, double v) {
    if (auto* snd = g.rt.services().sound)
        snd->setVolume(h, v);
}

}  // namespace

// Turns a settings step into a volume: 1 is silent, 3 gives 0.5 and 5 is full. Outside 1 to 5
// there is no value, and the callers then keep the volume they last used.
std::optional<double> volumeStep(int step) {
    if (step < 1 || step > 5)
        return std::nullopt;
    return (step - 1) * 0.25;
}

// Gathers the symbols from the same tables the players use, so a row added there appears here
// without further work. The names in kSilentInBank are included although no code leads to them.
std::vector<std::string> soundSymbols() {
    std::vector<std::string> all;
    for (auto& m : kMusic)
        all.push_back(m.symbol);
    for (auto& s : kSfx)
        all.push_back(s.symbol);
    for (auto* s : kBigGlitch)
        all.push_back(s);
    for (auto* s : kSmallGlitch)
        all.push_back(s);
    for (auto* s : kVoice)
        all.push_back(s);
    for (auto* s : kSilentInBank)
        all.push_back(s);
    return all;
}

// Starts the music in shell.bgm from its beginning, even when that same piece is already playing.
void playmusic(Game& g) {
    // Stopping comes before the search because a match overwrites the only handle to the old
    // piece. A code without a row therefore leaves silence, with myChannel still holding the
    // stopped handle.
    stopHandle(g, g.myChannel);
    for (auto& row : kMusic) {
        if (row.code == g.shell.bgm) {
            g.myChannel = start(g, row.symbol, row.plays, rt::SoundSystem::Kind::music);
            break;
        }
    }
    // Volume belongs to a handle, so it has to be set again after each start. A step of 4 makes
    // myTransform 0.75.
    if (auto v = volumeStep(g.shell.musicvolume))
        g.myTransform = *v;
    applyVolume(g, g.myChannel, g.myTransform);
}

// The handle and shell.bgm stay as they were, so a later playmusic can start the same piece again.
void stopmusic(Game& g) {
    stopHandle(g, g.myChannel);
}

// Unlike playmusic this stops nothing first, so short effects may overlap.
void playsfx(Game& g) {
    const int code = static_cast<int>(g.shell.sfx);
    if (g.shell.sfx == Sfx::bigglitch || g.shell.sfx == Sfx::smallglitch) {
        // The roll runs from 1 to 5 and is kept in the shell state; one is subtracted to index the
        // table.
        g.shell.rndsfx = g.rt.randomInt(1, 5);
        const auto& variants = g.shell.sfx == Sfx::bigglitch ? kBigGlitch : kSmallGlitch;
        g.myChannel2 =
            start(g, variants[static_cast<std::size_t>(g.shell.rndsfx - 1)], 1, rt::SoundSystem::Kind::effect);
    } else {
        for (auto& row : kSfx) {
            if (static_cast<int>(row.code) != code)
                continue;
            // The handle is stored even when start returned 0, in which case the volume calls
            // below do nothing for it.
            rt::SoundHandle h = start(g, row.symbol, row.plays, rt::SoundSystem::Kind::effect);
            (row.channel == Channel::looping ? g.myChannel3 : g.myChannel2) = h;
            break;
        }
    }
    // Both channels get the volume whichever one was just used, so a loop that is already running
    // follows a changed sfxvolume at the next effect. This happens even when the code matched no
    // row.
    if (auto v = volumeStep(g.shell.sfxvolume))
        g.myTransform2 = *v;
    applyVolume(g, g.myChannel2, g.myTransform2);
    applyVolume(g, g.myChannel3, g.myTransform2);
}

// Ends one-shot and looping effects together; music and voice have their own handles and play on.
void stopsfx(Game& g) {
    stopHandle(g, g.myChannel2);
    stopHandle(g, g.myChannel3);
}

// Loops the voice in shell.voice on its own handle, apart from the effects. It is started as an
// effect because music is streamed one at a time.
void playvoice(Game& g) {
    int code = static_cast<int>(g.shell.voice);
    // The code is checked before it becomes an index. Zero or anything above 6 starts nothing, and
    // the volume below then goes to the handle already in myChannel4.
    if (code >= 1 && code <= static_cast<int>(kVoice.size())) {
        g.myChannel4 = start(g, kVoice[static_cast<std::size_t>(code - 1)], kVoicePlays, rt::SoundSystem::Kind::effect);
    }
    // Voices follow the effects volume and share myTransform2 with playsfx, but only the voice
    // handle is updated here. Running effects take the new value at the next playsfx.
    if (auto v = volumeStep(g.shell.sfxvolume))
        g.myTransform2 = *v;
    applyVolume(g, g.myChannel4, g.myTransform2);
}

// Needed to end a voice early, since stopsfx does not touch myChannel4.
void stopvoice(Game& g) {
    stopHandle(g, g.myChannel4);
}

}  // namespace qm::game
