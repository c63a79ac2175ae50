/*
 * Passes one fixed sheet and the caller's label to the base icon.
 */
#include "game/common/components/SkillIcon.h"

namespace game {

SkillIcon::SkillIcon(std::string label) : BmpMCIcon(sheetUrl(SHEET), std::move(label)) {}

} // namespace game
