#pragma once
// One frame of a bitmap animation: its number, its picture (or none), its label, where the
// picture's top-left corner lies from the clip's registration point, and the optional edges and
// sound tag that came with it. The clips of one animation share their frame records and so their
// pictures.

#include <optional>
#include <string>

#include "runtime/core/Object.h"
#include "runtime/core/Value.h"
#include "runtime/display/BitmapData.h"

namespace orvane {

class BmpFrame : public rt::Object {
public:
    BmpFrame(int index, rt::Ref<rt::BitmapData> bitmapData, std::optional<std::string> frameLabel = {},
             std::optional<std::string> soundTag = {});

    int index() const { return index_; }
    const rt::Ref<rt::BitmapData>& bitmapData() const { return bitmap_; }
    const std::optional<std::string>& frameLabel() const { return label_; }

    double x = 0;
    double y = 0;
    /// The frame's edges record (members "type" and "value"), or nothing.
    rt::Value edges;
    std::optional<std::string> soundTag;

    /// The same number, picture, label and offset; edges and sound tag stay behind.
    rt::Ref<BmpFrame> clone() const;
    /// As clone(), with a picture of its own.
    rt::Ref<BmpFrame> duplicate() const;
    /// Lets go of the picture, freeing it when asked; the record is left empty (number 0).
    void dispose(bool freeBitmap);
    void dispose() override { dispose(false); }

private:
    int index_;
    rt::Ref<rt::BitmapData> bitmap_;
    std::optional<std::string> label_;
};

} // namespace orvane
