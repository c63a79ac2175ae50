#pragma once
// The icon of a skill, from the sheet "BSSkillIcons"; a label the sheet lacks shows the no-frame picture.

#include "game/common/components/BmpMCIcon.h"

namespace game {

class SkillIcon : public BmpMCIcon {
public:
    static constexpr const char* SHEET = "BSSkillIcons";

    explicit SkillIcon(std::string label);
};

} // namespace game
