#pragma once
// A picture in memory: 32-bit ARGB pixels, premultiplied by alpha, shared by any number of
// bitmaps and bitmap fills. Colours passed in and out (getPixel32, fillRect, the byte runs of
// setPixels and getPixels) are unpremultiplied 0xAARRGGBB; byte runs are A, R, G, B per pixel,
// row by row. An opaque BitmapData keeps every alpha at 0xFF. After dispose() the pixels are
// freed: the size reads 0 and every operation does nothing.
//
// Sizes are bounded (MAX_SIDE, MAX_PIXELS); a larger request throws std::invalid_argument.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "runtime/core/Object.h"
#include "runtime/display/ColorTransform.h"
#include "runtime/display/Matrix.h"
#include "runtime/display/PixelSpan.h"
#include "runtime/display/Rectangle.h"

namespace rt {

class DisplayObject;

class BitmapData : public Object {
public:
    static constexpr int MAX_SIDE = 8192;
    static constexpr std::int64_t MAX_PIXELS = 16 * 1024 * 1024;

    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
    ~BitmapData() override;

    /// Decodes PNG bytes; throws std::runtime_error with a readable message on bad or oversized data.
    static Ref<BitmapData> decodePng(std::span<const std::uint8_t> bytes);
    /// Reads the header of PNG bytes now (throwing as decodePng does for a bad or oversized one)
    /// and decodes the pixels when something first reads or draws them, so that pictures never
    /// shown cost no memory and no time. Pixels that then fail to decode are reported as an
    /// error and left clear.
    static Ref<BitmapData> decodePngOnFirstUse(std::vector<std::uint8_t> bytes);
    /// Decodes, all at once and shared out among the threads that help draw a frame, the pictures
    /// made by decodePngOnFirstUse() that have been given to a display object since the last
    /// call and are not decoded yet: the stage calls it before it draws a frame.
    static void decodeGivenPictures();
    std::vector<std::uint8_t> encodePng() const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    Rectangle rect() const { return {0, 0, static_cast<double>(width_), static_cast<double>(height_)}; }

    /// 0 outside the picture.
    std::uint32_t getPixel32(int x, int y) const;
    /// The colour without alpha, 0xRRGGBB.
    std::uint32_t getPixel(int x, int y) const;
    void setPixel32(int x, int y, std::uint32_t argb);
    void fillRect(const Rectangle& rect, std::uint32_t argb);
    /// Fills the rectangle (cut to the picture) row by row from the bytes; throws
    /// std::invalid_argument when they are too few.
    void setPixels(const Rectangle& rect, std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> getPixels(const Rectangle& rect) const;
    /// Copies a rectangle of another picture to a point of this one; with mergeAlpha the source
    /// is drawn over what is there, otherwise it replaces it.
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                    bool mergeAlpha = false);
    /// Draws a display object (its subtree, as the stage would, ignoring its own position) through
    /// the matrix, cut to the clip rectangle when given.
    void draw(const DisplayObject& source, const Matrix& matrix = {},
              const std::optional<ColorTransform>& colorTransform = std::nullopt, bool smoothing = false,
              const std::optional<Rectangle>& clipRect = std::nullopt);
    void draw(const BitmapData& source, const Matrix& matrix = {},
              const std::optional<ColorTransform>& colorTransform = std::nullopt, bool smoothing = false,
              const std::optional<Rectangle>& clipRect = std::nullopt);
    Ref<BitmapData> clone() const;
    /// Same size, same transparency and the same pixels.
    bool equals(const BitmapData& other) const;

    void dispose() override;

    /// The premultiplied pixels, for renderers and hosts. Call changed() after writing to them.
    PixelSpan pixels() const;
    /// Tells the bitmaps and caches that show this picture that its pixels changed.
    void changed();
    /// Counts changes, so that a cache can tell whether it is stale.
    std::uint64_t version() const { return version_; }

    /// Display objects that show this picture; they are invalidated when it changes.
    void addUser(DisplayObject* user);
    void removeUser(DisplayObject* user);

    struct Native;
    /// The drawing surface over the pixels (for the renderer).
    Native* native() const;
    /// A surface over the picture turned left for right (for the renderer): painting it straight
    /// costs far less than painting native() through a mirroring matrix, with the same pixels at
    /// whole-pixel places. Made when first asked for and dropped when the pixels change.
    Native* mirroredNative() const;

private:
    std::uint32_t* pixel(int x, int y) const;
    std::uint32_t storedColor(std::uint32_t argb) const;
    std::uint32_t readColor(std::uint32_t stored) const;
    void release();
    void releaseMirrored() const;
    /// Decodes the PNG bytes that wait for a first use, if any.
    void decodeWaitingPixels() const;

    int width_;
    int height_;
    bool transparent_;
    mutable std::vector<std::uint32_t> pixels_;
    /// PNG bytes not decoded yet; empty once they are, or for a picture made otherwise.
    mutable std::vector<std::uint8_t> waitingPng_;
    mutable Native* native_ = nullptr;
    /// The mirrored pixels behind mirroredNative(); empty until asked for.
    mutable std::vector<std::uint32_t> mirroredPixels_;
    mutable Native* mirroredNative_ = nullptr;
    std::uint64_t version_ = 0;
    std::vector<Weak<DisplayObject>> users_;
};

} // namespace rt
