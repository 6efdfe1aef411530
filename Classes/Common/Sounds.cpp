/*
 * Turns the stored levels into engine volumes and starts or stops audio, with the path of the
 * current music recorded in DataManager. playBgm(path, loop) compares its request with that
 * record, and stopBgm overwrites it with "stop" so that the same path can start again. Effects and
 * voices use the same engine calls, so whichever starts last sets the volume for both.
 */
#include "Common/Sounds.h"

#include "Common/DataManager.h"
#include "engine/audio/AudioEngine.h"

#include <string>

namespace common {

namespace {

constexpr const char* kGameMusic = "Sounds/game.mp3";

// Level 0 gives 0.0, level 3 gives 0.75 and level 4 gives 1.0; nothing is clamped here.
float volumeOf(int level)
{
    return static_cast<float>(level) * 0.25f;
}

engine::AudioEngine& audio()
{
    return engine::AudioEngine::getInstance();
}

// Lets callers pass null: it becomes "", which can be compared with a std::string.
const char* text(const char* s)
{
    return s ? s : "";
}

} // namespace

void Sounds::preload()
{
    audio().preloadBackgroundMusic(kGameMusic);
    for (const char* effect : {"Sounds/ng.mp3", "Sounds/button00.mp3", "Sounds/cancell.mp3", "Sounds/login.mp3",
                               "Sounds/login_item.mp3", "Sounds/lime.mp3", "Sounds/lime.mp3", "Sounds/lime_ex.mp3",
                               "Sounds/lime_good.mp3", "Sounds/lime_bad.mp3", "Sounds/badend.mp3"})
        audio().preloadEffect(effect);
}

void Sounds::playBgm()
{
    // isBgmEnable supplies the level, not just a yes or no. It is read at each start, so a changed
    // setting applies from then on.
    audio().setBackgroundMusicVolume(volumeOf(DataManager::getInstance()->isBgmEnable()));
    audio().playBackgroundMusic(kGameMusic, true);
    DataManager::getInstance()->setPlayingBgmPath(kGameMusic);
}

void Sounds::playBgm(const char* path, bool loop)
{
    DataManager* data = DataManager::getInstance();
    audio().setBackgroundMusicVolume(volumeOf(data->isBgmEnable()));
    // When the path is already recorded, the music keeps its position and its loop mode, and the
    // new loop argument has no effect.
    if (data->getPlayingBgmPath().asString() != text(path)) {
        if (audio().isBackgroundMusicPlaying()) {
            audio().stopBackgroundMusic(false);
            data->setPlayingBgmPath("stop");
        }
        audio().playBackgroundMusic(text(path), loop);
    }
    data->setPlayingBgmPath(text(path));
}

bool Sounds::isPlayBgm()
{
    return audio().isBackgroundMusicPlaying();
}

void Sounds::stopBgm()
{
    audio().stopBackgroundMusic(false);
    DataManager::getInstance()->setPlayingBgmPath("stop");
}

unsigned Sounds::playSE(const char* path)
{
    return playSE(path, false);
}

unsigned Sounds::playSE(const char* path, bool loop)
{
    audio().setEffectsVolume(volumeOf(DataManager::getInstance()->isSeEnable()));
    return audio().playEffect(text(path), loop, 1.0f, 0.0f, 1.0f);
}

void Sounds::stopSe(unsigned effectId)
{
    audio().stopEffect(effectId);
}

void Sounds::stopAllSe()
{
    audio().stopAllEffects();
}

unsigned Sounds::playVoice(const char* path)
{
    audio().setEffectsVolume(volumeOf(DataManager::getInstance()->isVoiceEnable()));
    return audio().playEffect(text(path), false, 1.0f, 0.0f, 1.0f);
}

void Sounds::stopVoice(unsigned effectId)
{
    audio().stopEffect(effectId);
}

void Sounds::stopAllVoice()
{
    audio().stopAllEffects();
}

// Holds until the next playBgm, which applies the stored level again even when the music stays the
// same.
void Sounds::setBgmVolume(float volume)
{
    audio().setBackgroundMusicVolume(volume);
}

void Sounds::preloadBgm(const char* path)
{
    audio().preloadBackgroundMusic(text(path));
}

void Sounds::preloadSe(const char* path)
{
    audio().preloadEffect(text(path));
}

void Sounds::stagePreload(int) {}

engine::VariantValue Sounds::getBgmPath(const char*)
{
    return engine::VariantValue(kGameMusic);
}

engine::VariantValue Sounds::getSePath(const char*)
{
    return engine::VariantValue();
}

} // namespace common
