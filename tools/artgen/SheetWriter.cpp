/*
 * Collects named pictures, places them in rows on one texture and writes that as a PNG with a
 * property list of the frame rectangles. All the work happens in write(), which leaves the stored
 * frames unchanged. It uses two index orders over the same list, one by height for packing and one
 * by name for the output, and the positions are indexed like the frames themselves.
 */
#include "SheetWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace artgen {

namespace {

constexpr int kPad = 2;
constexpr int kMaxWidth = 4096;

// Escapes what has meaning between tags. Going byte by byte is fine for UTF-8, whose multi-byte
// sequences contain no ASCII bytes.
std::string xmlEscape(const std::string& s)
{
    std::string out;
    for (char c : s) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

} // namespace

void SheetWriter::add(const std::string& frameName, Canvas picture)
{
    _frames.emplace_back(frameName, std::move(picture));
}

bool SheetWriter::write(const std::string& plistPath) const
{
    std::vector<std::size_t> order(_frames.size());
    long area = 0;
    int widest = 1;
    for (std::size_t i = 0; i < _frames.size(); ++i) {
        order[i] = i;
        area += long(_frames[i].second.width() + kPad) * (_frames[i].second.height() + kPad);
        widest = std::max(widest, _frames[i].second.width() + kPad);
    }
    // With the tallest first, the first frame of a row sets its height. Equal heights are ordered
    // by name, so the layout does not hang on the order of adding.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const Canvas& ca = _frames[a].second;
        const Canvas& cb = _frames[b].second;
        if (ca.height() != cb.height())
            return ca.height() > cb.height();
        return _frames[a].first < _frames[b].first;
    });
    int width = 64;
    // Doubles until the widest frame fits and a square of this width would hold the total area.
    // Three 100 x 100 frames count 102 * 102 each, 31212 together: 128 squared is 16384, so the
    // width becomes 256.
    while (width < widest || long(width) * width < area)
        width *= 2;
    if (width > kMaxWidth) {
        std::fprintf(stderr, "artgen: %s: frames do not fit a %d-pixel texture\n", plistPath.c_str(), kMaxWidth);
        return false;
    }

    struct Place {
        int x, y;
    };
    std::vector<Place> places(_frames.size());
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (std::size_t i : order) {
        const Canvas& c = _frames[i].second;
        // The gap after the frame is left out of this test, so a frame may end exactly at the
        // right edge.
        if (x + c.width() > width) {
            x = 0;
            y += rowHeight + kPad;
            rowHeight = 0;
        }
        places[i] = {x, y};
        x += c.width() + kPad;
        rowHeight = std::max(rowHeight, c.height());
    }
    // The height is just what the rows take, not a power of two.
    Canvas texture(width, y + rowHeight);
    for (std::size_t i = 0; i < _frames.size(); ++i)
        texture.paste(_frames[i].second, places[i].x, places[i].y);

    std::filesystem::path plist(plistPath);
    std::filesystem::path png = plist;
    png.replace_extension(".png");
    // The texture goes first; if it fails, the property list is not touched.
    if (!texture.writePng(png.string()))
        return false;

    std::vector<std::size_t> byName(_frames.size());
    for (std::size_t i = 0; i < byName.size(); ++i)
        byName[i] = i;
    std::sort(byName.begin(), byName.end(), [&](std::size_t a, std::size_t b) { return _frames[a].first < _frames[b].first; });
    std::ofstream out(plistPath);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n"
        << "    <key>texture</key>\n    <string>" << xmlEscape(png.filename().string()) << "</string>\n"
        << "    <key>frames</key>\n    <dict>\n";
    for (std::size_t i : byName) {
        const Canvas& c = _frames[i].second;
        out << "        <key>" << xmlEscape(_frames[i].first) << "</key>\n        <dict>"
            << "<key>x</key><integer>" << places[i].x << "</integer>"
            << "<key>y</key><integer>" << places[i].y << "</integer>"
            << "<key>w</key><integer>" << c.width() << "</integer>"
            << "<key>h</key><integer>" << c.height() << "</integer></dict>\n";
    }
    out << "    </dict>\n</dict>\n</plist>\n";
    // A failed open leaves the stream in an error state that the writes do not reset, so it is
    // reported here too.
    if (!out) {
        std::fprintf(stderr, "artgen: cannot write %s\n", plistPath.c_str());
        return false;
    }
    return true;
}

} // namespace artgen
