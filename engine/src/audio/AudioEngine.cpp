/*
 * Holds the audio engine shared by the program, and an implementation that plays nothing but logs
 * its calls as text and tracks music state and volumes. getInstance() hands out the installed
 * engine, which is the recording one until install() replaces it.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

std::shared_ptr<AudioEngine>& installed()
{
    // Built on first use, so it is ready even when asked for during the initialisation of other
    // statics.
    static std::shared_ptr<AudioEngine> engine = std::make_shared<RecordingAudioEngine>();
    return engine;
}

float clampVolume(float volume)
{
    // Negated because a comparison with NaN is false, so NaN takes this branch as well.
    if (!(volume >= 0.0f)) // NaN too
        return 0.0f;
    return std::min(volume, 1.0f);
}

std::string twoDecimals(float value)
{
    char buffer[32];
    // 0.333 is logged as 0.33. A huge value is cut to fit the buffer rather than overrunning it.
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    return buffer;
}

} // namespace

AudioEngine& AudioEngine::getInstance()
{
    return *installed();
}

// Null brings back a fresh recording engine. The old engine is destroyed here unless someone else
// shares it, so a reference from getInstance() must not be kept across this call.
void AudioEngine::install(std::shared_ptr<AudioEngine> engine)
{
    installed() = engine ? std::move(engine) : std::make_shared<RecordingAudioEngine>();
}

void RecordingAudioEngine::preloadBackgroundMusic(const std::string& path)
{
    _calls.push_back("preloadBackgroundMusic " + path);
}

void RecordingAudioEngine::playBackgroundMusic(const std::string& path, bool loop)
{
    _calls.push_back("playBackgroundMusic " + path + (loop ? " loop" : ""));
    _music = path;
    _musicPlaying = true;
    // A new track starts unpaused even if the one before was paused.
    _musicPaused = false;
}

void RecordingAudioEngine::stopBackgroundMusic(bool releaseData)
{
    _calls.push_back(releaseData ? "stopBackgroundMusic release" : "stopBackgroundMusic");
    _music.clear();
    _musicPlaying = false;
    _musicPaused = false;
}

void RecordingAudioEngine::pauseBackgroundMusic()
{
    _calls.push_back("pauseBackgroundMusic");
    // With no music started the call is logged but leaves no pause behind.
    if (_musicPlaying)
        _musicPaused = true;
}

void RecordingAudioEngine::resumeBackgroundMusic()
{
    _calls.push_back("resumeBackgroundMusic");
    _musicPaused = false;
}

bool RecordingAudioEngine::isBackgroundMusicPlaying() const
{
    return _musicPlaying && !_musicPaused;
}

void RecordingAudioEngine::setBackgroundMusicVolume(float volume)
{
    // Clamped before logging, so the log shows the volume in effect: 1.5 is logged as 1.00.
    _musicVolume = clampVolume(volume);
    _calls.push_back("setBackgroundMusicVolume " + twoDecimals(_musicVolume));
}

float RecordingAudioEngine::getBackgroundMusicVolume() const
{
    return _musicVolume;
}

void RecordingAudioEngine::preloadEffect(const std::string& path)
{
    _calls.push_back("preloadEffect " + path);
}

unsigned RecordingAudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain)
{
    // Pitch, pan and gain are logged as passed, without clamping.
    _calls.push_back("playEffect " + path + (loop ? " loop" : "") + " pitch " + twoDecimals(pitch) + " pan " +
                     twoDecimals(pan) + " gain " + twoDecimals(gain));
    const unsigned id = _nextEffect++;
    // The counter skips 0 when it wraps, so the largest id is followed by 1.
    if (_nextEffect == 0)
        _nextEffect = 1;
    return id;
}

void RecordingAudioEngine::stopEffect(unsigned id)
{
    _calls.push_back("stopEffect " + std::to_string(id));
}

void RecordingAudioEngine::stopAllEffects()
{
    _calls.push_back("stopAllEffects");
}

void RecordingAudioEngine::pauseAllEffects()
{
    _calls.push_back("pauseAllEffects");
}

void RecordingAudioEngine::resumeAllEffects()
{
    _calls.push_back("resumeAllEffects");
}

void RecordingAudioEngine::setEffectsVolume(float volume)
{
    _effectsVolume = clampVolume(volume);
    _calls.push_back("setEffectsVolume " + twoDecimals(_effectsVolume));
}

float RecordingAudioEngine::getEffectsVolume() const
{
    return _effectsVolume;
}

} // namespace engine
