/*
 * Plays effects and a skill in the field of a real battle view, where clips stand beside the units
 * on one layer. SetUp writes the clip files and shows the field; the tests then run frames and
 * look for clips through effectsAmongUnits. The last test builds a skill against the view's own
 * control to check its battle area.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "game/modules/battle/constant/EffectUrl.h"
#include "game/modules/battle/scripts/skill/NormalHitSkill.h"
#include "game/modules/battle/scripts/skill/effects/ReviveEffect.h"
#include "tests/game/modules/battle/scripts/skill/FieldSkillFixture.h"

namespace game {
namespace {

/// Effects among the units of a real battle view's field.
class FieldEffectsTest : public test::FieldSkillFixture {
protected:
    void SetUp() override {
        FieldSkillFixture::SetUp();
        // Both clips are four frames long, which sets how many frames the tests must run to see
        // them end.
        writeFile(EffectUrl::MISS_EFFECT, package("Miss", document("Bmpd_9_Miss", plain(4))));
        writeFile(EffectUrl::REVIVE_EFFECT, package("Revive", document("Bmpd_9_Revive", plain(4))));
        showTheField();
    }
    /// The clips on the field's units layer that are no unit.
    std::vector<rt::DisplayObject*> effectsAmongUnits() const {
        // These pointers own nothing. A clip may leave the layer when frames run, so fetch the
        // list anew after each frames() call.
        std::vector<rt::DisplayObject*> found;
        rt::Sprite* units = view->unitsContainer();
        for (int i = 0; i < units->numChildren(); ++i)
            if (auto* clip = dynamic_cast<orvane::BmpMC*>(&units->getChildAt(i)))
                found.push_back(clip);
        return found;
    }
};

TEST_F(FieldEffectsTest, AMissStandsAmongTheUnitsAtTheTargetsFeetUntilItsLastFrame) {
    rt::Ref<test::SkillTestUnit> enemy = unitAt(*bots, 700, 600);
    enemy->showMiss();
    frames(2);
    std::vector<rt::DisplayObject*> shown = effectsAmongUnits();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->x(), 700);
    // One pixel below the target's feet at 600.
    EXPECT_EQ(shown[0]->y(), 601);
    // Enough to outlast the four-frame clip, which must then leave the layer by itself.
    frames(6);
    EXPECT_TRUE(effectsAmongUnits().empty());
}

TEST_F(FieldEffectsTest, AReviveEffectPlaysAgainFromTheStartWhenReused) {
    rt::Ref<test::SkillTestUnit> role = unitAt(*users, 500, 600);
    auto effect = rt::make<ReviveEffect>();
    effect->activeEffect(EffectUrl::REVIVE_EFFECT, role.get(), role.get());
    frames(2);
    ASSERT_TRUE(effect->playing());
    // The role moves while the first run is still playing. The second call must reuse the one clip
    // and place it anew at 800, not leave another behind at 500.
    role->setX(800);
    effect->activeEffect(EffectUrl::REVIVE_EFFECT, role.get(), role.get());
    ASSERT_EQ(effectsAmongUnits().size(), 1u);
    EXPECT_EQ(effect->x(), 800);
    frames(8);
    EXPECT_FALSE(effect->playing());
    EXPECT_TRUE(effectsAmongUnits().empty());
    // No skill owns this effect, so the test has to dispose of it.
    effect->dispose();
}

TEST_F(FieldEffectsTest, ASkillWorksInTheBattleAreaOfTheViewsControl) {
    rt::Ref<test::SkillTestUnit> caster = unitAt(*users, 100, 600);
    rt::Ref<test::SkillTestUnit> enemy = unitAt(*bots, 200, 600);
    // Made directly rather than through skillOf, so that its control and target side come from the
    // caster's ctrlAI and the view.
    auto skill = rt::make<NormalHitSkill>(caster->ctrlAI(), test::SkillFixture::pairing(),
                                          SkillCfgVO::box(0, 200, 50, 50));
    EXPECT_EQ(skill->battleCtrl(), view->battleCtrl());
    EXPECT_EQ(skill->targetCamp(), bots.get());
    // 100 - 200 = -100, so the whole step is refused, but the turn to the left still happens.
    skill->moveUnit(caster.get(), 200, std::numbers::pi);
    EXPECT_EQ(caster->x(), 100) << "x -100 lies outside the battle area";
    caster->setFace(Unit::FACE_RIGHT); // the refused step left it facing left
    // Facing right, the box spans x 100 to 300 and takes in the enemy at 200.
    skill->active(std::nullopt);
    EXPECT_EQ(caster->recorder().hitsOn(enemy.get()), 1);
    skill->dispose();
}

} // namespace
} // namespace game
