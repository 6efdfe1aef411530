/*
 * Registers two handlers that pass calls from Java on to common::CommFunc, one with four texts and
 * one with none.
 */
#include "PlatformBridges/JavaNativeMethods.h"

#include "Common/CommFunc.h"
#include "engine/base/Log.h"
#include "engine/platform/JavaBridge.h"

#include <string>
#include <vector>

namespace Ext {

namespace {

// Java decides how many arguments arrive, so a missing one reads as "" instead of indexing past
// the end: with three given, argument(args, 3) is "".
std::string argument(const std::vector<std::string>& args, std::size_t i)
{
    return i < args.size() ? args[i] : std::string();
}

} // namespace

void JavaNativeMethods::registerAll()
{
    engine::JavaBridge& bridge = engine::JavaBridge::getInstance();
    bridge.registerNativeMethod("getNativeCallBack", [](const std::vector<std::string>& args) {
        common::CommFunc::postAndroidNativeCallBack(argument(args, 0), argument(args, 1), argument(args, 2),
                                                    argument(args, 3));
    });
    bridge.registerNativeMethod("postShareNotification", [](const std::vector<std::string>&) {
        engine::log("シェアポップ アプリ画面に戻ってきた");
        common::CommFunc::postShareCallBack();
    });
}

} // namespace Ext
