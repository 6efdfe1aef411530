#pragma once

#include "Color.h"

#include <map>
#include <string>

namespace artgen {

enum class HairStyle { Spiky, Messy, Fluffy, Neat, Slick, Wild, Bowl, Long };
enum class Outfit { Sporty, Hoodie, Knit, Cardigan, Barista, Leather, Parka, Coat };

// How one character is drawn. The colour comes from the character table; the rest is the
// character's fixed look.
struct Look {
    std::string key; // file key, "natsuki"
    int relation = 0;
    Color color;     // the character's colour
    Color hair;
    HairStyle style = HairStyle::Neat;
    Color eyes;
    Color skin;
    Outfit date = Outfit::Sporty;
    Color dateColor;
    bool glasses = false;
    bool headphones = false;
    bool earring = false;
};

// The eight characters' looks, with their colours read from "GameText/CharacterList.plist"
// ("CharaColor" of each entry).
class Cast {
public:
    // False (and a message on stderr) when the table cannot be read or lacks a colour.
    bool load(const std::string& characterListFile);
    // The look of a relation id ("3") or file key ("yu"); null when unknown.
    const Look* find(const std::string& who) const;
    // The unnamed extra of the stories.
    const Look& extra() const { return _extra; }

private:
    std::map<std::string, Look> _byKey;
    Look _extra;
};

} // namespace artgen
