/*
 * Builds the popup and attaches the shared game manager once init has succeeded.
 */
#include "Common/GamePopup.h"

#include "Common/GameManager.h"

namespace common {

GamePopup* GamePopup::create(int priority)
{
    auto* popup = new GamePopup;
    if (!popup->init(priority, false)) {
        // Not yet autoreleased, so no pool will release it a second time.
        delete popup;
        return nullptr;
    }
    popup->_gameManager = GameManager::getInstance();
    popup->autorelease();
    return popup;
}

} // namespace common
