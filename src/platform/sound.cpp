/*
 * Plays music and effects through SDL_mixer and names each started sound by a handle. Starting a
 * sound looks up its file, then either replaces the one music track or puts a cached, decoded
 * chunk on a free channel. Stopping, volume changes and queries lead a handle back to the music or
 * to its channel, and a stale handle simply counts as not playing. When the device could not be
 * opened, starting a sound gives handle 0 and the other calls do nothing, while the symbol lookups
 * still work.
 */
#include "platform/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace qm::platform {

namespace {
constexpr int kChannels = 32;
// At the 16-bit stereo 44100 Hz asked for below, a second takes 176400 bytes, so this holds about
// 190 seconds.
constexpr std::size_t kChunkBudget = 32u << 20;  // decoded effects kept at most, in bytes

// With SDL_mixer's maximum of 128, 0.5 gives 64, and 1.7 is clamped to the full 128.
int mixerVolume(double v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME));
}
}  // namespace

// The two channel lists are indexed by mixer channel and are not cleared when an effect ends by
// itself. An entry therefore proves nothing until effectPlaying has checked it against the mixer.
struct MixerSound::Impl {
    bool open = false;
    std::map<std::string, std::string> files;
    std::map<std::string, Mix_Chunk*> chunks;      // null: the file failed to load, and is not tried again
    std::map<std::string, std::uint64_t> lastUse;  // by symbol: the count of plays when it was last played
    std::uint64_t uses = 0;
    std::size_t chunkBytes = 0;  // decoded bytes of the chunks held
    std::vector<rt::SoundHandle> channelOwner = std::vector<rt::SoundHandle>(kChannels, 0);
    std::vector<Mix_Chunk*> channelChunk = std::vector<Mix_Chunk*>(kChannels, nullptr);
    Mix_Music* music = nullptr;
    rt::SoundHandle musicHandle = 0;
    rt::SoundHandle next = 1;  // handles count up and are never given twice

    void say(const std::string& line) const { std::fprintf(stderr, "sound: %s\n", line.c_str()); }

    Mix_Chunk* chunk(const std::string& symbol, const std::string& file) {
        // Stamped before the lookup, so that a play from the cache also counts as recent use.
        lastUse[symbol] = ++uses;
        auto it = chunks.find(symbol);
        if (it != chunks.end())
            return it->second;
        Mix_Chunk* c = Mix_LoadWAV(file.c_str());
        if (!c)
            say(file + ": " + Mix_GetError());
        chunks[symbol] = c;
        if (c) {
            chunkBytes += c->alen;
            // The new chunk is on no channel yet, so it is named as the one to keep; otherwise
            // trim could free it before it is played.
            trim(c);
        }
        return c;
    }

    bool onAChannel(const Mix_Chunk* c) const {
        for (int i = 0; i < kChannels; ++i) {
            // The mixer can still report the last chunk of a channel that has finished, so both
            // tests are needed.
            if (Mix_Playing(i) && Mix_GetChunk(i) == c)
                return true;
        }
        return false;
    }

    // Decoded effects take far more room than their files: over the budget, the longest unplayed ones that no
    // channel is playing are let go, to be decoded again when next wanted.
    void trim(const Mix_Chunk* keep) {
        while (chunkBytes > kChunkBudget) {
            auto victim = chunks.end();
            for (auto it = chunks.begin(); it != chunks.end(); ++it) {
                // Null entries hold no bytes, and dropping one would make the failed file be tried
                // again.
                if (!it->second || it->second == keep || onAChannel(it->second))
                    continue;
                if (victim == chunks.end() || lastUse[it->first] < lastUse[victim->first])
                    victim = it;
            }
            // All that is left is in use: the budget is exceeded for now rather than a playing
            // effect cut off.
            if (victim == chunks.end())
                return;
            // A later chunk may get the same address. If the old pointer stayed here, a finished
            // effect's handle could then seem to be playing.
            for (auto& c : channelChunk) {
                if (c == victim->second)
                    c = nullptr;
            }
            chunkBytes -= victim->second->alen;
            Mix_FreeChunk(victim->second);
            chunks.erase(victim);
        }
    }

    int channelOf(rt::SoundHandle h) const {
        // Channels without an owner hold 0, so a search for 0 would find one of them.
        if (h == 0)
            return -1;
        for (int i = 0; i < kChannels; ++i) {
            if (channelOwner[static_cast<std::size_t>(i)] == h)
                return i;
        }
        return -1;
    }

    // A channel still plays the effect it was given for this handle (it may since have ended or been reused).
    bool effectPlaying(int ch) const {
        // If the channel was given away, even to the same effect, its owner was overwritten, so
        // the old handle no longer leads here.
        return ch >= 0 && Mix_Playing(ch) && Mix_GetChunk(ch) == channelChunk[static_cast<std::size_t>(ch)];
    }

    void dropMusic() {
        if (!music)
            return;
        Mix_HaltMusic();
        Mix_FreeMusic(music);
        music = nullptr;
        musicHandle = 0;
    }
};

// The files are stored before anything can fail, so symbols can be looked up even when silent.
// Each failure undoes what was started before it, and only full success sets the open flag.
MixerSound::MixerSound(bool open, std::map<std::string, std::string> sounds) : impl_(std::make_unique<Impl>()) {
    impl_->files = std::move(sounds);
    if (!open) {
        impl_->say("silent (turned off)");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        impl_->say(std::string("silent (no sound device: ") + SDL_GetError() + ")");
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        impl_->say(std::string("silent (no sound device: ") + Mix_GetError() + ")");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    impl_->open = true;
}

// Chunks are freed after the channels halt, so none is in use, and before the mixer closes.
MixerSound::~MixerSound() {
    if (!impl_->open)
        return;
    Mix_HaltChannel(-1);
    impl_->dropMusic();
    for (auto& [s, c] : impl_->chunks) {
        if (c)
            Mix_FreeChunk(c);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerSound::silent() const {
    return !impl_->open;
}
// Sounds already playing keep their handles, as these do not depend on the file map.
void MixerSound::setSounds(std::map<std::string, std::string> sounds) {
    impl_->files = std::move(sounds);
}
const std::map<std::string, std::string>& MixerSound::sounds() const {
    return impl_->files;
}

bool MixerSound::has(const std::string& symbol) const {
    return impl_->files.count(symbol) != 0;
}

// Here plays is the total number of times to play. A return of 0 means that nothing started, and
// the other calls accept it and do nothing.
rt::SoundHandle MixerSound::play(const std::string& symbol, int plays, Kind kind) {
    Impl& s = *impl_;
    auto file = s.files.find(symbol);
    if (!s.open || file == s.files.end() || plays < 1)
        return 0;
    if (kind == Kind::music) {
        // The old track is gone even if the new one then fails to load.
        s.dropMusic();  // one track at a time: the old handle goes stale
        s.music = Mix_LoadMUS(file->second.c_str());
        if (!s.music) {
            s.say(file->second + ": " + Mix_GetError());
            return 0;
        }
        // Mix_PlayMusic counts plays, not repeats: 1 plays the track once.
        Mix_VolumeMusic(MIX_MAX_VOLUME);
        if (Mix_PlayMusic(s.music, plays) != 0) {
            s.say(file->second + ": " + Mix_GetError());
            s.dropMusic();
            return 0;
        }
        s.musicHandle = s.next++;
        return s.musicHandle;
    }
    Mix_Chunk* c = s.chunk(symbol, file->second);
    if (!c)
        return 0;
    // Three plays become 2 repeats, and one play becomes 0.
    int ch = Mix_PlayChannel(-1, c, plays - 1);  // chunks count repeats after the first play
    if (ch < 0 || ch >= kChannels)
        return 0;  // every channel is busy
    // A channel keeps its volume between effects, so one turned down earlier would make this one
    // quiet too.
    Mix_Volume(ch, MIX_MAX_VOLUME);
    rt::SoundHandle h = s.next++;
    s.channelOwner[static_cast<std::size_t>(ch)] = h;
    s.channelChunk[static_cast<std::size_t>(ch)] = c;
    return h;
}

void MixerSound::stop(rt::SoundHandle h) {
    if (!playing(h))
        return;
    Impl& s = *impl_;
    if (h == s.musicHandle) {
        Mix_HaltMusic();
        return;
    }
    int ch = s.channelOf(h);
    // The check at the top ensures a real channel here; -1 would halt all of them.
    Mix_HaltChannel(ch);
    s.channelOwner[static_cast<std::size_t>(ch)] = 0;
}

void MixerSound::setVolume(rt::SoundHandle h, double volume) {
    if (!playing(h))
        return;
    Impl& s = *impl_;
    if (h == s.musicHandle) {
        Mix_VolumeMusic(mixerVolume(volume));
    } else {
        Mix_Volume(s.channelOf(h), mixerVolume(volume));
    }
}

bool MixerSound::playing(rt::SoundHandle h) const {
    const Impl& s = *impl_;
    // Without music the stored music handle is 0 as well, so 0 must be refused before they are
    // compared.
    if (!s.open || h == 0)
        return false;
    if (h == s.musicHandle)
        return Mix_PlayingMusic() != 0;
    return s.effectPlaying(s.channelOf(h));
}

// Looks only in the folder itself, not below it: door.ogg is found under door. A folder that
// cannot be opened gives an empty map.
std::map<std::string, std::string> soundsIn(const std::string& folder) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(folder, ec)) {
        if (e.path().extension() == ".ogg")
            out[e.path().stem().string()] = e.path().string();
    }
    return out;
}

}  // namespace qm::platform
