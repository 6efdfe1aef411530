// artgen: draws the game's placeholder pictures and sprite sheets from picture manifests.
//
//   artgen --out <Resources folder> --font <ttf/ttc> <manifest>...
//
// Each picture is a rounded panel in its colour with its caption written on it; frames of a
// sheet are packed into "<sheet>.png" beside "<sheet>.plist". Every output is PNG data, also
// for names ending in ".jpg" (the engine reads pictures by their content).
#include "Canvas.h"
#include "Manifest.h"
#include "SheetWriter.h"
#include "TextPainter.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace artgen;

namespace {

std::uint32_t hashName(const std::string& s)
{
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s)
        h = (h ^ c) * 16777619u;
    return h;
}

// A soft colour picked from the name, so that the same name always looks the same.
Rgba colorFor(const std::string& name)
{
    static const Rgba palette[] = {
        {0xF4, 0xA6, 0xB8, 255}, {0xA8, 0xD8, 0xEA, 255}, {0xB8, 0xE0, 0xA8, 255}, {0xF8, 0xD3, 0x8C, 255},
        {0xC9, 0xB6, 0xE4, 255}, {0xF2, 0xB8, 0x96, 255}, {0x9F, 0xD6, 0xC9, 255}, {0xE8, 0xC4, 0xD8, 255},
    };
    return palette[hashName(name) % (sizeof palette / sizeof palette[0])];
}

Rgba darker(const Rgba& c)
{
    return Rgba{std::uint8_t(c.r * 3 / 5), std::uint8_t(c.g * 3 / 5), std::uint8_t(c.b * 3 / 5), 255};
}

std::string stem(const std::string& name)
{
    std::string base = name.substr(name.find_last_of("/:") == std::string::npos ? 0 : name.find_last_of("/:") + 1);
    return base.substr(0, base.find_last_of('.'));
}

Canvas draw(const Picture& p, TextPainter& text)
{
    Canvas canvas(p.width, p.height);
    const Rgba fill = p.hasColor ? p.color : colorFor(p.name);
    const int border = std::max(1, std::min(p.width, p.height) / 40);
    const int radius = std::min(p.width, p.height) / 8;
    const Rgba edge = p.transparent ? Rgba{90, 90, 90, 255} : darker(fill);
    canvas.fillRoundedRect(0, 0, p.width, p.height, radius, edge);
    canvas.fillRoundedRect(border, border, p.width - 2 * border, p.height - 2 * border, std::max(0, radius - border),
                           p.transparent ? Rgba{0, 0, 0, 0} : fill);
    const int luminance = (fill.r * 299 + fill.g * 587 + fill.b * 114) / 1000;
    const Rgba ink = p.transparent || luminance > 140 ? Rgba{40, 40, 48, 255} : Rgba{255, 255, 255, 255};
    // A line with a colour but no caption is a plain panel (backgrounds, bars, bubbles).
    const std::string caption = p.caption.empty() && !p.hasColor ? stem(p.name) : p.caption;
    const int margin = border + std::max(1, std::min(p.width, p.height) / 16);
    text.drawCentered(canvas, margin, margin, p.width - 2 * margin, p.height - 2 * margin, caption, ink,
                      std::max(8, std::min(64, p.height / 3)));
    return canvas;
}

} // namespace

int main(int argc, char** argv)
{
    std::string out;
    std::string font;
    std::vector<std::string> manifests;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--out") && i + 1 < argc)
            out = argv[++i];
        else if (!std::strcmp(argv[i], "--font") && i + 1 < argc)
            font = argv[++i];
        else
            manifests.emplace_back(argv[i]);
    }
    if (out.empty() || manifests.empty()) {
        std::fprintf(stderr, "usage: artgen --out <Resources folder> [--font <font file>] <manifest>...\n");
        return 2;
    }
    std::vector<Picture> pictures;
    for (const auto& m : manifests)
        if (!readManifest(m, pictures))
            return 1;

    // A name listed twice keeps its first line.
    std::map<std::string, const Picture*> byName;
    for (const auto& p : pictures)
        byName.emplace(p.name, &p);

    TextPainter text;
    if (!font.empty() && !text.open(font))
        return 1;

    std::map<std::string, SheetWriter> sheets;
    int files = 0;
    for (const auto& [name, p] : byName) {
        Canvas canvas = draw(*p, text);
        if (p->sheet.empty()) {
            if (!canvas.writePng(out + "/" + p->name))
                return 1;
            ++files;
        } else {
            sheets[p->sheet].add(p->frame, std::move(canvas));
        }
    }
    for (const auto& [sheet, writer] : sheets)
        if (!writer.write(out + "/" + sheet))
            return 1;
    std::printf("artgen: %d pictures and %zu sheets (%zu frames) in %s\n", files, sheets.size(),
                byName.size() - std::size_t(files), out.c_str());
    return 0;
}
