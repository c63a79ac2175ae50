// Battles watched as a run of screenshots on the built content: the veteran's auto-fight through
// the new stage of the first campaign and then its boss, a new role that loses, and fights on a
// narrow and on a very wide screen. Around every moment worth seeing (the first blow, a skill, a
// kill, drops flying, a wave change, the boss, the end) a few shots are taken twelve frames apart,
// and the journey checks what they show: damage numbers rise over the unit that was hit and go
// away, HP bars shrink, drops land on the road and fly into the chest, and the head-up display's
// buttons leave the fighters visible.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "game/common/components/QBubbleText.h"
#include "game/common/sound/BGMnSE.h"
#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/scripts/ai/BotsCamp.h"
#include "game/modules/battle/scripts/ai/UserCamp.h"
#include "game/modules/battle/views/comps/BattleBossSymbol.h"
#include "game/modules/battle/views/comps/BattleChest.h"
#include "game/modules/battle/views/comps/BattleDirectionHandle.h"
#include "game/modules/battle/views/comps/BattleDropGift.h"
#include "game/modules/battle/views/comps/BattleUnitSkillItem.h"
#include "game/modules/battle/views/units/PrimaryUnit.h"
#include "game/modules/battle/views/units/Unit.h"
#include "orvane/framework/assistant/components/ListItem.h"
#include "runtime/text/TextField.h"
#include "tests/journeys/support/BattleJourneyFixture.h"

namespace journeys {
namespace {

/// The events a gift sends on arrival: on the ground, and in the chest.
constexpr const char* DROPPED = "onGiftDropped";
constexpr const char* GATHERED = "onGiftGathered";
/// A damage number shows for 0.3 s; none stays as long as a second.
constexpr int LONGEST_NUMBER_FRAMES = 24;
/// A shot every this many frames while something worth seeing goes on.
constexpr int SHOT_FRAMES = 12;
/// Shots taken after each moment.
constexpr int SHOTS_A_MOMENT = 3;
/// A damage number stands over the unit that was hit: this near its foot point across.
constexpr double NUMBER_NEAR_UNIT = 120;
/// The picture of the stick, within its skin.
constexpr const char* STICK_PICTURE = "imgBase";
/// A part drawn this transparent or more lets the fighters behind it show.
constexpr double SEE_THROUGH = 0.6;
/// The share of a fighter's box that a button of the head-up display may cover: the lower third,
/// its feet by the near edge of the road, while its body and head stay in sight.
constexpr double MOST_COVERED = 1.0 / 3;

/// What the watch saw in one fight.
struct Sightings {
    int numbers = 0;
    int numbersOverTheirUnit = 0;
    /// The most frames that one damage number stayed.
    int longestNumber = 0;
    bool hpBarShrank = false;
    int giftsSeen = 0;
    bool giftLanded = false;
    bool giftGathered = false;
    bool waveChange = false;
    bool bossShown = false;
    /// A state's tip was cut by a side of the screen.
    bool tipCut = false;
    /// The worst share of a fighter's body that a button covered, and where it was seen.
    double mostCovered = 0;
    std::string mostCoveredAt;
};

/// The background and the text of a plain bubble, such as a state's tip.
constexpr const char* TIP_BACK = "mcBg";
constexpr const char* TIP_TEXT = "txtValue";
/// Less than a pixel of the screen.
constexpr double PIXEL_ROUNDING = 0.5;
/// The music of the campaign map, of the first campaign's stages and of its boss.
constexpr const char* WORLD_MUSIC = "bgm/worldmap.mp3";
constexpr const char* FIGHT_MUSIC = "bgm/BGM-Battle-1.mp3";
constexpr const char* BOSS_MUSIC = "bgm/BGM-Battle-Boss.mp3";

class BattleWatchJourney : public BattleJourneyFixture {
protected:
    static std::string music() { return game::BGMnSE::Instance().musicUrl().value_or(""); }

    /// Signs the veteran in at any screen size.
    void enterTheHubAt(int width, int height) {
        screenWidth_ = width;
        screenHeight = height;
        enterTheHub(builtContent(), width);
    }

    /// The units on the field, the dead ones too when asked.
    std::vector<game::Unit*> fighters(bool dead = false) {
        std::vector<game::Unit*> all;
        if (!control())
            return all;
        for (const auto* camp : {static_cast<game::BaseCamp*>(control()->userCamp().get()),
                                 static_cast<game::BaseCamp*>(control()->botsCamp().get())})
            if (camp)
                for (const rt::Ref<game::Unit>& unit : camp->units())
                    if ((dead || unit->state() != game::UnitState::DEAD) && unit->clip())
                        all.push_back(unit.get());
        return all;
    }

    /// The damage numbers that show, with their screen points.
    std::vector<std::pair<const rt::TextField*, rt::Point>> damageNumbers() {
        std::vector<std::pair<const rt::TextField*, rt::Point>> numbers;
        eachOnStage<rt::TextField>(stage(), [&](const rt::TextField& text) {
            std::string value = text.text();
            if (text.name() == "txtValue" && value.size() > 1 && value[0] == '-' && std::isdigit(value[1])) {
                rt::Rectangle box = text.getBounds(nullptr);
                numbers.emplace_back(&text, rt::Point{box.x + box.width / 2, box.y + box.height / 2});
            }
        });
        return numbers;
    }
    /// The screen boxes of the plain bubbles that tell a state's name.
    std::vector<rt::Rectangle> stateTips() {
        std::vector<rt::Rectangle> tips;
        eachOnStage<rt::DisplayObjectContainer>(stage(), [&](const rt::DisplayObjectContainer& bubble) {
            const rt::DisplayObject* back = bubble.getChildByName(TIP_BACK);
            if (back && bubble.getChildByName(TIP_TEXT))
                tips.push_back(back->getBounds(nullptr));
        });
        return tips;
    }
    std::vector<const game::BattleDropGift*> gifts() {
        std::vector<const game::BattleDropGift*> all;
        eachOnStage<game::BattleDropGift>(stage(),
                                          [&](const game::BattleDropGift& gift) { all.push_back(&gift); });
        return all;
    }
    /// The screen boxes of the round buttons and the stick that stand over the field, by name.
    std::vector<std::pair<std::string, rt::Rectangle>> hudButtons() {
        std::vector<std::pair<std::string, rt::Rectangle>> boxes;
        game::BattleView& battle = view();
        std::vector<rt::DisplayObject*> parts{battle.bnAttack.get()};
        // The stick's skin also holds the invisible band that takes its touches: only its picture
        // can cover.
        if (battle.directionHandle && battle.directionHandle->visible() && battle.directionHandle->skin())
            parts.push_back(battle.directionHandle->skin()->getChildByName(STICK_PICTURE));
        if (battle.reinforcementSkillButton && battle.reinforcementSkillButton->visible())
            parts.push_back(battle.reinforcementSkillButton->skin());
        if (battle.listRoleSkills)
            for (const rt::Ref<orvane::ListItem>& item : battle.listRoleSkills->allItems())
                parts.push_back(item->skin());
        for (rt::DisplayObject* part : parts)
            if (part && part->visible() && part->parent() && drawnAlpha(*part) > SEE_THROUGH)
                boxes.emplace_back(part->name(), part->getBounds(nullptr));
        return boxes;
    }
    static double drawnAlpha(const rt::DisplayObject& object) {
        double alpha = 1;
        for (const rt::DisplayObject* at = &object; at; at = at->parent())
            alpha *= at->alpha();
        return alpha;
    }
    /// The share of the body's box that a round button, the disc in its box, covers: counted on
    /// a grid of points.
    static double coveredShare(const rt::Rectangle& body, const rt::Rectangle& button) {
        constexpr int STEPS = 24;
        if (body.width <= 0 || body.height <= 0)
            return 0;
        const double cx = button.x + button.width / 2;
        const double cy = button.y + button.height / 2;
        const double r = std::min(button.width, button.height) / 2;
        int covered = 0;
        for (int i = 0; i < STEPS; ++i)
            for (int j = 0; j < STEPS; ++j) {
                double x = body.x + body.width * (i + 0.5) / STEPS;
                double y = body.y + body.height * (j + 0.5) / STEPS;
                covered += (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
            }
        return double(covered) / (STEPS * STEPS);
    }

    /// Frames until the battle ends, looking at each; a moment starts a run of shots.
    Sightings watch(const std::string& name) {
        watchName_ = name;
        seen_ = {};
        hpAt_.clear();
        barAt_.clear();
        numbersSince_.clear();
        giftsKnown_.clear();
        giftsLanded_.clear();
        moments_.clear();
        shotsLeft_ = 0;
        sinceShot_ = SHOT_FRAMES;
        shots_ = 0;
        lastState_ = control()->state();
        chestBefore_ = chestCount();
        for (frame_ = 0;
             frame_ < FIGHT_FRAMES && control() && control()->state() != game::CampaignBattle::STATE_OVER;
             ++frame_) {
            driver->frames(1);
            if (!control())
                break;
            lookAtTheNumbers();
            lookAtTheFighters();
            lookAtTheGifts();
            lookAtTheBattle();
            shootWhenDue();
        }
        return seen_;
    }

    /// Each number stands over a unit, the hit one, and goes soon.
    void lookAtTheNumbers() {
        std::vector<const rt::TextField*> shown;
        for (const auto& [number, at] : damageNumbers()) {
            shown.push_back(number);
            ++seen_.numbers;
            numbersSince_.try_emplace(number, frame_);
            seen_.longestNumber = std::max(seen_.longestNumber, frame_ - numbersSince_[number]);
            for (game::Unit* unit : fighters(true)) {
                rt::Point foot = unit->localToGlobal({0, 0});
                if (std::abs(foot.x - at.x) < NUMBER_NEAR_UNIT && at.y < foot.y) {
                    ++seen_.numbersOverTheirUnit;
                    break;
                }
            }
        }
        for (const rt::Rectangle& tip : stateTips())
            if (tip.x < -PIXEL_ROUNDING || tip.x + tip.width > screenWidth_ + PIXEL_ROUNDING)
                seen_.tipCut = true;
        std::erase_if(numbersSince_, [&](const auto& entry) {
            return std::find(shown.begin(), shown.end(), entry.first) == shown.end();
        });
        if (!shown.empty())
            firstTime("contact");
    }

    /// Their skills and deaths are moments; a hurt unit's bar shrinks; the buttons leave them
    /// in sight.
    void lookAtTheFighters() {
        std::vector<game::Unit*> units = fighters();
        for (game::Unit* unit : units) {
            if (unit->skillActiving() && unit == game::PrimaryUnit::current())
                firstTime("skill-" + std::to_string(control()->level));
            measureTheBar(*unit);
            measureTheCover(*unit);
        }
        for (const auto& [unit, hp] : hpAt_)
            if (std::find(units.begin(), units.end(), unit) == units.end())
                firstTime("kill-" + std::to_string(control()->level));
    }
    void measureTheBar(const game::Unit& unit) {
        if (!hpAt_.contains(&unit)) {
            hpAt_[&unit] = unit.hp();
            return;
        }
        const auto* bar = dynamic_cast<const rt::DisplayObjectContainer*>(unit.hpBarView());
        rt::DisplayObject* fill = bar ? bar->getChildByName(game::Unit::HP_BAR_FILL) : nullptr;
        if (!fill || unit.hp() >= hpAt_[&unit])
            return;
        double width = fill->getBounds(nullptr).width;
        if (!barAt_.contains(&unit))
            barAt_[&unit] = width;
        else if (width < barAt_[&unit] - 1)
            seen_.hpBarShrank = true;
    }
    void measureTheCover(const game::Unit& unit) {
        rt::Rectangle body = unit.clip()->getBounds(nullptr);
        for (const auto& [part, button] : hudButtons()) {
            double share = coveredShare(body, button);
            if (share > seen_.mostCovered) {
                seen_.mostCovered = share;
                seen_.mostCoveredAt = watchName_ + " frame " + std::to_string(frame_) + " by " + part +
                                      " over unit " + std::to_string(unit.cUnitVo()->id);
            }
        }
    }

    /// A gift is thrown, rests where it landed and flies into the chest.
    void lookAtTheGifts() {
        for (const game::BattleDropGift* gift : gifts()) {
            if (giftsKnown_.insert(gift).second) {
                ++seen_.giftsSeen;
                firstTime("drops-" + std::to_string(control()->level));
            }
            const bool resting = !gift->flying() && gift->arrivalEvent() == DROPPED &&
                                 std::hypot(gift->x() - gift->targetX(), gift->y() - gift->targetY()) <
                                     game::BattleDropGift::ARRIVAL_DISTANCE;
            if (resting && giftsLanded_.insert(gift).second)
                firstTime("gift-landed-" + std::to_string(control()->level));
            if (giftsLanded_.contains(gift) && gift->arrivalEvent() == GATHERED)
                seen_.giftLanded = true;
        }
        if (chestCount() > chestBefore_)
            seen_.giftGathered = true;
    }

    /// A wave change and the boss's bar are moments.
    void lookAtTheBattle() {
        int state = control()->state();
        if (state != lastState_ && state == game::CampaignBattle::STATE_WALKING) {
            seen_.waveChange = true;
            moment("wave-" + std::to_string(control()->level));
        }
        lastState_ = state;
        rt::Ref<game::BattleBossSymbol> boss = view().bossSymbol.lock();
        if (boss && boss->visible() && !seen_.bossShown) {
            seen_.bossShown = true;
            moment("boss");
        }
    }

    void firstTime(const std::string& what) {
        if (moments_.insert(what).second)
            moment(what);
    }
    void moment(const std::string& what) {
        shotsLeft_ = std::max(shotsLeft_, SHOTS_A_MOMENT);
        lastMoment_ = what;
    }
    /// Each shot is named after the moment that it follows, for whoever looks at them.
    void shootWhenDue() {
        if (++sinceShot_ < SHOT_FRAMES || shotsLeft_ == 0)
            return;
        shot(watchName_ + "-" + (shots_ < 10 ? "0" : "") + std::to_string(shots_) + "-" + lastMoment_);
        ++shots_;
        --shotsLeft_;
        sinceShot_ = 0;
    }
    int chestCount() {
        rt::Ref<game::BattleChest> chest = view().battleChest.lock();
        return chest ? chest->count() : 0;
    }

    /// Frames until the result window stands, with a shot of it.
    void watchTheEnd(const std::string& name, const char* button) {
        for (int i = 0; i < 96 && !driver->find(button); ++i)
            driver->frames(1);
        driver->frames(24);
        shot(name + "-end");
        ASSERT_TRUE(driver->find(button)) << name;
        driver->frames(24);
        EXPECT_EQ(game::QBubbleText::liveCount(), 0U) << "the numbers have gone";
        EXPECT_TRUE(damageNumbers().empty());
    }

    void expectReadable(const Sightings& seen, const std::string& name) {
        SCOPED_TRACE(name);
        EXPECT_GT(seen.numbers, 0) << "damage numbers show";
        EXPECT_GE(seen.numbersOverTheirUnit * 10, seen.numbers * 9) << "over the unit that was hit";
        EXPECT_LE(seen.longestNumber, LONGEST_NUMBER_FRAMES) << "and goes away";
        EXPECT_FALSE(seen.tipCut) << "a state's tip shows whole";
        EXPECT_TRUE(seen.hpBarShrank) << "an HP bar shrinks as its unit is hurt";
        EXPECT_LE(seen.mostCovered, MOST_COVERED) << "a button covers a fighter at " << seen.mostCoveredAt;
    }

private:
    /// The width of the screen in pixels.
    int screenWidth_ = 1280;
    std::string watchName_;
    Sightings seen_;
    int frame_ = 0;
    std::map<const game::Unit*, int> hpAt_;
    std::map<const game::Unit*, double> barAt_;
    std::map<const rt::TextField*, int> numbersSince_;
    std::set<const game::BattleDropGift*> giftsKnown_;
    std::set<const game::BattleDropGift*> giftsLanded_;
    std::set<std::string> moments_;
    std::string lastMoment_;
    int shotsLeft_ = 0;
    int sinceShot_ = 0;
    int shots_ = 0;
    int lastState_ = 0;
    int chestBefore_ = 0;
};

TEST_F(BattleWatchJourney, TheVeteransAutoFightThroughANewStageAndItsBossReadsClearly) {
    ASSERT_NO_FATAL_FAILURE(enterTheHubAt(1280, 768));
    ASSERT_NO_FATAL_FAILURE(openTheCampaignMap());
    shot("watch-campaign-1280");
    const std::string worldMusic = music();
    EXPECT_TRUE(worldMusic.ends_with(WORLD_MUSIC)) << worldMusic;
    ASSERT_NO_FATAL_FAILURE(startTheStage(NEW_STAGE));
    EXPECT_EQ(music(), "assets/snd/" + campaigns().currentStage->cdata->bgm) << "the stage's own music";
    EXPECT_TRUE(music().ends_with(FIGHT_MUSIC)) << music();
    driver->tap("bnAutoFight");
    Sightings seen = watch("watch-stage");
    ASSERT_EQ(control()->state(), game::CampaignBattle::STATE_OVER);
    expectReadable(seen, "the new stage");
    EXPECT_GT(seen.giftsSeen, 0) << "the kills drop gifts";
    EXPECT_TRUE(seen.giftLanded) << "a gift lands on the road before it is gathered";
    EXPECT_TRUE(seen.giftGathered) << "and reaches the chest";
    EXPECT_TRUE(seen.waveChange);
    ASSERT_NO_FATAL_FAILURE(watchTheEnd("watch-stage", "bnOK"));
    driver->tap("bnOK");
    driver->frames(60);
    ASSERT_TRUE(campaignWindow().isShow());
    EXPECT_EQ(music(), worldMusic) << "the campaign map's music comes back";

    ASSERT_NO_FATAL_FAILURE(startTheStage(BOSS_STAGE));
    EXPECT_TRUE(music().ends_with(BOSS_MUSIC)) << music();
    driver->tap("bnAutoFight");
    Sightings boss = watch("watch-boss");
    ASSERT_EQ(control()->state(), game::CampaignBattle::STATE_OVER);
    expectReadable(boss, "the boss stage");
    EXPECT_TRUE(boss.bossShown) << "the boss's bar shows";
    ASSERT_NO_FATAL_FAILURE(watchTheEnd("watch-boss", "bnOK"));
    driver->tap("bnOK");
    driver->frames(60);
    ASSERT_TRUE(campaignWindow().isShow());
    EXPECT_EQ(music(), worldMusic);
    shot("watch-campaign-after-boss");
}

TEST_F(BattleWatchJourney, ANewRolesDefeatReadsClearly) {
    ASSERT_NO_FATAL_FAILURE(enterAsANewRole(passTheHubsLessons));
    ASSERT_NO_FATAL_FAILURE(openTheCampaignMap());
    ASSERT_NO_FATAL_FAILURE(startTheStage(FIRST_STAGE));
    Sightings seen = watch("watch-defeat");
    ASSERT_EQ(control()->state(), game::CampaignBattle::STATE_OVER);
    expectReadable(seen, "the defeat");
    ASSERT_NO_FATAL_FAILURE(watchTheEnd("watch-defeat", "bnCancel"));
}

TEST_F(BattleWatchJourney, AFightReadsClearlyOnANarrowAndOnAVeryWideScreen) {
    for (auto [width, height] : {std::pair{1024, 768}, std::pair{2340, 1080}}) {
        std::string name = "watch-" + std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(enterTheHubAt(width, height));
        ASSERT_NO_FATAL_FAILURE(openTheCampaignMap());
        shot(name + "-campaign");
        ASSERT_NO_FATAL_FAILURE(startTheStage(NEW_STAGE));
        driver->tap("bnAutoFight");
        Sightings seen = watch(name);
        ASSERT_EQ(control()->state(), game::CampaignBattle::STATE_OVER);
        expectReadable(seen, name);
        ASSERT_NO_FATAL_FAILURE(watchTheEnd(name, "bnOK"));
        driver.reset();
    }
}

// The campaign map is the road to every battle: at every width it fills the screen, with no black
// bands beside it.
TEST_F(BattleWatchJourney, TheCampaignMapFillsTheScreenAtEveryWidth) {
    for (auto [width, height] : {std::pair{1024, 768}, std::pair{1280, 768}, std::pair{1920, 768},
                                 std::pair{2340, 768}, std::pair{2340, 1080}}) {
        std::string name = "watch-campaign-" + std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(enterTheHubAt(width, height));
        ASSERT_NO_FATAL_FAILURE(openTheCampaignMap());
        shot(name);
        ASSERT_TRUE(campaignWindow().imgBackdrop);
        rt::Rectangle backdrop = campaignWindow().imgBackdrop->getBounds(nullptr);
        EXPECT_LE(backdrop.x, PIXEL_ROUNDING);
        EXPECT_LE(backdrop.y, PIXEL_ROUNDING);
        EXPECT_GE(backdrop.x + backdrop.width, width - PIXEL_ROUNDING);
        EXPECT_GE(backdrop.y + backdrop.height, height - PIXEL_ROUNDING);
        driver.reset();
    }
}

} // namespace
} // namespace journeys
