#pragma once
// The icon of an item, from the sheet "BSItemIcons"; a label the sheet lacks shows the no-frame picture.

#include "game/common/components/BmpMCIcon.h"

namespace game {

class GoodsItemIcon : public BmpMCIcon {
public:
    static constexpr const char* SHEET = "BSItemIcons";

    explicit GoodsItemIcon(std::string label);
};

} // namespace game
