/*
 * Converts between PNG files and premultiplied pixels through libpng's simplified API. decode()
 * goes over the header twice: readHeader() gives the size and kind of bitmap to make, then
 * decodeInto() starts again from the same bytes and fills it. Both begin with beginReading(), so
 * the same limits hold on either path. Failures found here or reported by libpng are thrown as
 * std::runtime_error.
 */
#include "runtime/display/PngCodec.h"

#include <png.h>

#include <bit>

#include <cstring>
#include <stdexcept>
#include <string>

#include "runtime/display/BitmapData.h"
#include "runtime/display/detail/Premultiply.h"

namespace rt {
namespace {

constexpr std::uint8_t PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
using detail::OPAQUE;
// The reader and writer lay out pixels as bytes B, G, R, A: 0xAARRGGBB words only on such a machine.
static_assert(std::endian::native == std::endian::little);

// Frees the reader's state on every way out.
struct ImageGuard {
    png_image& image;
    ~ImageGuard() { png_image_free(&image); }
};

// Reads the header into a cleared image, with its checks; the image is then ready to be finished.
void beginReading(png_image& image, std::span<const std::uint8_t> bytes) {
    if (bytes.size() > PngCodec::MAX_INPUT_BYTES)
        throw std::runtime_error("PNG: the file is larger than " + std::to_string(PngCodec::MAX_INPUT_BYTES) +
                                 " bytes");
    // The length is tested first, so that memcmp() does not read past the end of a shorter input.
    if (bytes.size() < sizeof PNG_SIGNATURE ||
        std::memcmp(bytes.data(), PNG_SIGNATURE, sizeof PNG_SIGNATURE) != 0)
        throw std::runtime_error("PNG: not a PNG file");
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        throw std::runtime_error(std::string("PNG: ") + image.message);
    // Each side is bounded before headerOf() narrows it to int, and the product is taken in 64
    // bits so that it cannot wrap around and pass the limit.
    if (image.width == 0 || image.height == 0 ||
        image.width > static_cast<png_uint_32>(BitmapData::MAX_SIDE) ||
        image.height > static_cast<png_uint_32>(BitmapData::MAX_SIDE) ||
        static_cast<std::int64_t>(image.width) * image.height > BitmapData::MAX_PIXELS)
        throw std::runtime_error("PNG: a picture of " + std::to_string(image.width) + " x " +
                                 std::to_string(image.height) + " is larger than allowed");
}

PngCodec::Header headerOf(const png_image& image) {
    return {static_cast<int>(image.width), static_cast<int>(image.height),
            (image.format & PNG_FORMAT_FLAG_ALPHA) != 0};
}

} // namespace

Ref<BitmapData> PngCodec::decode(std::span<const std::uint8_t> bytes) {
    Header header = readHeader(bytes);
    auto bitmap = make<BitmapData>(header.width, header.height, header.transparent, 0);
    decodeInto(bytes, bitmap->pixels().data);
    // The pixels were written through the raw pointer, so the bitmap is told of it afterwards.
    bitmap->changed();
    return bitmap;
}

PngCodec::Header PngCodec::readHeader(std::span<const std::uint8_t> bytes) {
    png_image image;
    // Cleared before the guard exists: png_image_free() looks at the image's opaque pointer, and
    // beginReading() can throw before libpng has set it.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    ImageGuard guard{image};
    beginReading(image, bytes);
    return headerOf(image);
}

void PngCodec::decodeInto(std::span<const std::uint8_t> bytes, std::uint32_t* pixels) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    ImageGuard guard{image};
    beginReading(image, bytes);
    // Taken before the format is overwritten below: BGRA has an alpha channel itself, so
    // afterwards every picture would count as transparent.
    Header header = headerOf(image);
    // In memory, BGRA bytes on a little-endian machine read as 0xAARRGGBB words.
    image.format = PNG_FORMAT_BGRA;
    // The row stride counts 8-bit components, four to a pixel: 40 for a picture 10 wide. Rows are
    // packed with no gap, so the caller's room must be laid out the same way.
    if (!png_image_finish_read(&image, nullptr, pixels, header.width * 4, nullptr))
        throw std::runtime_error(std::string("PNG: ") + image.message);
    std::span<std::uint32_t> all(pixels, static_cast<std::size_t>(header.width) * header.height);
    // libpng delivers straight alpha, so the colours are multiplied here, in place.
    for (std::uint32_t& v : all)
        v = header.transparent ? detail::premultiplied(v) : (v | OPAQUE);
}

std::vector<std::uint8_t> PngCodec::encode(const BitmapData& bitmap) {
    if (bitmap.width() == 0 || bitmap.height() == 0)
        throw std::runtime_error("PNG: cannot write a disposed picture");
    PixelSpan pixels = bitmap.pixels();
    // PNG stores straight alpha, so the pixels are converted into a copy and the bitmap stays as
    // it is. The copy drops any padding between rows: the source is read by its stride, the copy
    // is indexed by width.
    std::vector<std::uint32_t> straight(static_cast<std::size_t>(pixels.width) * pixels.height);
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint32_t* row = pixels.row(y);
        for (int x = 0; x < pixels.width; ++x)
            straight[static_cast<std::size_t>(y) * pixels.width + x] =
                bitmap.transparent() ? detail::unpremultiplied(row[x]) : (row[x] | OPAQUE);
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(pixels.width);
    image.height = static_cast<png_uint_32>(pixels.height);
    // Width, height and format must be set before the size macro below, which computes its bound
    // from them.
    image.format = PNG_FORMAT_BGRA;
    // Written once into room for the largest file these pixels can make: asking for the size
    // first would compress them twice.
    std::vector<std::uint8_t> out(PNG_IMAGE_PNG_SIZE_MAX(image));
    // Goes in as the room available and comes back as the bytes written, to which the buffer is
    // then cut.
    png_alloc_size_t size = out.size();
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, straight.data(), 0, nullptr))
        throw std::runtime_error(std::string("PNG: ") + image.message);
    out.resize(size);
    return out;
}

} // namespace rt
