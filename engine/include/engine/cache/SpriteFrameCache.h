#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/SpriteFrame.h"

#include <map>
#include <set>
#include <string>

namespace engine {

// Named sprite frames, most of them from sprite sheets. A sheet is an XML property list:
// {"texture": png file name relative to the sheet's folder,
//  "frames": {name: {"x", "y", "w", "h" (ints, from the image's top-left),
//                    "rotated" (bool, optional), "offsetX", "offsetY", "sourceW",
//                    "sourceH" (optional)}}}.
// The cache retains its frames. A name already present keeps its first frame. Main thread.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // Adds every frame of a sheet (asset name of the .plist). A sheet already added changes
    // nothing. False and one log line when the sheet or its picture cannot be read.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same with the picture given: an asset name, else a name relative to the sheet.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    // Retains the frame under the name (replacing an earlier frame of that name).
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null (and a log line) when absent.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // Whether a frame of that name is present (no log line).
    bool hasSpriteFrame(const std::string& name) const;

    // Removes the frames the sheet added (frames of that name that came from elsewhere stay).
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    // Drops frames that only the cache holds.
    void removeUnusedSpriteFrames();
    std::size_t getSpriteFrameCount() const { return _frames.size(); }

private:
    SpriteFrameCache() = default;
    bool addSheet(const std::string& plist, Texture2D* texture, const std::string& textureFile);

    std::map<std::string, RefPtr<SpriteFrame>> _frames;
    // Sheet (full path) -> the names it added.
    std::map<std::string, std::set<std::string>> _sheets;
};

} // namespace engine
