/*
 * Passes the item sheet's path and the label to BmpMCIcon.
 */
#include "game/common/components/GoodsItemIcon.h"

namespace game {

GoodsItemIcon::GoodsItemIcon(std::string label) : BmpMCIcon(sheetUrl(SHEET), std::move(label)) {}

} // namespace game
