#pragma once

#include <map>
#include <string>
#include <vector>

namespace artgen {

// One picture of a manifest line: "<name> <w>x<h> <kind> [key=value ...]" (docs/art.md).
// A name "sheet.plist:frame.png" is a frame of that sprite sheet; any other name is a picture
// file. Lines in the older form "<name> <w>x<h> [#rrggbb|transparent] <caption>" are read as
// a kind picked from the name. Lines starting with "#" and empty lines are skipped.
struct Picture {
    std::string name;
    std::string sheet; // empty for a picture file
    std::string frame;
    int width = 0;
    int height = 0;
    std::string kind;
    std::map<std::string, std::string> params;
    std::string where; // "file:line", for messages

    std::string get(const std::string& key, const std::string& fallback = std::string()) const;
    bool has(const std::string& key) const { return params.count(key) != 0; }
    bool flag(const std::string& key, bool fallback = false) const;
};

// The kinds a line may name.
bool isKnownKind(const std::string& kind);

// Appends the pictures of a manifest file; false (with the file and line on stderr) on a
// malformed line or an unreadable file.
bool readManifest(const std::string& path, std::vector<Picture>& out);

} // namespace artgen
