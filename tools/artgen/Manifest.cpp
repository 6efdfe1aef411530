/*
 * Turns the text lines of a manifest into Picture records. readManifest walks the file once: it
 * takes the name and size off the front of a line, splits the remainder with words, and then
 * either checks key=value pairs against the known kinds and keys or hands the raw remainder to
 * readOldForm. Sheet and frame are cut from the name last. Reading stops at the first bad line,
 * and the pictures appended before it stay in the caller's vector.
 */
#include "Manifest.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

namespace artgen {

namespace {

const std::set<std::string>& kinds()
{
    static const std::set<std::string> k = {
        "panel", "dialog", "button", "tab", "toggle", "icon", "badge", "digit", "title", "plate",
        "textcard", "bar", "track", "pip", "slot", "bubble", "avatar", "bust", "portrait", "face",
        "background", "still", "overlay", "photo", "appicon", "logo", "spinner", "particle", "scratch",
        "clear", "wallpaper"};
    return k;
}

const std::set<std::string>& keys()
{
    static const std::set<std::string> k = {
        "color", "chara", "label", "icon", "radius", "style", "shape", "pressed", "on", "bg",
        "side", "who", "outfit", "lock", "face", "part", "look", "scene", "time", "shot",
        "tint", "sparkle", "size"};
    return k;
}

// Splits "a b=c d="e f"" into words, a double-quoted part kept whole (without its quotes).
bool words(const std::string& s, std::vector<std::string>& out)
{
    std::string cur;
    bool quoted = false;
    // Notes that the current word had a quote, so "" gives an empty word while a run of spaces
    // gives none.
    bool any = false;
    for (char c : s) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (c == ' ' && !quoted) {
            if (any || !cur.empty())
                out.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += c;
        }
    }
    if (any || !cur.empty())
        out.push_back(cur);
    // An odd number of quotes leaves the last one open, which the caller reports as an error.
    return !quoted;
}

// Drops the folder or sheet and the last extension: "ui/bt_ok.png" gives "bt_ok" and
// "a.plist:item_3.png" gives "item_3". A base without a dot is kept whole.
std::string stem(const std::string& name)
{
    const auto slash = name.find_last_of("/:");
    std::string base = name.substr(slash == std::string::npos ? 0 : slash + 1);
    return base.substr(0, base.find_last_of('.'));
}

// Counts UTF-8 characters by passing over continuation bytes (10xxxxxx), so a three-byte character
// counts once.
std::size_t characterCount(const std::string& s)
{
    std::size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

// The older "[colour] caption" form, read as a kind picked from the name.
void readOldForm(const std::string& rest, Picture& p)
{
    std::string first = rest.substr(0, rest.find(' '));
    std::string caption = rest;
    if (first == "transparent" || (!first.empty() && first[0] == '#')) {
        if (first[0] == '#')
            p.params["color"] = first;
        // Skips the colour word and one space: "#ffcc00 Start" leaves "Start". The text arrives
        // unsplit, so quotes stay in the caption.
        caption = rest.size() > first.size() ? rest.substr(first.size() + 1) : std::string();
    }
    const std::string base = stem(p.name);
    if (base.rfind("bt_", 0) == 0) {
        p.kind = "button";
        if (!caption.empty())
            p.params["label"] = caption;
    } else if (base.rfind("title_", 0) == 0) {
        p.kind = "title";
        p.params["label"] = caption.empty() ? base.substr(6) : caption;
    } else if (base.size() == 6 && base.rfind("item_", 0) == 0 && base[5] >= '0' && base[5] <= '9') {
        p.kind = "digit";
        p.params["label"] = base.substr(5);
    } else {
        p.kind = first == "transparent" ? "clear" : "panel";
        // The limit is in characters, not bytes, and a longer caption is not kept.
        if (!caption.empty() && characterCount(caption) <= 4 && p.kind == "panel")
            p.params["label"] = caption;
    }
}

} // namespace

std::string Picture::get(const std::string& key, const std::string& fallback) const
{
    auto it = params.find(key);
    return it == params.end() ? fallback : it->second;
}

bool Picture::flag(const std::string& key, bool fallback) const
{
    auto it = params.find(key);
    if (it == params.end())
        return fallback;
    // A key that is present with some other value means false, even when the fallback is true.
    return it->second == "1" || it->second == "yes" || it->second == "true";
}

bool isKnownKind(const std::string& kind)
{
    return kinds().count(kind) != 0;
}

bool readManifest(const std::string& path, std::vector<Picture>& out)
{
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "artgen: cannot read %s\n", path.c_str());
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // getline leaves the carriage return of a CRLF file at the end of the line.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        Picture p;
        p.where = path + ":" + std::to_string(number);
        std::string size;
        fields >> p.name >> size;
        auto x = size.find('x');
        // %d also reads negative numbers, hence the lower bound as well as the 4096 cap.
        if (p.name.empty() || x == std::string::npos || std::sscanf(size.c_str(), "%dx%d", &p.width, &p.height) != 2 ||
            p.width <= 0 || p.height <= 0 || p.width > 4096 || p.height > 4096) {
            std::fprintf(stderr, "artgen: %s: expected \"<name> <width>x<height> <kind> [key=value ...]\"\n",
                         p.where.c_str());
            return false;
        }
        std::string rest;
        std::getline(fields, rest);
        // With nothing but spaces left, the search gives npos and erase empties the string.
        rest.erase(0, rest.find_first_not_of(' '));
        std::vector<std::string> w;
        if (!words(rest, w)) {
            std::fprintf(stderr, "artgen: %s: a quote is not closed\n", p.where.c_str());
            return false;
        }
        if (!w.empty() && isKnownKind(w[0])) {
            p.kind = w[0];
            for (std::size_t i = 1; i < w.size(); ++i) {
                // Splits at the first '=', so a value may contain more of them. A repeated key
                // keeps its last value.
                const auto eq = w[i].find('=');
                const std::string key = w[i].substr(0, eq);
                if (eq == std::string::npos || !keys().count(key)) {
                    std::fprintf(stderr, "artgen: %s: unknown parameter \"%s\"\n", p.where.c_str(), w[i].c_str());
                    return false;
                }
                p.params[key] = w[i].substr(eq + 1);
            }
        } else {
            readOldForm(rest, p);
        }
        auto colon = p.name.find(':');
        if (colon != std::string::npos) {
            p.sheet = p.name.substr(0, colon);
            p.frame = p.name.substr(colon + 1);
            // Seven characters are one for the sheet's own name plus ".plist". The size test has
            // to come first, because the subtraction would wrap on a shorter string.
            if (p.sheet.size() < 7 || p.sheet.substr(p.sheet.size() - 6) != ".plist" || p.frame.empty()) {
                std::fprintf(stderr, "artgen: %s: a frame is \"<sheet>.plist:<frame>\"\n", p.where.c_str());
                return false;
            }
        }
        out.push_back(std::move(p));
    }
    return true;
}

} // namespace artgen
