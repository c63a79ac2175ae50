#include "tools/content/anim/UnitGrammar.h"

namespace tq::content::anim {

std::vector<std::string> UnitGrammar::problems(const orvane::AnimationSource&) {
    return {};
}

} // namespace tq::content::anim
