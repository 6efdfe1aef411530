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

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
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

    Cast cast;
    if (!cast.load(characters))
        return 1;

    // Pictures are drawn on up to eight threads, each with its own text painter; files are
    // written as they are done, sheet frames are packed afterwards in name order.
    struct Job {
        const Picture* picture;
        std::string name;
        bool pressed;
    };
    std::vector<Job> jobs;
    for (const auto& [name, p] : byName) {
        jobs.push_back({p, name, false});
        if (p->kind == "button" && p->get("pressed") != "no" && !byName.count(pressedName(name)))
            jobs.push_back({p, pressedName(name), true});
    }
    std::vector<std::unique_ptr<Canvas>> frames(jobs.size());
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::atomic<int> files{0};
    auto work = [&] {
        TextPainter text;
        if (!font.empty() && !text.open(font)) {
            failed = true;
            return;
        }
        Studio studio{text, cast};
        for (std::size_t i = next++; i < jobs.size() && !failed; i = next++) {
            const Job& job = jobs[i];
            Canvas canvas(job.picture->width, job.picture->height);
            if (job.pressed)
                canvas = WidgetArt::pressedButton(*job.picture, studio);
            else if (!draw(*job.picture, studio, canvas)) {
                failed = true;
                return;
            }
            if (job.picture->sheet.empty()) {
                if (!canvas.writePng(out + "/" + job.name))
                    failed = true;
                ++files;
            } else {
                frames[i] = std::make_unique<Canvas>(std::move(canvas));
            }
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back(work);
    for (auto& t : pool)
        t.join();
    if (failed)
        return 1;

    std::map<std::string, SheetWriter> sheets;
    int frameCount = 0;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (!frames[i])
            continue;
        const std::string& name = jobs[i].name;
        sheets[jobs[i].picture->sheet].add(name.substr(name.find(':') + 1), std::move(*frames[i]));
        frames[i].reset();
        ++frameCount;
    }
    for (const auto& [sheet, writer] : sheets)
        if (!writer.write(out + "/" + sheet))
            return 1;
    std::printf("artgen: %d pictures and %zu sheets (%d frames) in %s\n", files.load(), sheets.size(), frameCount,
                out.c_str());
    return 0;
}
