#pragma once
// The base of the list items that show one bag record: its icon on the frame of its quality, its
// name, price, level and quantity, the worn mark and a pick mark that subclasses use. The record is
// drawn again each time it is set, also when it is the same record. The bag list's item and the
// items of the strengthening and feeding lists extend it.

#include <optional>
#include <string_view>

#include "game/common/components/GoodsItemIcon.h"
#include "game/common/components/HeldIcon.h"
#include "game/modules/config/models/vo/ObjectVO.h"
#include "game/service/vo/ItemVOs.h"
#include "orvane/framework/assistant/components/ListItem.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "orvane/framework/kui/KUIImage.h"
#include "runtime/display/Point.h"
#include "runtime/text/TextField.h"

namespace game {

class BaseBagItem : public orvane::ListItem {
    RT_CLASS(BaseBagItem, orvane::ListItem, "game.modules.bag.views")

public:
    static constexpr const char* LAYOUT = "KUI_BagItemUI";
    /// The level text, filled with the level the record needs.
    static constexpr int LANG_LEVEL = 890913;
    /// The frame without a quality, and the coin picture's frame.
    static constexpr int NEUTRAL_FRAME = 1;
    /// The lowest level shown.
    static constexpr int LOWEST_LEVEL = 1;
    /// The smallest size a long name is drawn at.
    static constexpr double MIN_NAME_SIZE = 14;

    rt::Ref<orvane::KUIBmpMC> mcIconBG;
    rt::Ref<rt::TextField> txtName;
    rt::Ref<rt::TextField> txtPrice;
    rt::Ref<rt::TextField> txtLevel;
    rt::Ref<rt::TextField> txtQTY;
    rt::Ref<rt::DisplayObjectContainer> ldIcon;
    rt::Ref<orvane::KUIBmpMC> mcGold;
    rt::Ref<orvane::KUIImage> txtIsWear;
    rt::Ref<orvane::KUIImage> mcSelectedIcon;

    /// The bag record shown (an EquipmentVO for a piece), or null.
    rt::Ref<BagItemVO> record() const;
    /// The static record of the record shown, or null.
    const rt::Ref<ObjectVO>& cVO() const { return cVO_; }

    /// "×" and the quantity, a quantity below 1 shown as one.
    static std::string quantityText(int qty);
    /// The level shown for the level a record needs: at least LOWEST_LEVEL.
    static int shownLevel(int useRoleLevel);

    /// The tip place shared by every item, computed at the first need.
    static rt::Point tipPlace();

    void dispose() override;

    static void declare(rt::Describer<BaseBagItem>& d);

protected:
    void _releaseSkin() override;
    void _updateUI() override;

    /// Draws the name text (subclasses may dress it after the base drawing).
    void setNameText(const std::string& text);
    /// Draws the name as markup, escaped by the caller where it holds outside text.
    void setNameMarkup(const std::string& markup);

    /// A field of the static record shown; undefined without one.
    rt::Value cField(std::string_view name) const;

    static std::optional<rt::Point> m_pntTip;

private:
    void showIcon(const std::string& icon);
    void clearIcon();
    void cacheTexts();
    /// A long name is drawn smaller, down to MIN_NAME_SIZE, so that it is never cut.
    void fitName();

    rt::Ref<ObjectVO> cVO_;
    HeldIcon icon_;
    /// The name's size as the layout gives it.
    std::optional<double> nameSize_;
};

} // namespace game
