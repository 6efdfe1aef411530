/*
 * Builds the fixed looks of the characters in code and adds the one value kept as data, each
 * character's colour, from a property list. load() has to run before find() or extra() give useful
 * looks. Lookups return pointers into the cast's own storage, so the cast must outlive them.
 */
#include "Cast.h"

#include "Palette.h"

#include <plist/plist.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace artgen {

namespace {

Look look(const char* key, std::uint32_t hair, HairStyle style, std::uint32_t eyes, std::uint32_t skin, Outfit date,
          std::uint32_t dateColor)
{
    Look l;
    l.key = key;
    l.hair = Color::hex(hair);
    l.style = style;
    l.eyes = Color::hex(eyes);
    l.skin = Color::hex(skin);
    l.date = date;
    l.dateColor = Color::hex(dateColor);
    return l;
}

std::vector<Look> looks()
{
    std::vector<Look> v = {
        look("natsuki", 0x8a4a2a, HairStyle::Spiky, 0x8a5a2a, 0xfbdcc4, Outfit::Sporty, 0xf59a44),
        look("riku", 0x2f3550, HairStyle::Messy, 0x3c5fa8, 0xfde3d0, Outfit::Hoodie, 0x5d8fe0),
        look("yu", 0xe8c27a, HairStyle::Fluffy, 0x9a7a3a, 0xfde6d4, Outfit::Knit, 0xf6e2b0),
        look("akihito", 0x1f2433, HairStyle::Neat, 0x3a4a7a, 0xfbe0cc, Outfit::Cardigan, 0x5570c0),
        look("kazuaki", 0x4a3026, HairStyle::Slick, 0x6a4a30, 0xf6d6bc, Outfit::Barista, 0x6a4a3a),
        look("takuma", 0x3a1e2a, HairStyle::Wild, 0xb03a4a, 0xfadbc6, Outfit::Leather, 0x2e2a36),
        look("terada", 0x4a4066, HairStyle::Bowl, 0x5a4a8a, 0xfde4d2, Outfit::Parka, 0x8a78c8),
        look("izumi", 0xdfe6f2, HairStyle::Long, 0x4aa0a0, 0xfdeade, Outfit::Coat, 0xf4f6fa),
    };
    // Accessories go by position in the list above: 3 is akihito, 6 terada, 1 riku, 5 takuma. The
    // position plus one is also the relation id, so reordering the entries breaks both.
    v[3].glasses = true;
    v[6].glasses = true;
    v[1].headphones = true;
    v[5].earring = true;
    return v;
}

std::string stringAt(plist_t dict, const char* key)
{
    plist_t node = plist_dict_get_item(dict, key);
    if (!node || plist_get_node_type(node) != PLIST_STRING)
        return {};
    char* s = nullptr;
    plist_get_string_val(node, &s);
    std::string out = s ? s : "";
    // plist_get_string_val hands over an allocated copy, which is the caller's to free.
    std::free(s);
    return out;
}

} // namespace

bool Cast::load(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream data;
    data << in.rdbuf();
    const std::string xml = data.str();
    plist_t root = nullptr;
    // If the file can't be opened, `root` stays null and ends in the same error as text that
    // doesn't parse.
    if (in)
        plist_from_memory(xml.data(), uint32_t(xml.size()), &root);
    if (!root || plist_get_node_type(root) != PLIST_DICT) {
        std::fprintf(stderr, "artgen: cannot read the character table %s\n", file.c_str());
        if (root)
            plist_free(root);
        return false;
    }
    bool ok = true;
    auto all = looks();
    for (std::size_t i = 0; i < all.size(); ++i) {
        Look l = all[i];
        l.relation = int(i) + 1;
        plist_t entry = plist_dict_get_item(root, std::to_string(l.relation).c_str());
        const std::string colour = entry ? stringAt(entry, "CharaColor") : std::string();
        // Alpha 0 marks a missing colour, because an empty or unusable text is parsed with this as
        // its default.
        const Color none{0, 0, 0, 0};
        l.color = Palette::parse(colour, none);
        if (l.color.a == 0) {
            std::fprintf(stderr, "artgen: %s: character %d has no \"CharaColor\" (#rrggbb)\n", file.c_str(), l.relation);
            // Carries on after a missing colour, so one run reports all of them; the look is
            // stored even so.
            ok = false;
        }
        _byKey[l.key] = l;
    }
    plist_free(root);
    // The extra has no table entry and stays out of `_byKey`, with relation 0 and a fixed grey.
    _extra = look("extra", 0x9a6a4a, HairStyle::Slick, 0x4a3a2a, 0xf6d8c0, Outfit::Leather, 0x6a7080);
    _extra.color = Palette::grey;
    return ok;
}

const Look* Cast::find(const std::string& who) const
{
    auto it = _byKey.find(who);
    if (it != _byKey.end())
        return &it->second;
    // File keys are tried first, then ids compared as text, so "3" finds yu but "03" finds
    // nothing.
    for (const auto& [key, l] : _byKey)
        if (std::to_string(l.relation) == who)
            return &l;
    if (who == "extra")
        return &_extra;
    return nullptr;
}

} // namespace artgen
