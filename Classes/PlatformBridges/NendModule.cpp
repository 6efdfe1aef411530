/*
 * Keeps a map from spot id to ad view and logs each change to it. The create functions write an
 * entry, while show and hide look it up through find and flip only its visible flag. View events
 * take a separate path: they go straight to the engine's dispatcher and neither read nor change
 * the map.
 */
#include "PlatformBridges/NendModule.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"

#include <map>

namespace {

std::map<std::string, NendModule::View>& views()
{
    static std::map<std::string, NendModule::View> all;
    return all;
}

// Uses map::find because operator[] would insert an empty view for an unknown spot. The pointer
// stays valid while other spots are added, but not after reset.
NendModule::View* find(const std::string& spotId)
{
    auto it = views().find(spotId);
    return it == views().end() ? nullptr : &it->second;
}

} // namespace

void NendModule::createNADViewBottom(const std::string& apiKey, const std::string& spotId)
{
    View view;
    view.apiKey = apiKey;
    view.bottom = true;
    view.visible = true;
    // Overwrites the spot's whole entry, so a view hidden earlier becomes visible again when it is
    // recreated.
    views()[spotId] = view;
    engine::log("[nend] ad view %s at the bottom of the screen, shown", spotId.c_str());
}

void NendModule::createNADView(const std::string& apiKey, const std::string& spotId, engine::Vec2 position,
                               bool flag)
{
    View view;
    view.apiKey = apiKey;
    view.position = position;
    view.flag = flag;
    view.visible = true;
    views()[spotId] = view;
    engine::log("[nend] ad view %s at (%.1f, %.1f), shown", spotId.c_str(), position.x, position.y);
}

void NendModule::showNADView(const std::string& spotId)
{
    View* view = find(spotId);
    if (!view) {
        engine::log("[nend] no ad view %s to show", spotId.c_str());
        return;
    }
    view->visible = true;
    engine::log("[nend] ad view %s shown", spotId.c_str());
}

void NendModule::hideNADView(const std::string& spotId)
{
    View* view = find(spotId);
    if (!view) {
        engine::log("[nend] no ad view %s to hide", spotId.c_str());
        return;
    }
    view->visible = false;
    engine::log("[nend] ad view %s hidden", spotId.c_str());
}

const NendModule::View* NendModule::getView(const std::string& spotId)
{
    return find(spotId);
}

void NendModule::dispatchViewEvent(int code)
{
    // Listeners get a pointer to this local, so they must read the code during the dispatch and
    // not keep the pointer.
    int value = code;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(VIEW_EVENT, &value);
}

void NendModule::reset()
{
    views().clear();
}
