/*
 * Builds the fixed skill settings of the three heroes and turns one settings entry into a skill
 * object. of() picks a builder by unit row, and the builder fills a new Set from the small helpers
 * at the top, which create or adjust SkillCfgVO records. create() then maps an entry's kind to a
 * skill class and hands it the AI, the pairing record and the settings. Nothing is kept between
 * calls, so two heroes of the same row get separate records.
 */
#include "game/modules/battle/scripts/ai/HeroSkillSets.h"

#include "game/modules/battle/models/vo/BattleUnitSkillVO.h"
#include "game/modules/battle/scripts/skill/CurrentPlaceSkill.h"
#include "game/modules/battle/scripts/skill/FlashRushSkill.h"
#include "game/modules/battle/scripts/skill/FlightCollideSkill.h"
#include "game/modules/battle/scripts/skill/IngulfSkill.h"
#include "game/modules/battle/scripts/skill/MultiPhaseNearHitSkill.h"
#include "game/modules/battle/scripts/skill/MultiPhaseStraightFlightSkill.h"
#include "game/modules/battle/scripts/skill/RushCollideSkill.h"
#include "game/modules/battle/scripts/skill/ScalableHitSkill.h"
#include "game/modules/battle/scripts/skill/TargetPlaceSkill.h"
#include "game/modules/battle/scripts/skill/WhirlwindSkill.h"

namespace game {
namespace {

using Cfg = rt::Ref<SkillCfgVO>;

/// Every hero box reaches 100 px above and below the caster's feet line.
constexpr int BOX_HEIGHT = 100;

// The horizontal reach comes first, then the vertical. box(100, 210) therefore means 100 left, 210
// right, 100 up, 100 down and no shift of the active point.
Cfg box(int left, int right, int top = BOX_HEIGHT, int bottom = BOX_HEIGHT, int activeX = 0,
        int activeY = 0) {
    return SkillCfgVO::box(left, right, top, bottom, activeX, activeY);
}

// One record per combo phase; the order of the list is the order of the phases.
Cfg phases(std::vector<Cfg> records) {
    auto cfg = rt::make<SkillCfgVO>();
    cfg->phases = std::move(records);
    return cfg;
}

// Changes the record it is given and returns the same one, as the two helpers below do. That lets
// calls nest: withEndLabel(..., rush(330, 50, box(100, 218))) yields a single record with box,
// rush and end label.
Cfg rush(int duration, int speed, Cfg cfg) {
    cfg->rushDuration = duration;
    cfg->speed = speed;
    return cfg;
}

Cfg withHitDuration(int duration, Cfg cfg) {
    cfg->hitDuration = duration;
    return cfg;
}

Cfg withEndLabel(const char* label, Cfg cfg) {
    cfg->endLabel = label;
    return cfg;
}

/// The magician's ball: one projectile a phase.
Cfg airBall(int activeY, int speed) {
    auto item = rt::make<SkillCfgVO>();
    item->activeY = activeY;
    item->speed = speed;
    item->flightshot = 600;
    item->through = false;
    item->hitRange = 70;
    item->flyItem = "BSAirBall.bin";
    // The ball goes into the phase's items rather than being the phase itself, so a phase made
    // here has no box of its own.
    auto phase = rt::make<SkillCfgVO>();
    phase->items.push_back(item);
    return phase;
}

} // namespace

// A row that is no hero yields nullopt, so test the result before reading the set.
std::optional<HeroSkillSets::Set> HeroSkillSets::of(int unitId) {
    switch (unitId) {
    case SWORDSMAN: return swordsman();
    case MAGICIAN: return magician();
    case MONK: return monk();
    default: return std::nullopt;
    }
}

HeroSkillSets::Set HeroSkillSets::swordsman() {
    Set set;
    set.attack = {Kind::MultiPhaseNearHit,
                  phases({box(100, 210), box(100, 210), box(100, 210), box(100, 260)})};
    // The whirlwind is the one entry here that sets withMove; the monk's whirlwind leaves it
    // false, so create() does not switch movement on for that one.
    set.expresses = {
        {Kind::RushCollide, withEndLabel("skill_1_action", rush(330, 50, box(100, 218)))},
        {Kind::CurrentPlace, withHitDuration(10, box(100, 240))},
        {Kind::Whirlwind, withHitDuration(10, box(215, 215)), true},
        {Kind::CurrentPlace, withHitDuration(10, box(100, 450))},
    };
    return set;
}

HeroSkillSets::Set HeroSkillSets::magician() {
    Set set;
    set.attack = {Kind::MultiPhaseStraightFlight,
                  phases({airBall(-115, 26), airBall(-162, 26), airBall(-133, 26), airBall(-123, 24)})};
    // Shorter than the usual hero box: 80 up and down instead of 100, with the active point
    // shifted 260 along x and 0 along y.
    Cfg blowout = box(120, 120, 80, 80, 260);
    blowout->hitDuration = 3;
    blowout->itemUrl = "BSBlowoutEffect.bin";
    auto swirl = rt::make<SkillCfgVO>();
    swirl->rounds = 2;
    swirl->hitSlot = 12;
    swirl->activeX = 300;
    swirl->activeY = -70;
    swirl->xRadii = 120;
    swirl->yRadii = 30;
    swirl->itemUrl = "BSMagicianSwirl.bin";
    auto scalable = rt::make<SkillCfgVO>();
    // One box per frame, in playing order, with a left reach of 0. The reach is not steadily
    // rising: it goes 500, 490, 600 at the end, so do not sort or interpolate the list.
    for (int right : {50, 60, 70, 80, 90, 135, 225, 265, 337, 455, 500, 490, 600})
        scalable->frames.push_back(box(0, right));
    set.expresses = {
        {Kind::RushCollide, rush(330, 60, box(100, 218))},
        {Kind::TargetPlace, blowout},
        {Kind::Ingulf, swirl},
        {Kind::ScalableHit, scalable},
    };
    return set;
}

HeroSkillSets::Set HeroSkillSets::monk() {
    Set set;
    set.attack = {Kind::MultiPhaseNearHit,
                  phases({box(100, 280), box(100, 290), box(150, 240), box(250, 255)})};
    Cfg flash = rush(500, 50, box(200, 200));
    flash->endWithAttack = true;
    flash->endWithAttackLabel = "skill_1_action";
    // The vertical reaches are written out because the shift of 80 and -70 comes after them in the
    // argument list.
    Cfg wheel = box(220, 220, BOX_HEIGHT, BOX_HEIGHT, 80, -70);
    wheel->speed = 20;
    wheel->flightshot = 500;
    wheel->through = true;
    wheel->flyItem = "BSRaidWheel.bin";
    set.expresses = {
        {Kind::FlashRush, flash},
        {Kind::CurrentPlace, withHitDuration(10, box(160, 80, BOX_HEIGHT, BOX_HEIGHT, 160))},
        {Kind::Whirlwind, withEndLabel("else_start_3", withHitDuration(10, box(10, 300)))},
        {Kind::FlightCollide, wheel},
    };
    return set;
}

// Entries made by one of() call can be passed here one by one; the skill receives the entry's
// settings record itself, so a later change to that entry's settings may reach the skill.
rt::Ref<BaseSkill> HeroSkillSets::create(BaseAI* ai, const rt::Ref<BattleUnitSkillVO>& skill,
                                         const Entry& entry) {
    if (!skill || !skill->cdata)
        return nullptr;
    rt::Ref<BaseSkill> made;
    switch (entry.kind) {
    case Kind::MultiPhaseNearHit: made = rt::make<MultiPhaseNearHitSkill>(ai, skill, entry.settings); break;
    case Kind::RushCollide: made = rt::make<RushCollideSkill>(ai, skill, entry.settings); break;
    case Kind::CurrentPlace: made = rt::make<CurrentPlaceSkill>(ai, skill, entry.settings); break;
    case Kind::Whirlwind: made = rt::make<WhirlwindSkill>(ai, skill, entry.settings); break;
    case Kind::ScalableHit: made = rt::make<ScalableHitSkill>(ai, skill, entry.settings); break;
    case Kind::FlashRush: made = rt::make<FlashRushSkill>(ai, skill, entry.settings); break;
    case Kind::TargetPlace: made = rt::make<TargetPlaceSkill>(ai, skill, entry.settings); break;
    case Kind::Ingulf: made = rt::make<IngulfSkill>(ai, skill, entry.settings); break;
    case Kind::MultiPhaseStraightFlight:
        made = rt::make<MultiPhaseStraightFlightSkill>(ai, skill, entry.settings);
        break;
    case Kind::FlightCollide: made = rt::make<FlightCollideSkill>(ai, skill, entry.settings); break;
    // A kind without a case ends here, before made is used, so the lines below can rely on a real
    // object.
    default: return nullptr;
    }
    // Called just for true; an entry with false leaves whatever the skill class set up by itself.
    if (entry.withMove)
        made->setSkillWithMove(true);
    return made;
}

const char* HeroSkillSets::nameOf(Kind kind) {
    switch (kind) {
    case Kind::MultiPhaseNearHit: return "MultiPhaseNearHitSkill";
    case Kind::RushCollide: return "RushCollideSkill";
    case Kind::CurrentPlace: return "CurrentPlaceSkill";
    case Kind::Whirlwind: return "WhirlwindSkill";
    case Kind::ScalableHit: return "ScalableHitSkill";
    case Kind::FlashRush: return "FlashRushSkill";
    case Kind::MultiPhaseStraightFlight: return "MultiPhaseStraightFlightSkill";
    case Kind::TargetPlace: return "TargetPlaceSkill";
    case Kind::Ingulf: return "IngulfSkill";
    case Kind::FlightCollide: return "FlightCollideSkill";
    }
    // The switch has no default, so a compiler with switch warnings can point out a newly added
    // kind. This return covers a value outside the enum.
    return "";
}

} // namespace game
