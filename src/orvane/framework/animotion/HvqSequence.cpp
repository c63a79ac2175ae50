/*
 * Turns a packed byte stream into positioned ARGB bitmaps and back. Reading goes through a cursor
 * that only moves forward, so the calls in read must follow the byte order that write produces.
 * Corners are stored on the canvas but handed out relative to the origin.
 */
#include "orvane/framework/animotion/HvqSequence.h"

#include <fmt/format.h>

#include "orvane/framework/Error.h"

namespace orvane {
namespace {

constexpr std::size_t BYTES_PER_PIXEL = 4;

class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Comparing with the bytes left avoids an overflowing sum for a huge count, and at_ never
    // passes the end, so the subtraction cannot wrap.
    std::span<const std::uint8_t> take(std::size_t count, const char* what) {
        if (bytes_.size() - at_ < count)
            throw ArgumentError(
                fmt::format("HVQ sequence ends inside {} at byte {} of {}", what, at_, bytes_.size()));
        auto part = bytes_.subspan(at_, count);
        at_ += count;
        return part;
    }
    int int16(const char* what) {
        auto b = take(2, what);
        // Going through the unsigned type to the signed one restores the sign: bytes FF FE give
        // 0xFFFE, which is -2.
        return static_cast<std::int16_t>(static_cast<std::uint16_t>((b[0] << 8) | b[1]));
    }
    int int8(const char* what) { return static_cast<std::int8_t>(take(1, what)[0]); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

void putInt16(rt::Bytes& out, int value) {
    auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
}

} // namespace

std::vector<HvqSequence::Frame> HvqSequence::read(std::span<const std::uint8_t> bytes) {
    Cursor in(bytes);
    if (bytes.size() < 3 || bytes[0] != 'H' || bytes[1] != 'V' || bytes[2] != 'Q')
        throw ArgumentError("传入的数据格式不正确，应该是HVQ格式的数据！");
    in.take(3, "the magic");
    int originX = in.int16("the origin");
    int originY = in.int16("the origin");
    int count = in.int8("the frame count");
    // The count byte is signed, so 200 arrives as -56 and is cast back for the message. Zero
    // passes and gives an empty list.
    if (count < 0)
        throw ArgumentError(fmt::format("HVQ sequence announces {} frames; at most {} are allowed",
                                        static_cast<std::uint8_t>(count), MAX_FRAMES));
    std::vector<Frame> frames;
    for (int i = 0; i < count; ++i) {
        int x = in.int16("a frame header");
        int y = in.int16("a frame header");
        int width = in.int16("a frame header");
        int height = in.int16("a frame header");
        if (width < 1 || height < 1)
            throw ArgumentError(fmt::format("HVQ frame {} is {} x {} pixels; both sides must be 1 or more",
                                            i + 1, width, height));
        // Taken before the bitmap is made, so a header that claims too many pixels throws without
        // allocating one. Widening before the multiplication matters: 32767 x 32767 x 4 does not
        // fit an int.
        auto pixels =
            in.take(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BYTES_PER_PIXEL,
                    "the pixels of a frame");
        auto bitmap = rt::make<rt::BitmapData>(width, height, true, 0);
        bitmap->setPixels(bitmap->rect(), pixels);
        frames.push_back(Frame{x - originX, y - originY, bitmap});
    }
    return frames;
}

rt::Bytes HvqSequence::write(int originX, int originY, const std::vector<Frame>& frames) {
    if (frames.size() > static_cast<std::size_t>(MAX_FRAMES))
        throw ArgumentError(fmt::format("an HVQ sequence holds at most {} frames", MAX_FRAMES));
    rt::Bytes out{'H', 'V', 'Q'};
    putInt16(out, originX);
    putInt16(out, originY);
    out.push_back(static_cast<std::uint8_t>(frames.size()));
    for (const Frame& frame : frames) {
        // Undoes the subtraction in read: with origin 10, a frame at x -3 is stored as 7.
        putInt16(out, frame.x + originX);
        putInt16(out, frame.y + originY);
        putInt16(out, frame.bitmap->width());
        putInt16(out, frame.bitmap->height());
        auto pixels = frame.bitmap->getPixels(frame.bitmap->rect());
        out.insert(out.end(), pixels.begin(), pixels.end());
    }
    return out;
}

} // namespace orvane
