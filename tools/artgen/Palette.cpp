/*
 * Defines the shared colours and turns text into one of them or into a custom colour. parse tries
 * the names first, then the hex form, and hands back the caller's fallback for anything else.
 */
#include "Palette.h"

#include <cstdlib>
#include <map>

namespace artgen {

const Color Palette::pink = Color::hex(0xf6a5c0);
const Color Palette::rose = Color::hex(0xee7a9c);
const Color Palette::cream = Color::hex(0xfff6ea);
const Color Palette::sky = Color::hex(0x9fd3f0);
const Color Palette::blue = Color::hex(0x6fb3e6);
const Color Palette::mint = Color::hex(0xa8e0cc);
const Color Palette::green = Color::hex(0x5cc98a);
const Color Palette::lemon = Color::hex(0xfbe38e);
const Color Palette::gold = Color::hex(0xf5b83d);
const Color Palette::peach = Color::hex(0xf9c4a4);
const Color Palette::lavender = Color::hex(0xc8b6ea);
const Color Palette::grey = Color::hex(0xb9bcc6);
const Color Palette::white = Color::hex(0xffffff);
const Color Palette::red = Color::hex(0xec5a6e);
const Color Palette::ink = Color::hex(0x4a3b52);
const Color Palette::shadow = Color::hex(0x5a3550, 0.28f);

Color Palette::parse(const std::string& text, const Color& fallback)
{
    // shadow is not in this table, so that name gives the fallback.
    static const std::map<std::string, Color> named = {
        {"pink", pink}, {"rose", rose}, {"cream", cream}, {"sky", sky}, {"blue", blue},
        {"mint", mint}, {"green", green}, {"lemon", lemon}, {"gold", gold}, {"peach", peach},
        {"lavender", lavender}, {"grey", grey}, {"white", white}, {"red", red}, {"ink", ink}};
    auto it = named.find(text);
    if (it != named.end())
        return it->second;
    // Exactly seven characters, so a form with extra alpha digits is not taken.
    if (text.size() == 7 && text[0] == '#') {
        char* end = nullptr;
        const unsigned long v = std::strtoul(text.c_str() + 1, &end, 16);
        // The digits must run to the terminator: "#f6a5c0" becomes 0xf6a5c0, while "#f6a5cg" stops
        // at the g and gives the fallback.
        if (end && *end == 0)
            return Color::hex(std::uint32_t(v));
    }
    return fallback;
}

} // namespace artgen
