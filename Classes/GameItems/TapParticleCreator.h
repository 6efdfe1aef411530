#pragma once

namespace Character {

class TapParticle;

// Builds the tap particle from "ccbItems/TapParticle.ccbi". Main thread.
class TapParticleCreator {
public:
    TapParticleCreator() = delete;

    // Autoreleased (the card that adds it owns it); null, with the reader's log line, when the
    // layout cannot be read.
    static TapParticle* createItem();
};

} // namespace Character
