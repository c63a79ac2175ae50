#pragma once
// A display object that shows a BitmapData at its own size, at the origin. Many bitmaps may show
// one BitmapData; a change of its pixels shows in all of them. Drawn with nearest filtering
// unless smoothing is asked for, and, by default, at whole pixels when not scaled or rotated.

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

/// Whether the bitmap is moved onto whole pixels when drawn: never, always, or only while it is
/// neither scaled (beyond mirroring) nor rotated.
enum class PixelSnapping { Never, Always, Auto };

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(Ref<BitmapData> data = nullptr, PixelSnapping snapping = PixelSnapping::Auto,
                    bool smoothing = false);
    ~Bitmap() override;

    BitmapData* bitmapData() const { return data_.get(); }
    const Ref<BitmapData>& bitmapDataRef() const { return data_; }
    void setBitmapData(Ref<BitmapData> data);
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool smoothing);
    PixelSnapping pixelSnapping() const { return snapping_; }
    void setPixelSnapping(PixelSnapping snapping);

    void renderContent(RenderContext& context) const final;
    std::optional<Rectangle> contentBounds(bool withStrokes) const override;
    bool hitTestContent(const Point& local, bool shapeFlag) const override;
    void dispose() override;

private:
    Ref<BitmapData> data_;
    PixelSnapping snapping_;
    bool smoothing_;
};

} // namespace rt
