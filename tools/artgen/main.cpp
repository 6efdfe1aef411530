// artgen: draws the game's pictures and sprite sheets from picture manifests (docs/art.md).
//
//   artgen --out <Resources folder> --font <ttf/ttc> --characters <CharacterList.plist> <manifest>...
//
// Frames of a sheet are packed into "<sheet>.png" beside "<sheet>.plist". Every output is PNG
// data, also for names ending in ".jpg" (the engine reads pictures by their content). A button
// also gets its pressed look as "<stem>_pressed.<ext>".
#include "Canvas.h"
#include "FigureArt.h"
#include "Manifest.h"
#include "SceneArt.h"
#include "SheetWriter.h"
#include "Studio.h"
#include "TextPainter.h"
#include "WidgetArt.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace artgen;

namespace {

std::string pressedName(const std::string& name)
{
    const auto dot = name.find_last_of('.');
    const auto slash = name.find_last_of("/:");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return name + "_pressed";
    return name.substr(0, dot) + "_pressed" + name.substr(dot);
}

bool draw(const Picture& p, Studio& studio, Canvas& out)
{
    if (WidgetArt::draw(p, studio, out) || FigureArt::draw(p, studio, out) || SceneArt::draw(p, studio, out))
        return true;
    std::fprintf(stderr, "artgen: %s: no drawing for kind \"%s\"\n", p.where.c_str(), p.kind.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    std::string out;
    std::string font;
    std::string characters;
    std::vector<std::string> manifests;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--out") && i + 1 < argc)
            out = argv[++i];
        else if (!std::strcmp(argv[i], "--font") && i + 1 < argc)
            font = argv[++i];
        else if (!std::strcmp(argv[i], "--characters") && i + 1 < argc)
            characters = argv[++i];
        else
            manifests.emplace_back(argv[i]);
    }
    if (out.empty() || manifests.empty() || characters.empty()) {
        std::fprintf(stderr, "usage: artgen --out <Resources folder> --characters <CharacterList.plist> "
                             "[--font <font file>] <manifest>...\n");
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
    Cast cast;
    if (!cast.load(characters))
        return 1;
    Studio studio{text, cast};

    std::map<std::string, SheetWriter> sheets;
    int files = 0;
    int frames = 0;
    auto put = [&](const Picture& p, const std::string& name, Canvas canvas) {
        const auto colon = name.find(':');
        if (colon == std::string::npos) {
            ++files;
            return canvas.writePng(out + "/" + name);
        }
        ++frames;
        sheets[p.sheet].add(name.substr(colon + 1), std::move(canvas));
        return true;
    };
    for (const auto& [name, p] : byName) {
        Canvas canvas(p->width, p->height);
        if (!draw(*p, studio, canvas) || !put(*p, name, std::move(canvas)))
            return 1;
        if (p->kind == "button" && p->get("pressed") != "no" && !byName.count(pressedName(name)))
            if (!put(*p, pressedName(name), WidgetArt::pressedButton(*p, studio)))
                return 1;
    }
    for (const auto& [sheet, writer] : sheets)
        if (!writer.write(out + "/" + sheet))
            return 1;
    std::printf("artgen: %d pictures and %zu sheets (%d frames) in %s\n", files, sheets.size(), frames, out.c_str());
    return 0;
}
