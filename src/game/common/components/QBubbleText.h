#pragma once
// A floating message on the tips layer: a skin built from a layout shows the text and moves from
// its start values to its end values over a duration, then vanishes. By default it rises 100
// pixels from the screen's centre in one second. Bubbles never wait for one another; several run
// at once, each kept in the list of live bubbles until it ends.

#include <optional>
#include <string>
#include <vector>

#include "orvane/framework/kui/KUISprite.h"
#include "runtime/event/EventDispatcher.h"
#include "runtime/tween/Tween.h"

namespace game {

/// The display values a bubble starts from or moves to; a value left out keeps its default.
struct BubbleMotion {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> alpha;
    std::optional<double> rotation;
    /// Both axes alike.
    std::optional<double> scale;
};

class QBubbleText : public rt::EventDispatcher {
public:
    static constexpr const char* NOT_BY_CREATE =
        "你不能直接构造QBubbleText，请调用QBubbleText.create()方法获取一个QBubbleText实例!";
    static constexpr const char* SIMPLE_LAYOUT = "KUI_SimpleBubbleMotion";
    static constexpr const char* TEXT_CHILD = "txtValue";
    static constexpr const char* BACKGROUND_CHILD = "mcBg";
    static constexpr double DEFAULT_SECONDS = 1;
    /// How far a bubble rises unless told otherwise.
    static constexpr double DEFAULT_RISE = 100;

    /// Builds a bubble of the layout, adds it to the live bubbles and plays it at once.
    static rt::Ref<QBubbleText> create(const std::string& text, const std::string& skinName,
                                       double seconds = DEFAULT_SECONDS, const BubbleMotion& start = {},
                                       const BubbleMotion& end = {});
    /// The bubble of every short notice, its text centred.
    static rt::Ref<QBubbleText> createSimple(const std::string& text, double seconds = DEFAULT_SECONDS,
                                             const BubbleMotion& start = {}, const BubbleMotion& end = {});
    /// Ends every live bubble; a reset calls it.
    static void clearAll();
    static std::size_t liveCount();

    /// Throws Error unless create() builds it.
    QBubbleText();

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    const rt::Ref<orvane::KUISprite>& skin() const { return skin_; }
    bool playing() const { return playing_; }

    /// Takes the skin down, stops the motion and leaves the live bubbles.
    void dispose() override;

private:
    void build(const std::string& skinName);
    /// The background as high as the text, with the text's top margin above and below.
    void fitBackground();
    void play(double seconds, const BubbleMotion& start, const BubbleMotion& end);
    void onSkinRemoved(rt::Event& event);
    void onMotionEnd();

    static std::vector<rt::Ref<QBubbleText>>& live();

    rt::Ref<orvane::KUISprite> skin_;
    rt::Ref<rt::Tween> tween_;
    std::string text_;
    bool playing_ = false;
};

} // namespace game
