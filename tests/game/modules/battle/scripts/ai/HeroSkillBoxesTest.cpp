#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/modules/battle/constant/EffectUrl.h"
#include "game/modules/battle/constant/UnitCamp.h"
#include "game/modules/battle/scripts/ai/HeroSkillSets.h"
#include "game/modules/battle/scripts/skill/IMultiPhaseSkill.h"
#include "game/modules/battle/scripts/skill/effects/IngulfEffect.h"
#include "game/modules/battle/views/units/VirtualUnit.h"
#include "tests/game/modules/battle/scripts/ai/PlayerSideFixture.h"
#include "tests/game/modules/battle/scripts/skill/FieldSkillFixture.h"
#include "tests/game/modules/battle/scripts/skill/SkillFixture.h"

namespace game {
namespace {

using orvane::test::FramePlan;

/// A caster facing right stands this far from the battle area's left end, one facing left as
/// far from its right end, so that every reach of the sets lies inside the battle area.
constexpr int MARGIN = 650;
/// Frames enough for any projectile of the sets to fly its whole range.
constexpr int WHOLE_FLIGHT = 40;

/// Which skill of a hero's set a case casts.
struct Slot {
    bool combo;
    /// The combo's phase (0 to 3), or the express skill's index (0 to 3).
    int index;
};
constexpr Slot phase(int index) {
    return {true, index};
}
constexpr Slot express(int number) {
    return {false, number - 1};
}

/// When the enemy comes: at the activation, or once a rush is over (to meet its closing hits).
enum class Arrival { AtOnce, AfterTheRush };

/// What one skill of a set reaches, worked out from the set's numbers: x from `nearX` to `farX`
/// along the caster's facing (negative is behind it), y from `top` to `bottom` about its feet,
/// edges inside, when the skill has run for `frames` frames after the enemy came.
struct Reach {
    const char* name;
    int hero;
    Slot slot;
    int nearX;
    int farX;
    int top;
    int bottom;
    int frames;
    Arrival arrival = Arrival::AtOnce;
};

constexpr int SWORDSMAN = HeroSkillSets::SWORDSMAN;
constexpr int MAGICIAN = HeroSkillSets::MAGICIAN;
constexpr int MONK = HeroSkillSets::MONK;

const Reach REACHES[] = {
    // The swordsman's combo boxes strike at once.
    {"swordsman combo 1", SWORDSMAN, phase(0), -100, 210, -100, 100, 0},
    {"swordsman combo 2", SWORDSMAN, phase(1), -100, 210, -100, 100, 0},
    {"swordsman combo 3", SWORDSMAN, phase(2), -100, 210, -100, 100, 0},
    {"swordsman combo 4", SWORDSMAN, phase(3), -100, 260, -100, 100, 0},
    // A rush meets what its fixed box (30 behind, 300 ahead, 80 up and down) covers on its first
    // frame, before the caster has stepped.
    {"swordsman rush", SWORDSMAN, express(1), -30, 300, -80, 80, 1},
    // Its closing hits, at "skill_1_action", strike the set's own box about where it stopped.
    {"swordsman rush, closing hits", SWORDSMAN, express(1), -100, 218, -100, 100, 2, Arrival::AfterTheRush},
    {"swordsman cleave", SWORDSMAN, express(2), -100, 240, -100, 100, 2},
    {"swordsman whirlwind", SWORDSMAN, express(3), -215, 215, -100, 100, 2},
    {"swordsman long cleave", SWORDSMAN, express(4), -100, 450, -100, 100, 2},

    // A ball of speed 26 flies from the caster's feet line 115 to 162 px up and checks 26, 52, ...
    // 624 px out, 26 px either way, 70 px about the feet line; the fourth, of speed 24, checks
    // 24 ... 624 px out, 24 px either way.
    {"magician combo 1", MAGICIAN, phase(0), 0, 650, -70, 70, WHOLE_FLIGHT},
    {"magician combo 2", MAGICIAN, phase(1), 0, 650, -70, 70, WHOLE_FLIGHT},
    {"magician combo 3", MAGICIAN, phase(2), 0, 650, -70, 70, WHOLE_FLIGHT},
    {"magician combo 4", MAGICIAN, phase(3), 0, 648, -70, 70, WHOLE_FLIGHT},
    {"magician rush", MAGICIAN, express(1), -30, 300, -80, 80, 1},
    // The blowout stands 260 px ahead and spans 120 px either way and 80 up and down.
    {"magician blowout", MAGICIAN, express(2), 140, 380, -80, 80, 20},
    // The swirl stands 300 px ahead and 70 px up (y 530) and hurts within 120 by 30 px of it on
    // its first frame; what lies beyond is pulled in, not hurt, until the twelfth.
    {"magician swirl", MAGICIAN, express(3), 180, 420, -100, -40, 6},
    // The widening hit's first box reaches 50 px ahead, its last 600.
    {"magician widening hit, first box", MAGICIAN, express(4), 0, 50, -100, 100, 0},
    {"magician widening hit, all boxes", MAGICIAN, express(4), 0, 600, -100, 100, 20},

    {"monk combo 1", MONK, phase(0), -100, 280, -100, 100, 0},
    {"monk combo 2", MONK, phase(1), -100, 290, -100, 100, 0},
    {"monk combo 3", MONK, phase(2), -150, 240, -100, 100, 0},
    {"monk combo 4", MONK, phase(3), -250, 255, -100, 100, 0},
    // The dash hits only at its end, 200 px either way about where the caster stopped.
    {"monk dash", MONK, express(1), -200, 200, -100, 100, 0},
    // Its box stands 160 px ahead and reaches 160 px back from there and 80 px on.
    {"monk palm", MONK, express(2), 0, 240, -100, 100, 2},
    {"monk whirlwind", MONK, express(3), -10, 300, -100, 100, 2},
    // The wheel starts 80 px ahead and checks 20, 40, ... 520 px further (100 to 600 px from the
    // caster), 220 px either way and 100 px about the feet line (its 70 px rise taken off again).
    {"monk wheel", MONK, express(4), -120, 820, -100, 100, WHOLE_FLIGHT},
};

/// One enemy placed about the caster (along its facing) and whether the skill must hit it.
struct Probe {
    int dx;
    int dy;
    bool hit;
};

/// An enemy just inside and one just outside each of the reach's four edges.
std::vector<Probe> probesOf(const Reach& reach) {
    const int midX = (reach.nearX + reach.farX) / 2;
    const int midY = (reach.top + reach.bottom) / 2;
    return {
        {reach.nearX, midY, true},     {reach.nearX - 1, midY, false},  {reach.farX, midY, true},
        {reach.farX + 1, midY, false}, {midX, reach.top, true},         {midX, reach.top - 1, false},
        {midX, reach.bottom, true},    {midX, reach.bottom + 1, false},
    };
}

/// The hero sets' skills on the field of a real battle view, whose battle area runs from
/// BATTLE_LEFT to BATTLE_RIGHT; every case casts on a field of its own with one enemy.
class HeroSkillBoxesTest : public test::FieldSkillFixture {
protected:
    static constexpr const char* SKILL_CLIP = "assets/res/units/SkillCaster.bin";
    static constexpr int LONGEST_DASH = 30;

    void SetUp() override {
        FieldSkillFixture::SetUp();
        writeClip(EffectUrl::NORMAL_HIT, "Spark", std::vector<FramePlan>(3));
        writeClip(effectUrl("BSAirBall.bin"), "AirBall", std::vector<FramePlan>(4));
        writeClip(effectUrl("BSRaidWheel.bin"), "RaidWheel", std::vector<FramePlan>(4));
        writeClip(effectUrl("BSBlowoutEffect.bin"), "Blowout", std::vector<FramePlan>(12));
        writeClip(effectUrl("BSMagicianSwirl.bin"), "Swirl", whirlPlan());
        showTheField();
    }

    /// Casts the reach's skill from a caster facing `face` at one enemy at the probe, and
    /// answers whether the enemy was hit.
    bool hits(const Reach& reach, int face, const Probe& probe) {
        disposeSides();
        frames(1);
        makeSides(view);
        const int x = face == Unit::FACE_RIGHT ? BaseBattleControl::BATTLE_LEFT + MARGIN
                                               : BaseBattleControl::BATTLE_RIGHT - MARGIN;
        rt::Ref<test::SkillTestUnit> caster = unitAt(*users, x, GROUND);
        if (reach.arrival == Arrival::AfterTheRush)
            giveSkillClip(*caster);
        caster->setFace(face);
        caster->showSkillState(nullptr, "skill_1");
        rt::Ref<test::SkillTestUnit> enemy;
        auto enemyComes = [&] { enemy = unitAt(*bots, caster->x() + probe.dx * face, GROUND + probe.dy); };
        if (reach.arrival == Arrival::AtOnce)
            enemyComes();

        std::optional<HeroSkillSets::Set> set = HeroSkillSets::of(reach.hero);
        const HeroSkillSets::Entry& entry =
            reach.slot.combo ? set->attack : set->expresses[static_cast<size_t>(reach.slot.index)];
        rt::Ref<BaseSkill> skill =
            HeroSkillSets::create(caster->ctrlAI(), test::SkillFixture::pairing(), entry);
        skills.push_back(skill);
        if (reach.slot.combo) {
            dynamic_cast<IMultiPhaseSkill&>(*skill).setActivePhase(reach.slot.index);
            skill->active(std::nullopt);
        } else {
            skill->active("skill_" + std::to_string(reach.slot.index + 1) + "_action");
        }
        if (entry.kind == HeroSkillSets::Kind::FlashRush)
            keepAtOffsetUntilTheDashEnds(*caster, *enemy, probe);
        if (reach.arrival == Arrival::AfterTheRush) {
            waitForTheDashToEnd(*caster);
            enemyComes();
        }
        frames(reach.frames);
        return caster->recorder().hitsOn(enemy.get()) > 0;
    }

    /// The dash hits nothing on its way: the enemy keeps its place about the caster until the
    /// dash ends and its closing box strikes.
    void keepAtOffsetUntilTheDashEnds(const Unit& caster, Unit& enemy, const Probe& probe) {
        for (int i = 0; i < LONGEST_DASH && caster.isTranslating(); ++i) {
            enemy.setX(caster.x() + probe.dx * caster.face());
            frames(1);
        }
        EXPECT_FALSE(caster.isTranslating());
    }

    void waitForTheDashToEnd(const Unit& caster) {
        for (int i = 0; i < LONGEST_DASH && caster.isTranslating(); ++i)
            frames(1);
        EXPECT_FALSE(caster.isTranslating());
        EXPECT_EQ(caster.state(), UnitState::SKILL) << "it plays its closing label";
    }

    /// An animation whose "skill_1" outlasts any dash and whose "skill_1_action" lasts long
    /// enough for two closing hits.
    void giveSkillClip(test::SkillTestUnit& caster) {
        constexpr int LONG = 40;
        std::vector<FramePlan> plan(2 * LONG + 2);
        plan[0].label = "idle_1";
        plan[0].script = "stop";
        plan[1].label = "skill_1";
        plan[LONG + 1].label = "skill_1_action";
        plan.back().script = "stop";
        writeClip(SKILL_CLIP, "SkillCaster", plan);
        rt::Ref<test::SkillTestUnit> unit(&caster);
        orvane::BmpPlayer::Instance().createMCByUrl(
            SKILL_CLIP, orvane::BmpPlayer::ClipCallback::fn(
                            [unit](const rt::Ref<orvane::BmpMC>& clip) { unit->giveClip(clip); }));
        for (int i = 0; i < 5 && !caster.isUILoaded(); ++i)
            frames(1);
        ASSERT_TRUE(caster.isUILoaded());
    }
};

TEST_F(HeroSkillBoxesTest, EachHerosComboAndExpressSkillsHitWhatTheirBoxesCoverWhicheverWayTheyFace) {
    for (const Reach& reach : REACHES)
        for (int face : {Unit::FACE_RIGHT, Unit::FACE_LEFT})
            for (const Probe& probe : probesOf(reach))
                EXPECT_EQ(hits(reach, face, probe), probe.hit)
                    << reach.name << ", facing " << (face == Unit::FACE_RIGHT ? "right" : "left")
                    << ", enemy at " << probe.dx << ", " << probe.dy;
}

/// The swordsman's combo struck by his own AI as his animation passes the combo's labels.
class SwordsmanComboTest : public test::PlayerSideFixture {};

TEST_F(SwordsmanComboTest, EachPhaseOfTheComboStrikesWithItsOwnBox) {
    // Phases 1 to 3 reach 210 px ahead, the fourth 260; all of them 100 px behind.
    struct Case {
        int dx;
        int hits;
    };
    const Case cases[] = {{210, 4}, {211, 1}, {260, 1}, {261, 0}, {-100, 4}, {-101, 0}};
    constexpr int ROLE_X = 1000;
    // Presses every four frames (about 167 ms, inside the 200 ms slot) carry the combo through
    // its four phases.
    constexpr int PRESS_EVERY = 4;
    constexpr int COMBO_FRAMES = 33;
    for (int face : {Unit::FACE_RIGHT, Unit::FACE_LEFT})
        for (const Case& c : cases) {
            test::TestRole& unit = role(500, ROLE_X);
            unit.setFace(face);
            // A critical hit would send the enemy back out of the box.
            unit.setCrit(0);
            unit.ai().tip = rt::make<BattleCombHitsTip>();
            rt::Ref<test::SkillTestUnit> enemy = unitAt(*bots, ROLE_X + c.dx * face, GROUND, 100000);
            unit.ai().manualAttack();
            for (int i = 1; i <= COMBO_FRAMES && unit.state() == UnitState::ATTACK; ++i) {
                frames(1);
                if (i % PRESS_EVERY == 0)
                    unit.ai().manualAttack();
            }
            EXPECT_EQ(unit.ai().tip->count(), c.hits) << "enemy at " << c.dx << ", facing " << face;
            unit.ai().tip = nullptr;
            role_->dispose();
            role_ = nullptr;
            enemy->dispose();
            frames(1);
        }
}

} // namespace
} // namespace game
