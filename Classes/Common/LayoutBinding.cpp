/*
 * Writes the log lines for failed casts in LayoutBinding's header templates.
 */
#include "Common/LayoutBinding.h"

#include "engine/base/Log.h"

namespace common {

void LayoutBinding::logBadMember(const std::string& name, const char* file, const char* function, int line)
{
    engine::log("%s function:%s line:%d: layout member \"%s\" is missing or of the wrong kind", file, function, line,
                name.c_str());
}

// Reached only when a root was read but is no T; read() then returns null.
void LayoutBinding::logWrongRoot(const std::string& file, const std::string& nodeName)
{
    engine::log("LayoutBinding: %s: the root is not made by the \"%s\" loader", file.c_str(), nodeName.c_str());
}

} // namespace common
