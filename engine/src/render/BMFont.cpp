/*
 * Loads bitmap fonts from BMFont text descriptions and answers glyph and kerning lookups.
 * getOrLoad reads a file and keeps the parsed font in a table under its full path, while
 * createFromText parses given text and returns an autoreleased font outside that table. Both rely
 * on parse, which reads the lines first, then loads the page textures through TextureCache, and
 * last drops the glyphs whose page has no texture.
 */
#include "engine/render/BMFont.h"

#include "engine/base/Log.h"
#include "engine/cache/TextureCache.h"
#include "engine/io/FileUtils.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace engine {

namespace {

std::map<std::string, RefPtr<BMFont>>& loadedFonts()
{
    static std::map<std::string, RefPtr<BMFont>> fonts;
    return fonts;
}

// Splits one line into its tag and key=value pairs (values may be quoted).
void splitLine(const std::string& line, std::string& tag, std::map<std::string, std::string>& values)
{
    // The line: page id=0 file="a b.png" gives the tag "page" and the values id = 0 and file = a
    // b.png, the quotes keeping the blank. An empty line gives an empty tag, which parse passes
    // over.
    std::size_t i = 0;
    const std::size_t n = line.size();
    auto skipSpace = [&]() {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
    };
    skipSpace();
    std::size_t start = i;
    while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
        ++i;
    tag = line.substr(start, i - start);
    while (true) {
        skipSpace();
        if (i >= n)
            break;
        start = i;
        while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t')
            ++i;
        std::string key = line.substr(start, i - start);
        std::string value;
        if (i < n && line[i] == '=') {
            ++i;
            if (i < n && line[i] == '"') {
                ++i;
                start = i;
                while (i < n && line[i] != '"')
                    ++i;
                value = line.substr(start, i - start);
                // Steps over the closing quote. Without one the value runs to the end of the line
                // and there is nothing to step over.
                if (i < n)
                    ++i;
            } else {
                start = i;
                while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                    ++i;
                value = line.substr(start, i - start);
            }
        }
        // A repeated key keeps its last value. A word without "=" is stored with an empty value,
        // which number() treats like a missing key.
        values[key] = value;
    }
}

// Sizes, offsets and positions, in pixels. The game's fonts are under 100 px on pages under
// 2048 px; anything far beyond would only overflow when drawn.
constexpr double kMaxMetric = 65536.0;
// Pages of one font (each a texture).
constexpr int kMaxPages = 64;

// The value's number, or the fallback when the key is missing or empty; `bad` is set when it
// is no finite number within +-limit.
double number(const std::map<std::string, std::string>& values, const char* key, double fallback, double limit,
              bool& bad)
{
    auto it = values.find(key);
    if (it == values.end() || it->second.empty())
        return fallback;
    const double v = std::strtod(it->second.c_str(), nullptr);
    // Written as a negated <= because strtod also accepts "nan", and NaN fails every comparison; a
    // plain > would let it through.
    if (!(std::fabs(v) <= limit)) {
        bad = true;
        return fallback;
    }
    return v;
}

float num(const std::map<std::string, std::string>& values, const char* key, bool& bad)
{
    return static_cast<float>(number(values, key, 0, kMaxMetric, bad));
}

} // namespace

BMFont* BMFont::getOrLoad(const std::string& fntPath)
{
    auto& files = FileUtils::getInstance();
    std::string full = files.fullPathForFilename(fntPath);
    auto& fonts = loadedFonts();
    if (auto it = fonts.find(full); it != fonts.end())
        return it->second.get();
    std::string text = files.getStringFromFile(full);
    if (text.empty()) {
        log("BMFont: cannot read \"%s\"", fntPath.c_str());
        return nullptr;
    }
    auto slash = full.find_last_of('/');
    // The slash stays on, so page names can be appended directly: "fonts/a.fnt" gives "fonts/".
    std::string dir = slash == std::string::npos ? std::string() : full.substr(0, slash + 1);
    RefPtr<BMFont> font(new BMFont());
    // Drops the reference from creation, leaving the RefPtr as the owner, so the early return
    // below frees the font.
    font->release();
    if (!font->parse(text, dir)) {
        log("BMFont: cannot load \"%s\"", fntPath.c_str());
        return nullptr;
    }
    // Only parsed fonts are stored, so a failed load is tried again on the next call. The full
    // path as key lets different names for one file share a font.
    fonts[full] = font;
    return font.get();
}

BMFont* BMFont::createFromText(const std::string& text, const std::string& baseDir)
{
    auto* font = new BMFont();
    if (!font->parse(text, baseDir)) {
        font->release();
        return nullptr;
    }
    font->autorelease();
    return font;
}

void BMFont::purgeCache()
{
    // Drops the table's references. A pointer from getOrLoad may dangle after this unless its
    // holder has retained the font.
    loadedFonts().clear();
}

bool BMFont::parse(const std::string& text, const std::string& baseDir)
{
    std::istringstream in(text);
    std::string line;
    std::string tag;
    // Ordered by page number, so the first and last entries give the range checked after the loop.
    std::map<int, std::string> pageFiles;
    bool sawCommon = false;
    int badLines = 0;
    while (std::getline(in, line)) {
        std::map<std::string, std::string> v;
        splitLine(line, tag, v);
        bool bad = false;
        if (tag == "info") {
            // The size may be written with a minus sign; only its magnitude is kept.
            _fontSize = std::abs(num(v, "size", bad));
        } else if (tag == "common") {
            _lineHeight = num(v, "lineHeight", bad);
            _base = num(v, "base", bad);
            sawCommon = true;
        } else if (tag == "page") {
            // The fallback of -1 turns a page line without an id into a bad line. An id of 64
            // still passes here, but makes a page count of 65, which is refused after the loop.
            const double id = number(v, "id", -1, kMaxPages, bad);
            if (!bad && id >= 0)
                pageFiles[int(id)] = v["file"];
            else
                bad = true;
        } else if (tag == "char") {
            long id = std::strtol(v["id"].c_str(), nullptr, 10);
            // Ids outside the Unicode range, such as -1, are skipped without being counted as bad
            // lines.
            if (id < 0 || id > 0x10FFFF)
                continue;
            FontGlyph g;
            g.rect = Rect(num(v, "x", bad), num(v, "y", bad), num(v, "width", bad), num(v, "height", bad));
            g.xOffset = num(v, "xoffset", bad);
            g.yOffset = num(v, "yoffset", bad);
            g.xAdvance = num(v, "xadvance", bad);
            g.page = int(number(v, "page", 0, kMaxPages, bad));
            // One number out of range drops the whole glyph, since its fallback of 0 would draw it
            // wrongly.
            if (!bad)
                _glyphs[char32_t(id)] = g;
        } else if (tag == "kerning") {
            long first = std::strtol(v["first"].c_str(), nullptr, 10);
            long second = std::strtol(v["second"].c_str(), nullptr, 10);
            float amount = num(v, "amount", bad);
            // The first character goes into the upper 32 bits and the second into the lower, the
            // same packing getKerning looks up. Zero amounts are left out because a missing pair
            // already reads as 0.
            if (first >= 0 && second >= 0 && amount != 0)
                _kernings[(std::uint64_t(first) << 32) | std::uint64_t(second)] = amount;
        }
        if (bad)
            ++badLines;
    }
    if (badLines > 0)
        log("BMFont: %d lines with a number out of range left out", badLines);
    if (!sawCommon || _lineHeight <= 0) {
        log("BMFont: no \"common\" line with a line height");
        return false;
    }
    if (pageFiles.empty()) {
        log("BMFont: no pages");
        return false;
    }
    // The highest page number sets the count: pages 0 and 2 give three slots, of which slot 1
    // stays null.
    int pageCount = pageFiles.rbegin()->first + 1;
    if (pageFiles.begin()->first < 0 || pageCount > kMaxPages) {
        log("BMFont: bad page numbers");
        return false;
    }
    _pages.assign(std::size_t(pageCount), RefPtr<Texture2D>());
    for (const auto& [id, file] : pageFiles) {
        // A name with ".." could lead out of baseDir, so a single one fails the whole font.
        if (file.empty() || file.find("..") != std::string::npos) {
            log("BMFont: bad page file \"%s\"", file.c_str());
            return false;
        }
        Texture2D* page = TextureCache::getInstance()->addImage(baseDir + file);
        if (!page) {
            log("BMFont: cannot load page \"%s\"", file.c_str());
            return false;
        }
        _pages[std::size_t(id)] = page;
    }
    // Char lines may come before the page lines, so page numbers can be checked only now. The
    // iterator moves on by itself only when the entry is kept, as erase already returns the next
    // one.
    for (auto it = _glyphs.begin(); it != _glyphs.end();) {
        if (it->second.page < 0 || it->second.page >= pageCount || !_pages[std::size_t(it->second.page)])
            it = _glyphs.erase(it);
        else
            ++it;
    }
    return true;
}

const FontGlyph* BMFont::getGlyph(char32_t c)
{
    auto it = _glyphs.find(c);
    // The pointer leads into the font's own table and must not be used after the font is gone.
    return it == _glyphs.end() ? nullptr : &it->second;
}

float BMFont::getKerning(char32_t first, char32_t second) const
{
    if (_kernings.empty())
        return 0;
    auto it = _kernings.find((std::uint64_t(first) << 32) | std::uint64_t(second));
    return it == _kernings.end() ? 0 : it->second;
}

} // namespace engine
