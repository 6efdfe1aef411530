/*
 * Turns PNG or JPEG bytes into RGBA pixels with 8 bits per channel, and writes such pixels back as
 * PNG. The init methods for files and encoded data end in decode, which picks the decoder by the
 * leading bytes and stores size and pixels only once decoding has succeeded. Both decoders check
 * the picture's stated size before they allocate the pixel buffer. The libpng and libjpeg error
 * handlers leave by longjmp, so the decoders and encodePng release the library's structures at
 * their setjmp point. Pixels lie row after row without padding, four bytes each.
 */
#include "engine/render/Image.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace engine {

namespace {

// A read position over encoded bytes owned by the caller. pos never passes size, so size - pos
// cannot wrap around.
struct ReadState {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length)
{
    auto* state = static_cast<ReadState*>(png_get_io_ptr(png));
    // Comparing with what is left avoids an overflow in pos + length. png_error does not return:
    // it calls pngError, which jumps back to decodePng.
    if (length > state->size - state->pos)
        png_error(png, "truncated data");
    std::memcpy(out, state->data + state->pos, length);
    state->pos += length;
}

void writeToVector(png_structp png, png_bytep in, png_size_t length)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), in, in + length);
}

// With a null flush function libpng would use its own, which expects a FILE, while the target here
// is a vector.
void flushNothing(png_structp) {}

void pngError(png_structp png, png_const_charp message)
{
    auto* text = static_cast<std::string*>(png_get_error_ptr(png));
    // decodePng passes a string for the message, encodePng passes null.
    if (text)
        *text = message;
    // libpng requires that an error handler does not return, so control goes back to the setjmp of
    // the function at work.
    png_longjmp(png, 1);
}

// Warnings are dropped and the work goes on; without this handler libpng would print them to
// stderr.
void pngWarning(png_structp, png_const_charp) {}

// Decodes into rgba; returns an error text, empty on success. Kept free of C++ objects
// with destructors between setjmp and longjmp except those declared before setjmp.
bool decodePng(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& rgba, int& width,
               int& height, std::string& error)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, pngError, pngWarning);
    if (!png) {
        error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "out of memory";
        return false;
    }
    ReadState state{data, size, 0};
    std::vector<png_bytep> rows;
    // Entered with a non-zero value after pngError has jumped back; error then already holds the
    // message.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        rgba.clear();
        return false;
    }
    png_set_read_fn(png, &state, readFromMemory);
    // A picture beyond these sides already fails inside png_read_info, so only the number of
    // pixels is left to check below.
    png_set_user_limits(png, Image::MAX_SIDE, Image::MAX_SIDE);
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info);
    png_uint_32 h = png_get_image_height(png, info);
    if (std::int64_t(w) * std::int64_t(h) > Image::MAX_PIXELS) {
        error = "picture too large";
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    int colorType = png_get_color_type(png, info);
    int bitDepth = png_get_bit_depth(png, info);
    // The steps from here on bring each colour type to four bytes per pixel: 16-bit samples are
    // cut to 8 bits, palette and grey pictures become RGB, and transparency becomes an alpha
    // channel. They must be requested before png_read_update_info, which works out the new row
    // size from them.
    if (bitDepth == 16)
        png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    // The filler gives opaque pictures an alpha of 255. Pictures with a tRNS chunk are left out
    // because their alpha comes from the step above.
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // Lets png_read_image go through all passes of an interlaced picture and deliver full rows.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The row pointers below lie w * 4 bytes apart, so a longer row would write past its place
    // and, in the last row, past the buffer.
    if (png_get_rowbytes(png, info) != std::size_t(w) * 4) {
        error = "unexpected pixel layout";
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    rgba.assign(std::size_t(w) * h * 4, 0);
    rows.resize(h);
    // libpng writes through these pointers straight into rgba, which must not be resized until
    // reading is over.
    for (png_uint_32 y = 0; y < h; ++y)
        rows[y] = rgba.data() + std::size_t(y) * w * 4;
    png_read_image(png, rows.data());
    // Reading on to the end chunk makes a file that is cut off after its pixels fail too.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    width = int(w);
    height = int(h);
    return true;
}

// Scans of one progressive JPEG: each one is a pass over the whole picture's coefficients,
// so a valid file of a few hundred scans takes seconds. Encoders write about ten.
constexpr int kMaxJpegScans = 64;
// Working memory libjpeg may take for one picture (a progressive one of the largest size
// keeps about 100 MB of coefficients).
constexpr long kMaxJpegMemory = 256l << 20;

// manager must stay the first member: libjpeg hands the callbacks a pointer to it, which they cast
// back to JpegError to reach the jump target and the message.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Stops a picture with too many scans while its input is read.
void jpegProgress(j_common_ptr info)
{
    auto* d = reinterpret_cast<j_decompress_ptr>(info);
    // Scans count from 1, so a picture with 64 passes and the 65th stops it.
    if (d->is_decompressor && d->input_scan_number > kMaxJpegScans) {
        auto* error = reinterpret_cast<JpegError*>(info->err);
        std::snprintf(error->message, sizeof error->message, "more than %d scans", kMaxJpegScans);
        std::longjmp(error->jump, 1);
    }
}

// Stands in for libjpeg's own error_exit, which would end the process. It must not return to
// libjpeg, so it stores the text and jumps to decodeJpeg.
void jpegFail(j_common_ptr info)
{
    auto* error = reinterpret_cast<JpegError*>(info->err);
    info->err->format_message(info, error->message);
    std::longjmp(error->jump, 1);
}

// Warnings mean corrupt or missing data, which libjpeg would fill with grey: failures too.
void jpegWarn(j_common_ptr info, int level)
{
    // libjpeg gives warnings the level -1 and trace messages 0 or more; traces are ignored.
    if (level < 0)
        jpegFail(info);
}

// Decodes into rgba; false with error set on failure. Only plain data lives across setjmp.
bool decodeJpeg(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& rgba, int& width,
                int& height, std::string& error)
{
    jpeg_decompress_struct info;
    JpegError failure;
    // The error manager and the jump target must be in place before jpeg_create_decompress, which
    // can itself report an error.
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = jpegFail;
    failure.manager.emit_message = jpegWarn;
    failure.message[0] = '\0';
    if (setjmp(failure.jump)) {
        jpeg_destroy_decompress(&info);
        error = failure.message;
        rgba.clear();
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_progress_mgr progress{};
    progress.progress_monitor = jpegProgress;
    // Set only after jpeg_create_decompress, because that call clears the structure except for a
    // few fields such as err.
    info.progress = &progress;
    info.mem->max_memory_to_use = kMaxJpegMemory;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // The header alone tells the size, so a picture that is too large is turned away before any of
    // its pixels are decoded.
    if (info.image_width > unsigned(Image::MAX_SIDE) || info.image_height > unsigned(Image::MAX_SIDE) ||
        std::int64_t(info.image_width) * std::int64_t(info.image_height) > Image::MAX_PIXELS) {
        jpeg_destroy_decompress(&info);
        error = "picture too large";
        return false;
    }
    // CMYK pictures (as written by print software) come out inverted, as they are stored.
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    // libjpeg does not convert CMYK to RGB, so such pictures are read as CMYK and converted at the
    // end. JCS_EXT_RGBA is an extension of libjpeg-turbo that fills the alpha byte with 255.
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    // Both output forms have four components, so one row size serves them; anything else would not
    // match the buffer below.
    if (info.output_components != 4) {
        jpeg_destroy_decompress(&info);
        error = "unexpected pixel layout";
        return false;
    }
    const std::size_t w = info.output_width, h = info.output_height;
    rgba.assign(w * h * 4, 0);
    while (info.output_scanline < info.output_height) {
        // jpeg_read_scanlines advances output_scanline, so the target row is worked out anew on
        // each round.
        JSAMPROW row = rgba.data() + std::size_t(info.output_scanline) * w * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    if (cmyk) {
        // As the values are inverted, 255 means no ink and each colour is simply scaled by black:
        // 200 with k = 128 gives 100. k is read first because its byte then becomes the alpha.
        for (std::size_t i = 0; i < rgba.size(); i += 4) {
            const unsigned k = rgba[i + 3];
            for (std::size_t c = 0; c < 3; ++c)
                rgba[i + c] = std::uint8_t(rgba[i + c] * k / 255);
            rgba[i + 3] = 255;
        }
    }
    width = int(w);
    height = int(h);
    return true;
}

} // namespace

Image* Image::create()
{
    auto* image = new Image();
    // The caller must retain the image to keep it beyond the autorelease pool's next drain.
    image->autorelease();
    return image;
}

Image::Image() = default;

bool Image::initWithImageFile(const std::string& path)
{
    // Emptied here as well as in decode, because a failed read returns before decode is reached.
    _width = _height = 0;
    _data.clear();
    auto data = FileUtils::getInstance().getDataFromFile(path);
    if (!data)
        return false; // FileUtils has said why
    std::string reason;
    if (!decode(data->data(), data->size(), reason)) {
        log("Image: cannot decode \"%s\": %s", path.c_str(), reason.c_str());
        return false;
    }
    return true;
}

bool Image::initWithImageData(const std::uint8_t* data, std::size_t size)
{
    std::string reason;
    if (!decode(data, size, reason)) {
        log("Image: cannot decode %zu bytes: %s", size, reason.c_str());
        return false;
    }
    return true;
}

bool Image::decode(const std::uint8_t* data, std::size_t size, std::string& reason)
{
    // The old picture goes first, so the image is empty after any failure below.
    _width = _height = 0;
    _data.clear();
    if (!data || size == 0) {
        reason = "no data";
        return false;
    }
    if (size > MAX_ENCODED_BYTES) {
        reason = "over the limit of " + std::to_string(MAX_ENCODED_BYTES) + " bytes";
        return false;
    }
    // The content decides, not the file name, so a JPEG named "a.png" still loads.
    const bool png = isPng(data, size);
    if (!png && !isJpeg(data, size)) {
        reason = "no PNG or JPEG";
        return false;
    }
    std::vector<std::uint8_t> rgba;
    int w = 0;
    int h = 0;
    std::string error;
    const bool decoded = png ? decodePng(data, size, rgba, w, h, error) : decodeJpeg(data, size, rgba, w, h, error);
    if (!decoded || w <= 0 || h <= 0) {
        // A PNG that breaks off early gives "broken PNG (truncated data)". The text "empty
        // picture" stands in when the decoder left no message.
        reason = std::string(png ? "broken PNG (" : "broken JPEG (") +
                 (error.empty() ? std::string("empty picture") : error) + ")";
        return false;
    }
    _width = w;
    _height = h;
    _data = std::move(rgba);
    return true;
}

bool Image::initWithRawData(const std::uint8_t* rgba, int width, int height)
{
    // The pointer carries no length, so the caller must provide width * height * 4 bytes. The
    // sides are checked before the copy, which keeps its size bounded; a refusal here is not
    // logged.
    if (!rgba || width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE)
        return false;
    return initWithRawData(std::vector<std::uint8_t>(rgba, rgba + std::size_t(width) * height * 4), width, height);
}

bool Image::initWithRawData(std::vector<std::uint8_t> rgba, int width, int height)
{
    // The vector must match the size exactly, as later code indexes it by width and height. On a
    // refusal the image keeps its earlier picture, unlike after a failed decode.
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE ||
        rgba.size() != std::size_t(width) * std::size_t(height) * 4) {
        log("Image: raw data of %zu bytes does not fit %d x %d", rgba.size(), width, height);
        return false;
    }
    _width = width;
    _height = height;
    _data = std::move(rgba);
    return true;
}

std::vector<std::uint8_t> Image::takeData()
{
    // The pixels are moved out, so the size is set to zero along with them and the image no longer
    // claims to hold a picture.
    _width = _height = 0;
    return std::move(_data);
}

bool Image::isPng(const std::uint8_t* data, std::size_t size)
{
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length is tested before the comparison, so shorter input is never read past its end.
    return data && size >= 8 && std::memcmp(data, signature, 8) == 0;
}

bool Image::isJpeg(const std::uint8_t* data, std::size_t size)
{
    return data && size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

std::vector<std::uint8_t> Image::encodePng() const
{
    // Stays empty on failure, which saveToFile takes as its sign that encoding failed.
    std::vector<std::uint8_t> out;
    if (isEmpty())
        return out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (!png)
        return out;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return out;
    }
    // Allocated before setjmp, so the vector is still destroyed properly when pngError jumps back.
    std::vector<png_bytep> rows(static_cast<std::size_t>(_height));
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        // Drops what was written before the error, so no half-finished PNG reaches the caller.
        out.clear();
        return out;
    }
    png_set_write_fn(png, &out, writeToVector, flushNothing);
    png_set_IHDR(png, info, png_uint_32(_width), png_uint_32(_height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // libpng's row type is not const, but writing only reads the pixels.
    for (int y = 0; y < _height; ++y)
        rows[std::size_t(y)] = const_cast<png_bytep>(_data.data() + std::size_t(y) * std::size_t(_width) * 4);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

bool Image::saveToFile(const std::string& path) const
{
    if (isEmpty()) {
        log("Image: nothing to save to \"%s\"", path.c_str());
        return false;
    }
    auto bytes = encodePng();
    if (bytes.empty()) {
        log("Image: cannot encode \"%s\"", path.c_str());
        return false;
    }
    // Opening with "wb" empties an existing file. Encoding comes first, so a picture that cannot
    // be encoded leaves the old file untouched.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        log("Image: cannot write \"%s\"", path.c_str());
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first in the expression so that the file is closed even after a short write.
    // Its result counts because buffered bytes may fail to be written only at this point.
    ok = std::fclose(f) == 0 && ok;
    if (!ok)
        log("Image: cannot write \"%s\"", path.c_str());
    return ok;
}

} // namespace engine
