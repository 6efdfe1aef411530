#pragma once

#include "engine/base/VariantValue.h"

namespace common {

// Music, sound effects and voices on the engine's audio engine. The player's stored levels
// (0 to 4, common::DataManager) set the volume, level x 0.25, before each start. The path of
// the music now playing is kept in the store, so that asking again for the same music changes
// only its volume. Voices play as effects and share the effects volume.
//
// Static functions, main thread only. Paths are asset names ("Sounds/..."). Effect ids come
// from the audio engine (0 when an effect could not start).
class Sounds {
public:
    Sounds() = delete;

    // The common music and effects, once at start.
    static void preload();
    // Starts "Sounds/game.mp3" looping from its beginning, whatever plays, and records it.
    static void playBgm();
    // Starts the music unless it is the one recorded as playing; records it in every case.
    static void playBgm(const char* path, bool loop);
    static bool isPlayBgm();
    // Stops the music (its data stays loaded) and records "stop".
    static void stopBgm();
    static unsigned playSE(const char* path);
    static unsigned playSE(const char* path, bool loop);
    static void stopSe(unsigned effectId);
    static void stopAllSe();
    static unsigned playVoice(const char* path);
    static void stopVoice(unsigned effectId);
    // Stops every effect channel, voices and effects alike.
    static void stopAllVoice();
    // Music volume 0.0 to 1.0, without a level.
    static void setBgmVolume(float volume);
    static void preloadBgm(const char* path);
    static void preloadSe(const char* path);
    // Does nothing.
    static void stagePreload(int stage);
    // "Sounds/game.mp3" (the argument is not used).
    static engine::VariantValue getBgmPath(const char* unused);
    // An empty value (the argument is not used).
    static engine::VariantValue getSePath(const char* unused);
};

} // namespace common
