// The same seed gives the same battle: the veteran fights the new stage of the first campaign in
// auto-fight twice with one seed and once with another, and each run records, frame by frame from
// the start of the fight, every unit's place, HP and state, the drops rolled, the frame the battle
// ends and its stars. The two runs of one seed record the same; the other seed records another.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/modules/battle/scripts/ai/BotsCamp.h"
#include "game/modules/battle/scripts/ai/UserCamp.h"
#include "game/modules/battle/views/units/Unit.h"
#include "tests/journeys/support/BattleJourneyFixture.h"

namespace journeys {
namespace {

constexpr std::uint64_t SEED = 7;
constexpr std::uint64_t OTHER_SEED = 8;

/// What one run of the battle recorded.
struct BattleRecord {
    /// One line a frame: the units of both sides, then the count of ledger entries.
    std::vector<std::string> frames;
    /// Each ledger entry as item id and count, in ledger order.
    std::string drops;
    int endFrame = -1;
    int stars = 0;
};

class SeedJourney : public BattleJourneyFixture {
protected:
    BattleRecord playTheStage(std::uint64_t seed) {
        BattleRecord record;
        enterTheHub(builtContent(), 1280, seed);
        openTheCampaignMap();
        tapStage(NEW_STAGE);
        driver->tap("bnStart");
        EXPECT_TRUE(reachTheFight());
        driver->tap("bnAutoFight");
        for (int i = 0;
             i < FIGHT_FRAMES && control() && control()->state() != game::CampaignBattle::STATE_OVER; ++i) {
            driver->frames(1);
            record.frames.push_back(digest());
        }
        EXPECT_TRUE(control() && control()->state() == game::CampaignBattle::STATE_OVER);
        record.endFrame = static_cast<int>(record.frames.size());
        std::ostringstream drops;
        for (const rt::Ref<game::BattleDropItemVO>& entry :
             *registry().fetchModel<game::BattleModel>()->itemsCollected())
            drops << entry->itemId() << "x" << entry->num << " ";
        record.drops = drops.str();
        // The stars come with the server's answer.
        for (int i = 0; i < 24 * 5 && !registry().hasSingleton<game::BattleOverWindow>(); ++i)
            driver->frames(1);
        record.stars = campaigns().winStars();
        driver.reset();
        return record;
    }

    std::string digest() {
        std::ostringstream line;
        for (game::BaseCamp* camp : {static_cast<game::BaseCamp*>(control()->userCamp().get()),
                                     static_cast<game::BaseCamp*>(control()->botsCamp().get())}) {
            for (const rt::Ref<game::Unit>& unit : camp->units())
                line << unit->x() << "," << unit->y() << "," << unit->hp() << "," << unit->state() << ";";
            line << "|";
        }
        line << registry().fetchModel<game::BattleModel>()->itemsCollected()->size();
        return line.str();
    }

    /// The first frame at which the two records part, or -1.
    static int firstDifference(const BattleRecord& a, const BattleRecord& b) {
        const std::size_t common = std::min(a.frames.size(), b.frames.size());
        for (std::size_t i = 0; i < common; ++i)
            if (a.frames[i] != b.frames[i])
                return static_cast<int>(i);
        return a.frames.size() == b.frames.size() ? -1 : static_cast<int>(common);
    }
    static std::string frameOf(const BattleRecord& record, int frame) {
        return frame < static_cast<int>(record.frames.size()) ? record.frames[static_cast<std::size_t>(frame)]
                                                              : "(over)";
    }
};

TEST_F(SeedJourney, TheSameSeedGivesTheSameBattleAndAnotherSeedAnother) {
    const BattleRecord first = playTheStage(SEED);
    ASSERT_GT(first.endFrame, 0);
    const BattleRecord again = playTheStage(SEED);
    const int parted = firstDifference(first, again);
    EXPECT_EQ(parted, -1) << "the runs of one seed part at frame " << parted << ":\n"
                          << frameOf(first, parted) << "\n"
                          << frameOf(again, parted);
    EXPECT_EQ(again.drops, first.drops);
    EXPECT_EQ(again.endFrame, first.endFrame);
    EXPECT_EQ(again.stars, first.stars);
    EXPECT_FALSE(first.drops.empty()) << "the battle rolled drops";

    const BattleRecord other = playTheStage(OTHER_SEED);
    EXPECT_TRUE(other.drops != first.drops || firstDifference(first, other) != -1)
        << "another seed fights another battle";
}

} // namespace
} // namespace journeys
