#pragma once
// The rules that every unit animation keeps, so that the battle, the city and the windows can
// drive any of them by label: its segments, how each closes, where its action frames stand, its
// labels, scripts, sound tags and delay. The content build refuses a unit that breaks them.

#include <string>
#include <vector>

#include "orvane/assets/bmpMC/AnimationSource.h"

namespace tq::content::anim {

class UnitGrammar {
public:
    /// What the document breaks, one sentence each; empty when it keeps every rule.
    static std::vector<std::string> problems(const orvane::AnimationSource& unit);
};

} // namespace tq::content::anim
