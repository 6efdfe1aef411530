/*
 * Plays music and effects through SDL_mixer. Files are loaded on first use and cached under the
 * path the caller gave. An effect takes a free mixer channel and gets an id; g_channelIds links
 * the two until the channel ends. That table and the mixer's own state are global to the process,
 * so only one engine should be alive at a time.
 */
#include "engine/backend/SdlAudioEngine.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

namespace engine {

namespace {

constexpr int CHANNELS = 32;
// Effect id per mixer channel (0: free). Cleared from SDL_mixer's audio thread.
std::array<std::atomic<unsigned>, CHANNELS> g_channelIds{};

// SDL_mixer forbids calling its functions from this callback, so it only frees the slot. The store
// is atomic because other threads read the same slots.
void channelFinished(int channel)
{
    if (channel >= 0 && channel < CHANNELS)
        g_channelIds[std::size_t(channel)].store(0);
}

int mixVolume(float v)
{
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
    return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

struct SdlAudioEngine::Impl {
    // Both maps own their pointers, which must be freed before the audio device is closed.
    std::map<std::string, Mix_Music*> music;
    std::map<std::string, Mix_Chunk*> chunks;
    std::string currentMusic;
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
    // Gain of the latest effect on each channel, kept so that setEffectsVolume() can work out the
    // channel's volume again.
    std::array<float, CHANNELS> gains{};
    unsigned nextId = 1;

    Mix_Music* loadMusic(const std::string& path)
    {
        auto it = music.find(path);
        if (it != music.end())
            return it->second;
        std::string full = FileUtils::getInstance().fullPathForFilename(path);
        Mix_Music* m = Mix_LoadMUS(full.c_str());
        // A failure is not cached, so the next call tries the file again.
        if (!m) {
            log("SdlAudioEngine: cannot load music \"%s\": %s", path.c_str(), Mix_GetError());
            return nullptr;
        }
        music[path] = m;
        return m;
    }

    Mix_Chunk* loadChunk(const std::string& path)
    {
        auto it = chunks.find(path);
        if (it != chunks.end())
            return it->second;
        std::string full = FileUtils::getInstance().fullPathForFilename(path);
        Mix_Chunk* c = Mix_LoadWAV(full.c_str());
        if (!c) {
            log("SdlAudioEngine: cannot load effect \"%s\": %s", path.c_str(), Mix_GetError());
            return nullptr;
        }
        chunks[path] = c;
        return c;
    }

    int channelOf(unsigned id) const
    {
        // 0 marks a free slot, so searching for it would match an idle channel. The id of an
        // effect that has ended is in no slot and gives -1.
        if (id == 0)
            return -1;
        for (int ch = 0; ch < CHANNELS; ++ch)
            if (g_channelIds[std::size_t(ch)].load() == id)
                return ch;
        return -1;
    }
};

std::shared_ptr<SdlAudioEngine> SdlAudioEngine::create()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("SdlAudioEngine: no audio: %s", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    // On failure the earlier steps are undone before null is returned.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        log("SdlAudioEngine: cannot open the audio device: %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(CHANNELS);
    // The table outlives any engine, so ids left by an earlier one are cleared before the callback
    // is set.
    for (auto& id : g_channelIds)
        id.store(0);
    Mix_ChannelFinished(channelFinished);
    std::shared_ptr<SdlAudioEngine> engine(new SdlAudioEngine());
    engine->_impl = std::make_unique<Impl>();
    return engine;
}

SdlAudioEngine::~SdlAudioEngine()
{
    if (!_impl)
        return;
    // Playback stops before the data it reads is freed. The callback is removed after the halt, so
    // the halted channels still clear their ids.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    for (auto& [path, m] : _impl->music)
        Mix_FreeMusic(m);
    for (auto& [path, c] : _impl->chunks)
        Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioEngine::preloadBackgroundMusic(const std::string& path)
{
    _impl->loadMusic(path);
}

void SdlAudioEngine::playBackgroundMusic(const std::string& path, bool loop)
{
    Mix_Music* m = _impl->loadMusic(path);
    if (!m)
        return;
    Mix_VolumeMusic(mixVolume(_impl->musicVolume));
    if (Mix_PlayMusic(m, loop ? -1 : 1) != 0) {
        log("SdlAudioEngine: cannot play music \"%s\": %s", path.c_str(), Mix_GetError());
        return;
    }
    // Set only once playback has started; stopBackgroundMusic() uses it to find the music to free.
    _impl->currentMusic = path;
}

void SdlAudioEngine::stopBackgroundMusic(bool releaseData)
{
    Mix_HaltMusic();
    if (releaseData && !_impl->currentMusic.empty()) {
        auto it = _impl->music.find(_impl->currentMusic);
        if (it != _impl->music.end()) {
            Mix_FreeMusic(it->second);
            // The entry goes with the freed music, so a later play loads the file again instead of
            // finding a dangling pointer.
            _impl->music.erase(it);
        }
    }
    _impl->currentMusic.clear();
}

void SdlAudioEngine::pauseBackgroundMusic()
{
    Mix_PauseMusic();
}

void SdlAudioEngine::resumeBackgroundMusic()
{
    Mix_ResumeMusic();
}

bool SdlAudioEngine::isBackgroundMusicPlaying() const
{
    // Mix_PlayingMusic() stays non-zero while music is paused, hence the second test.
    return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void SdlAudioEngine::setBackgroundMusicVolume(float volume)
{
    _impl->musicVolume = std::clamp(volume, 0.0f, 1.0f);
    Mix_VolumeMusic(mixVolume(_impl->musicVolume));
}

float SdlAudioEngine::getBackgroundMusicVolume() const
{
    return _impl->musicVolume;
}

void SdlAudioEngine::preloadEffect(const std::string& path)
{
    _impl->loadChunk(path);
}

unsigned SdlAudioEngine::playEffect(const std::string& path, bool loop, float /*pitch*/, float pan, float gain)
{
    Mix_Chunk* chunk = _impl->loadChunk(path);
    if (!chunk)
        return 0;
    // The count here is of extra repeats, so 0 plays once, where Mix_PlayMusic() takes 1. With all
    // channels busy the result is -1 and the effect is dropped.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= CHANNELS) {
        log("SdlAudioEngine: cannot play effect \"%s\": %s", path.c_str(), Mix_GetError());
        return 0;
    }
    unsigned id = _impl->nextId++;
    // 0 is the failure result and the mark of a free slot, so it is never given out as an id.
    if (_impl->nextId == 0)
        _impl->nextId = 1;
    g_channelIds[std::size_t(channel)].store(id);
    _impl->gains[std::size_t(channel)] = std::clamp(gain, 0.0f, 1.0f);
    // An effects volume of 0.5 and a gain of 0.5 give 0.25, which is 32 of 128.
    Mix_Volume(channel, mixVolume(_impl->effectsVolume * _impl->gains[std::size_t(channel)]));
    pan = std::clamp(pan, -1.0f, 1.0f);
    // Panning only lowers the far side: 0 gives 255 and 255, 0.5 gives 128 left and 255 right.
    Uint8 left = Uint8(std::lround(255 * std::min(1.0f, 1.0f - pan)));
    Uint8 right = Uint8(std::lround(255 * std::min(1.0f, 1.0f + pan)));
    Mix_SetPanning(channel, left, right);
    return id;
}

void SdlAudioEngine::stopEffect(unsigned id)
{
    int channel = _impl->channelOf(id);
    if (channel >= 0)
        Mix_HaltChannel(channel);
}

void SdlAudioEngine::stopAllEffects()
{
    Mix_HaltChannel(-1);
}

void SdlAudioEngine::pauseAllEffects()
{
    Mix_Pause(-1);
}

void SdlAudioEngine::resumeAllEffects()
{
    Mix_Resume(-1);
}

void SdlAudioEngine::setEffectsVolume(float volume)
{
    _impl->effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    // Channels not used yet have gain 0 and are set silent here; playEffect() sets their volume
    // when it takes them.
    for (int ch = 0; ch < CHANNELS; ++ch)
        Mix_Volume(ch, mixVolume(_impl->effectsVolume * _impl->gains[std::size_t(ch)]));
}

float SdlAudioEngine::getEffectsVolume() const
{
    return _impl->effectsVolume;
}

int SdlAudioEngine::getPlayingEffectCount() const
{
    // Paused channels are counted too.
    return Mix_Playing(-1);
}

} // namespace engine
