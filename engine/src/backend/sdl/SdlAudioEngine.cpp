#include "engine/backend/SdlAudioEngine.h"

namespace engine {

struct SdlAudioEngine::Impl {};

std::shared_ptr<SdlAudioEngine> SdlAudioEngine::create() { return nullptr; }
SdlAudioEngine::~SdlAudioEngine() = default;
void SdlAudioEngine::preloadBackgroundMusic(const std::string&) {}
void SdlAudioEngine::playBackgroundMusic(const std::string&, bool) {}
void SdlAudioEngine::stopBackgroundMusic(bool) {}
void SdlAudioEngine::pauseBackgroundMusic() {}
void SdlAudioEngine::resumeBackgroundMusic() {}
bool SdlAudioEngine::isBackgroundMusicPlaying() const { return false; }
void SdlAudioEngine::setBackgroundMusicVolume(float) {}
float SdlAudioEngine::getBackgroundMusicVolume() const { return 0; }
void SdlAudioEngine::preloadEffect(const std::string&) {}
unsigned SdlAudioEngine::playEffect(const std::string&, bool, float, float, float) { return 0; }
void SdlAudioEngine::stopEffect(unsigned) {}
void SdlAudioEngine::stopAllEffects() {}
void SdlAudioEngine::pauseAllEffects() {}
void SdlAudioEngine::resumeAllEffects() {}
void SdlAudioEngine::setEffectsVolume(float) {}
float SdlAudioEngine::getEffectsVolume() const { return 0; }
int SdlAudioEngine::getPlayingEffectCount() const { return 0; }

} // namespace engine
