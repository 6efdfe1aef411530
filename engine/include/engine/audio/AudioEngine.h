#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Music (one track at a time) and sound effects. Paths are asset names. Volumes 0 to 1.
// Main thread. The installed engine is a silent recorder until a host installs a real one.
class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    static AudioEngine& getInstance();
    // Shares ownership of the engine; null puts a new RecordingAudioEngine in its place.
    static void install(std::shared_ptr<AudioEngine> engine);

    virtual void preloadBackgroundMusic(const std::string& path) = 0;
    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void stopBackgroundMusic(bool releaseData = false) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float getBackgroundMusicVolume() const = 0;

    virtual void preloadEffect(const std::string& path) = 0;
    // Returns the effect's id (never 0 for a started effect; 0 when it could not start).
    virtual unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f,
                                float pan = 0.0f, float gain = 1.0f) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;
};

// Plays nothing and records every call but the getters as a line (tests read them in order):
// "preloadBackgroundMusic P", "playBackgroundMusic P" or "playBackgroundMusic P loop",
// "stopBackgroundMusic" or "stopBackgroundMusic release", "pauseBackgroundMusic",
// "resumeBackgroundMusic", "setBackgroundMusicVolume 0.50", "preloadEffect P",
// "playEffect P pitch 1.00 pan 0.00 gain 1.00" (with " loop" after P when looped), "stopEffect 3",
// "stopAllEffects", "pauseAllEffects", "resumeAllEffects", "setEffectsVolume 0.50".
// Volumes are clamped to 0..1 before they are kept and recorded. Stopped music has no current path.
class RecordingAudioEngine : public AudioEngine {
public:
    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic(bool releaseData) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override;
    void preloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override;

    const std::vector<std::string>& calls() const { return _calls; }
    void clearCalls() { _calls.clear(); }
    const std::string& currentMusic() const { return _music; }

private:
    std::vector<std::string> _calls;
    std::string _music;
    bool _musicPlaying = false;
    bool _musicPaused = false;
    float _musicVolume = 1.0f;
    float _effectsVolume = 1.0f;
    unsigned _nextEffect = 1;
};

} // namespace engine
