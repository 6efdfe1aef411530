#include "Manifest.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace artgen {

namespace {

bool parseColor(const std::string& s, Rgba& out)
{
    if (s.size() != 7 || s[0] != '#')
        return false;
    unsigned v = 0;
    for (std::size_t i = 1; i < 7; ++i) {
        char c = s[i];
        int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (d < 0)
            return false;
        v = v * 16 + unsigned(d);
    }
    out = Rgba{std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v), 255};
    return true;
}

} // namespace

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
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        Picture p;
        std::string size;
        fields >> p.name >> size;
        auto x = size.find('x');
        if (p.name.empty() || x == std::string::npos || std::sscanf(size.c_str(), "%dx%d", &p.width, &p.height) != 2 ||
            p.width <= 0 || p.height <= 0 || p.width > 4096 || p.height > 4096) {
            std::fprintf(stderr, "artgen: %s:%d: expected \"<name> <width>x<height> [<colour>] <caption>\"\n",
                         path.c_str(), number);
            return false;
        }
        std::string rest;
        std::getline(fields, rest);
        rest.erase(0, rest.find_first_not_of(' '));
        std::string first = rest.substr(0, rest.find(' '));
        if (first == "transparent") {
            p.hasColor = p.transparent = true;
        } else if (!first.empty() && first[0] == '#') {
            if (!parseColor(first, p.color)) {
                std::fprintf(stderr, "artgen: %s:%d: bad colour %s\n", path.c_str(), number, first.c_str());
                return false;
            }
            p.hasColor = true;
        }
        p.caption = p.hasColor ? (rest.size() > first.size() ? rest.substr(first.size() + 1) : std::string()) : rest;
        auto colon = p.name.find(':');
        if (colon != std::string::npos) {
            p.sheet = p.name.substr(0, colon);
            p.frame = p.name.substr(colon + 1);
            if (p.sheet.size() < 7 || p.sheet.substr(p.sheet.size() - 6) != ".plist" || p.frame.empty()) {
                std::fprintf(stderr, "artgen: %s:%d: a frame is \"<sheet>.plist:<frame>\"\n", path.c_str(), number);
                return false;
            }
        }
        out.push_back(std::move(p));
    }
    return true;
}

} // namespace artgen
