#pragma once
// The settings of one skill, as the skills file or a role's skill set gives them: a plain record
// of optional fields (a missing number reads 0, a missing text reads empty). A record may instead
// be an array of records, one per combo phase, which then stand in `phases`. Distances are pixels
// of the field (x to the right, y downwards, a unit standing on its feet), durations are ms, and
// file names are under the effects folder.

#include <string>
#include <vector>

#include "runtime/core/Describe.h"

namespace game {

class SkillCfgVO : public rt::Object {
    RT_CLASS(SkillCfgVO, rt::Object, "game.modules.battle.scripts.skill")

public:
    /// The period of repeated box hits when the settings give none.
    static constexpr int DEFAULT_HIT_DURATION = 12;

    /// The record of a value from the skills file: null for nothing, the phases for an array.
    /// Throws rt::TypeError (through the record's declared fields) for a value that is no record.
    static rt::Ref<SkillCfgVO> fromValue(const rt::Value& value);
    /// A record holding only a box; the role skill sets are written with it.
    static rt::Ref<SkillCfgVO> box(int left, int right, int top, int bottom, int activeX = 0,
                                   int activeY = 0);

    /// The record of a combo phase; this record itself when it has no phases, null past the end.
    const SkillCfgVO* phase(int index) const;
    /// `hitDuration`, or the default when it is 0 or missing.
    int hitPeriod() const;
    bool hasEndLabel() const { return !endLabel.empty(); }

    int stateId = 0;
    int activeX = 0;
    int activeY = 0;
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int hitDuration = 0;
    int speed = 0;
    int rushDuration = 0;
    std::string endLabel;
    std::string flyItem;
    int flightshot = 0;
    int hitRange = 0;
    bool through = false;
    bool singleHit = false;
    int hitRangeX = 0;
    int hitRangeY = 0;
    int height = 0;
    int initSpeed = 0;
    std::string trapEffectUrl;
    int xRadii = 0;
    int yRadii = 0;
    int duration = 0;
    int buffId = 0;
    std::string itemUrl;
    int times = 0;
    std::string reattackLabel;
    std::vector<rt::Ref<SkillCfgVO>> frames;
    std::vector<rt::Ref<SkillCfgVO>> items;
    int rounds = 0;
    int hitSlot = 0;
    bool endWithAttack = false;
    std::string endWithAttackLabel;
    /// The records of the combo phases, when the settings are an array.
    std::vector<rt::Ref<SkillCfgVO>> phases;

    static void declare(rt::Describer<SkillCfgVO>& d);
};

} // namespace game
