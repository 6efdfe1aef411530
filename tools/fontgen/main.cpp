// Makes a bitmap font in the .fnt text format with PNG pages: every character found in the
// given text files (UTF-8), plus ASCII, common punctuation, kana and full-width forms.
//
//   fontgen --font FILE --size 40 --out DIR/name.fnt [--page 2048] [--scan FILE_OR_DIR ...]
//
// Directories are scanned recursively for *.plist, *.ccb*, *.txt, *.json, *.cpp and *.h files and
// every file in a ccbItems folder.
#include "engine/base/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Both ends are included, so 0x20 to 0x7E adds 95 characters. The set drops duplicates, which lets
// ranges and scanned text overlap freely.
void addRange(std::set<char32_t>& set, char32_t from, char32_t to)
{
    for (char32_t c = from; c <= to; ++c)
        set.insert(c);
}

// The characters the font gets even when no path is scanned. The ASCII range has to come from
// here, because scanUtf8 leaves out everything below 0x80.
std::set<char32_t> baseCharacters()
{
    std::set<char32_t> set;
    addRange(set, 0x20, 0x7E);
    addRange(set, 0x3000, 0x301F); // CJK punctuation and brackets
    addRange(set, 0x3041, 0x3096); // hiragana
    addRange(set, 0x309B, 0x309E);
    addRange(set, 0x30A1, 0x30FE); // katakana
    addRange(set, 0xFF01, 0xFF5E); // full-width forms
    addRange(set, 0xFF61, 0xFF65);
    const char32_t extra[] = {0x00A0, 0x00B7, 0x00D7, 0x00F7, 0x2010, 0x2013, 0x2014, 0x2015, 0x2018, 0x2019,
                              0x201C, 0x201D, 0x2025, 0x2026, 0x2030, 0x203B, 0x2190, 0x2191, 0x2192, 0x2193,
                              0x2460, 0x2461, 0x2462, 0x2463, 0x2464, 0x25A0, 0x25A1, 0x25B2, 0x25B3, 0x25BC,
                              0x25BD, 0x25C6, 0x25C7, 0x25CB, 0x25CE, 0x25CF, 0x2605, 0x2606, 0x2640, 0x2642,
                              0x2660, 0x2661, 0x2663, 0x2664, 0x2665, 0x2666, 0x266A, 0x266B, 0x266C};
    set.insert(std::begin(extra), std::end(extra));
    return set;
}

// Skipping codes below 0x80 keeps line breaks, tabs and other control characters of the scanned
// files out of the font. Variation selectors (0xFE00 to 0xFE0F) and the byte order mark are
// dropped too, as they are not drawn by themselves.
void scanUtf8(const std::string& text, std::set<char32_t>& out)
{
    for (char32_t cp : engine::Utf8::decode(text))
        if (cp >= 0x80 && !(cp >= 0xFE00 && cp <= 0xFE0F) && cp != 0xFEFF)
            out.insert(cp);
}

// Only the last extension counts and case matters. The rfind call with position 0 is a prefix
// test: "a.ccb" and "a.ccbi" pass, while "a.ccb.bak" has the extension ".bak" and does not.
bool scannedExtension(const fs::path& p)
{
    std::string ext = p.extension().string();
    return ext == ".plist" || ext.rfind(".ccb", 0) == 0 || ext == ".txt" || ext == ".json" || ext == ".cpp" ||
           ext == ".h" || ext == ".layout";
}

// Adds the characters of one file or of a whole folder tree. A file named directly is read
// whatever its extension; the filter applies only inside directories. A path that is neither adds
// nothing.
void scanPath(const fs::path& path, std::set<char32_t>& out)
{
    std::error_code ec;
    auto readFile = [&](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        scanUtf8(ss.str(), out);
    };
    if (fs::is_directory(path, ec)) {
        std::vector<fs::path> files;
        // With the error code overloads a folder that can't be read ends the walk instead of
        // throwing, and the files gathered so far are still read.
        for (auto it = fs::recursive_directory_iterator(path, ec); it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (ec)
                break;
            const bool layout = it->path().string().find("/ccbItems/") != std::string::npos;
            if (it->is_regular_file(ec) && (layout || scannedExtension(it->path())))
                files.push_back(it->path());
        }
        std::sort(files.begin(), files.end());
        for (const auto& f : files)
            readFile(f);
    } else if (fs::is_regular_file(path, ec)) {
        readFile(path);
    }
}

// Expects alpha to hold size * size coverage bytes, row after row. Each pixel becomes white with
// the coverage as its alpha, so the glyph shape lives in the alpha channel alone.
bool writePng(const std::string& path, const std::vector<std::uint8_t>& alpha, int size)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // The order of the tests matters: png_jmpbuf may be used only once png is known to be
    // non-null.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(size), png_uint_32(size), 8, PNG_COLOR_TYPE_GRAY_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    std::vector<std::uint8_t> row(std::size_t(size) * 2);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            row[std::size_t(x) * 2] = 255;
            row[std::size_t(x) * 2 + 1] = alpha[std::size_t(y) * std::size_t(size) + std::size_t(x)];
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered data may reach the disk only when the file closes, so the result of fclose decides
    // whether the page counts as written.
    return std::fclose(f) == 0;
}

// One glyph's entry in the .fnt file. x, y, w and h are its rectangle on the page, xoff and yoff
// shift it from the pen position and the top of the line, and adv moves the pen on; all are in
// pixels.
struct Placed {
    char32_t c;
    int x, y, w, h, xoff, yoff, adv, page;
};

} // namespace

int main(int argc, char** argv)
{
    std::string fontFile;
    std::string out;
    int size = 40;
    int pageSize = 2048;
    std::vector<std::string> scans;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i past the value, so the loop does not take it for an option. An option at the end
        // of the line stops the program with code 2.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "fontgen: " << a << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--font")
            fontFile = next();
        else if (a == "--size")
            size = std::atoi(next().c_str());
        else if (a == "--out")
            out = next();
        else if (a == "--page")
            pageSize = std::atoi(next().c_str());
        else if (a == "--scan")
            scans.push_back(next());
        else {
            std::cerr << "fontgen: unknown argument " << a << "\n";
            return 2;
        }
    }
    // atoi gives 0 for text that is not a number, so a mistyped size or page size ends up here as
    // well.
    if (fontFile.empty() || out.empty() || size <= 0 || pageSize < 64) {
        std::cerr << "usage: fontgen --font FILE --size N --out DIR/name.fnt [--page N] [--scan PATH ...]\n";
        return 2;
    }

    // The set is ordered by code point, so the same characters are always packed and listed in the
    // same order.
    std::set<char32_t> chars = baseCharacters();
    for (const auto& s : scans)
        scanPath(s, chars);

    FT_Library lib;
    FT_Face face;
    if (FT_Init_FreeType(&lib) || FT_New_Face(lib, fontFile.c_str(), 0, &face)) {
        std::cerr << "fontgen: cannot open " << fontFile << "\n";
        return 1;
    }
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    // FreeType takes sizes in 1/64 point, and at 72 dpi a point is one pixel: size 40 is passed as
    // 2560 and gives a 40 pixel em.
    FT_Set_Char_Size(face, 0, FT_F26Dot6(size) * 64, 72, 72);
    // The metrics are in 1/64 pixel as well and are rounded up, so an ascender of 2250 (35.2
    // pixels) gives a base of 36.
    const int base = int(std::ceil(double(face->size->metrics.ascender) / 64.0));
    const int lineHeight = int(std::ceil(double(face->size->metrics.height) / 64.0));
    const int padding = 2;

    std::vector<std::vector<std::uint8_t>> pages;
    std::vector<Placed> placed;
    std::vector<char32_t> missing;
    int penX = padding, penY = padding, rowH = 0;
    // Stand-ins for characters the font lacks: the wave dash as the full-width tilde, the
    // beamed notes as the single note.
    const std::pair<char32_t, char32_t> standIns[] = {{0x301C, 0xFF5E}, {0x266B, 0x266A}, {0x266C, 0x266A}};
    for (char32_t c : chars) {
        FT_UInt index = FT_Get_Char_Index(face, FT_ULong(c));
        // Runs only when the font lacks c itself. The borrowed glyph is still stored under c, so
        // texts keep their own code; if the substitute is lacking too, index stays 0 and c is
        // reported as missing.
        for (const auto& [from, to] : standIns)
            if (index == 0 && c == from)
                index = FT_Get_Char_Index(face, FT_ULong(to));
        // Index 0 is the font's "no such glyph" picture, which must not be packed as if it were
        // the character.
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER)) {
            missing.push_back(c);
            continue;
        }
        FT_GlyphSlot g = face->glyph;
        // bitmap_top counts upward from the baseline, while yoff counts down from the top of the
        // line: with base 36 and a top of 28 the glyph starts 8 pixels down.
        Placed p{c, 0, 0, int(g->bitmap.width), int(g->bitmap.rows), g->bitmap_left, base - g->bitmap_top,
                 int(std::lround(double(g->advance.x) / 64.0)), 0};
        if (p.w > 0 && p.h > 0) {
            // Glyphs fill rows from left to right. On a 2048 page with penX at 2017, a glyph 30
            // wide needs 2049 and starts a new row, below the tallest glyph of the last one.
            if (penX + p.w + padding > pageSize) {
                penX = padding;
                penY += rowH + padding;
                rowH = 0;
            }
            // Has to follow the row check, since a new row may be what pushes the glyph over the
            // bottom edge. It also makes the first page.
            if (pages.empty() || penY + p.h + padding > pageSize) {
                pages.emplace_back(std::size_t(pageSize) * std::size_t(pageSize), 0);
                penX = padding;
                penY = padding;
                rowH = 0;
            }
            // Must copy before the next FT_Load_Glyph, which reuses the slot. Bitmap rows are
            // pitch bytes apart, which can be more than the width.
            auto& page = pages.back();
            for (int y = 0; y < p.h; ++y)
                for (int x = 0; x < p.w; ++x)
                    page[std::size_t(penY + y) * std::size_t(pageSize) + std::size_t(penX + x)] =
                        g->bitmap.buffer[y * g->bitmap.pitch + x];
            p.x = penX;
            p.y = penY;
            p.page = int(pages.size()) - 1;
            penX += p.w + padding;
            rowH = std::max(rowH, p.h);
        } else {
            // Blank glyphs such as the space take no room on a page but stay listed, as their
            // advance still moves the pen.
            p.w = p.h = 0;
        }
        placed.push_back(p);
    }
    // Blank glyphs refer to page 0, so that page has to exist even if nothing was drawn.
    if (pages.empty())
        pages.emplace_back(std::size_t(pageSize) * std::size_t(pageSize), 0);

    fs::path outPath(out);
    std::string stem = outPath.stem().string();
    fs::path dir = outPath.parent_path();
    std::ostringstream fnt;
    fnt << "info face=\"" << face->family_name << "\" size=" << size
        << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=" << padding
        << "," << padding << "\n";
    fnt << "common lineHeight=" << lineHeight << " base=" << base << " scaleW=" << pageSize << " scaleH=" << pageSize
        << " pages=" << pages.size() << " packed=0\n";
    // Pages go beside the .fnt file and are listed by bare name, "name_0.png" for "DIR/name.fnt".
    // A page that fails to write ends the run before the .fnt file is written.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        std::string pageName = stem + "_" + std::to_string(i) + ".png";
        fnt << "page id=" << i << " file=\"" << pageName << "\"\n";
        if (!writePng((dir / pageName).string(), pages[i], pageSize)) {
            std::cerr << "fontgen: cannot write " << (dir / pageName) << "\n";
            return 1;
        }
    }
    fnt << "chars count=" << placed.size() << "\n";
    for (const auto& p : placed)
        fnt << "char id=" << unsigned(p.c) << " x=" << p.x << " y=" << p.y << " width=" << p.w << " height=" << p.h
            << " xoffset=" << p.xoff << " yoffset=" << p.yoff << " xadvance=" << p.adv << " page=" << p.page
            << " chnl=15\n";
    std::vector<std::string> kernings;
    // Pairs are limited to ASCII, at most 95 * 95 lookups; trying every pair of a large character
    // set would take far longer. Amounts are turned from 1/64 pixel to pixels, so -128 is written
    // as -2.
    if (FT_HAS_KERNING(face)) {
        for (const auto& a : placed) {
            if (a.c > 0x7E)
                continue;
            for (const auto& b : placed) {
                if (b.c > 0x7E)
                    continue;
                FT_Vector d;
                if (!FT_Get_Kerning(face, FT_Get_Char_Index(face, a.c), FT_Get_Char_Index(face, b.c),
                                    FT_KERNING_DEFAULT, &d) &&
                    d.x != 0)
                    kernings.push_back("kerning first=" + std::to_string(unsigned(a.c)) + " second=" +
                                       std::to_string(unsigned(b.c)) +
                                       " amount=" + std::to_string(std::lround(double(d.x) / 64.0)));
            }
        }
    }
    // The count comes before the lines in the format, which is why the pairs were collected first.
    fnt << "kernings count=" << kernings.size() << "\n";
    for (const auto& k : kernings)
        fnt << k << "\n";
    std::ofstream(out, std::ios::binary) << fnt.str();
    std::cout << "fontgen: " << placed.size() << " glyphs on " << pages.size() << " page(s), line height "
              << lineHeight << ", base " << base << "\n";
    // Missing characters are only reported; the font is still written and the exit code stays 0.
    if (!missing.empty()) {
        std::cout << "fontgen: the font has no glyph for";
        for (char32_t c : missing)
            std::printf(" U+%04X", unsigned(c));
        std::cout << "\n";
    }
    // The face belongs to the library, so it has to be released first.
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return 0;
}
