/*
 * Parses bytes as JSON, loads them into the shared ad settings and queries those, clearing the
 * settings before and after so no input affects the next.
 */
#include "FuzzTargets.h"

#include "PlatformBridges/AdSettings.h"
#include "PlatformBridges/Plavio.h"

#include <nlohmann/json.hpp>

namespace fuzz {

// An ad-configuration reply read as the reply handler reads it, then every lookup.
int adReply(const std::uint8_t* data, std::size_t size)
{
    if (size > AdSettings::kPlavioMaxReplyBytes)
        return 0;
    // With exceptions off, malformed text yields a discarded value instead of a throw.
    const nlohmann::json reply = nlohmann::json::parse(data, data + size, nullptr, false);
    if (reply.is_discarded())
        return 0;
    Plavio::adSetting.clear();
    Plavio::setJsonData(reply);
    for (const char* type : {"1", "2", "3", "4", "5"}) {
        const int count = Plavio::getAdTypeCount(type);
        // Runs from -1 to count to cover the index just outside each end.
        for (int i = -1; i <= count; ++i) {
            (void)Plavio::getAdNetwork(type, i);
            (void)Plavio::getFrequency(type, i);
        }
    }
    (void)Plavio::getReleaseStatus();
    Plavio::adSetting.clear();
    return 0;
}

} // namespace fuzz
