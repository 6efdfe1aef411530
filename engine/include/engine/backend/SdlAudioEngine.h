#pragma once

#include "engine/audio/AudioEngine.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// The audio engine on SDL_mixer: one music stream and mixed effect channels. Paths are
// asset names (.mp3 from Resources/Sounds). SDL_AUDIODRIVER=dummy gives a silent device.
// Main thread. Failures to load or play write a log line and play nothing.
class SdlAudioEngine : public AudioEngine {
public:
    // Opens the audio device; null (and a log line) when it cannot be opened.
    static std::shared_ptr<SdlAudioEngine> create();
    ~SdlAudioEngine() override;

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic(bool releaseData = false) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override;

    void preloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f,
                        float pan = 0.0f, float gain = 1.0f) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override;

    // Effects playing now (tests).
    int getPlayingEffectCount() const;

private:
    SdlAudioEngine() = default;
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine
