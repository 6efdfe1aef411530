#pragma once

#include "Common/PopupBase.h"

namespace common {

class GameManager;

// A plain whole-window popup that knows the game manager. Main thread.
class GamePopup : public PopupBase {
public:
    // Autoreleased; null on failure.
    static GamePopup* create(int priority);

    GameManager* getGameManager() const { return _gameManager; }

private:
    GamePopup() = default;
    // Not owned: the one game manager lives until the process ends.
    GameManager* _gameManager = nullptr;
};

} // namespace common
