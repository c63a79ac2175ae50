#pragma once
// The base of the small list items that show one thing as an icon on a quality frame: the holder
// of the icon picture (`ldIcon`), the frame animation (`mcBg`, frame 1 neutral, then qualities 1
// to 5), the icon the item made and keeps, so that it can dispose it, and a text tip. The items
// redraw whenever their datum is set and may also stand alone as a field of a view.

#include <string>

#include "game/common/components/HeldIcon.h"
#include "orvane/framework/assistant/components/ListItem.h"
#include "orvane/framework/kui/KUIBmpMC.h"

namespace game {

class BaseIconListItem : public orvane::ListItem {
    RT_CLASS(BaseIconListItem, orvane::ListItem, "game.modules.beast.views")

public:
    /// The neutral frame, shown without a quality.
    static constexpr int NEUTRAL_FRAME = 1;

    rt::Ref<rt::DisplayObjectContainer> ldIcon;
    rt::Ref<orvane::KUIBmpMC> mcBg;

    /// The icon shown, kept by the item.
    const rt::Ref<BmpMCIcon>& icon() const { return icon_.icon(); }

    void dispose() override;

    static void declare(rt::Describer<BaseIconListItem>& d);

protected:
    void _initSkin() override;
    /// Empties the holder and disposes the icon kept.
    void clearIcon();
    /// Puts the icon into the holder and keeps it; the holder never disposes it.
    void showIcon(const rt::Ref<BmpMCIcon>& icon);
    void showFrame(int frame);
    /// The tip's text, which is rich text: text from outside is escaped by the caller.
    void setTipText(const std::string& text);

private:
    HeldIcon icon_;
};

} // namespace game
