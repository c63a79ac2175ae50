// A bad network under the game's steps, from the sign-in to the beasts: one table of commands and
// faults for each group of steps that share a road. Each command is refused by a state and by a
// fault of the gateway, dropped with no connection and with no answer until it times out,
// answered only after the player has signed out and in again, and answered with random bytes, a
// cut packet, members of the wrong type and no state. The player is told, nothing goes uncaught,
// the step works once the server is back, and coins, diamonds and bag agree on screen, in the
// client and on the server. A few rows, which meet every fault once, play by default;
// BAD_NETWORK_TABLE=full in the environment plays the whole table.

#include <gtest/gtest.h>

#include "game/modules/login/views/RoleChooseWindow.h"
#include "tests/journeys/BadNetworkSteps.h"
#include "tests/journeys/support/BagSteps.h"
#include "tests/journeys/support/BeastCareSteps.h"
#include "tests/journeys/support/BeastSteps.h"
#include "tests/journeys/support/DiggingSteps.h"
#include "tests/journeys/support/GiftSteps.h"
#include "tests/journeys/support/ShopSteps.h"
#include "tests/journeys/support/SkillSteps.h"
#include "tests/journeys/support/StrengthenSteps.h"

namespace journeys {
namespace {

using Fault = FaultyNetwork::Fault;

// Buys a potion for coins while the network fails. The step keeps no state between its parts: take
// opens the shop by itself if it finds it closed, so a try can start from the hub as well as from
// the open shop.
class BadNetworkInTheShop : public BadNetworkJourney<ShopSteps> {
protected:
    // The command is ignored because the table below names only Shopping. A second command added
    // there would play this same purchase, so it would need a branch of its own here first.
    NetworkStep stepOf(const std::string&) override {
        return {
            .reach = [this] { ASSERT_NO_FATAL_FAILURE(openTheShopWith("bnShop")); },
            .take =
                [this] {
                    // A fatal failure inside ASSERT_NO_FATAL_FAILURE returns from this lambda, so
                    // a shop that does not open ends the try before any goods are tapped.
                    if (!shopShown()) {
                        ASSERT_NO_FATAL_FAILURE(openTheShopWith("bnShop"));
                    }
                    ASSERT_NO_FATAL_FAILURE(tapGoods(POTION_FOR_COINS));
                    // Buying takes two taps. bnYes belongs to the question that btnBuy brings up,
                    // so frames must pass between them.
                    driver->tap("btnBuy");
                    driver->frames(2);
                    driver->tap("bnYes");
                    driver->frames(2);
                },
            .done = {},
            .leave =
                [this] {
                    // A fault may have taken the shop off the screen already, so it is closed only
                    // if it still stands.
                    if (shopShown())
                        closeTheShop();
                },
        };
    }
};

TEST_P(BadNetworkInTheShop, ThePlayerIsToldAndBuysOnceTheServerIsBack) {
    play();
}
// The first list names the commands of the whole table and the second picks the rows that play by
// default. Here that is one row, Shopping with a late answer; the other faults of Shopping play
// only with the whole table.
INSTANTIATE_TEST_SUITE_P(Shopping, BadNetworkInTheShop,
                         ::testing::ValuesIn(tableOf({"Shopping"}, {{"Shopping", Fault::lateAnswer}})),
                         nameOf);

// Digs once for gold under each fault. A dig that goes through plays a reveal over the window, so
// leaving takes more care here than in the shop: the reveal has to be over before the window can
// be closed.
class BadNetworkAtTheDigging : public BadNetworkJourney<DiggingSteps> {
protected:
    NetworkStep stepOf(const std::string&) override {
        return {
            .reach = [this] { ASSERT_NO_FATAL_FAILURE(openTheDigging()); },
            .take =
                [this] {
                    // The window is opened again only if it is gone; after a fault that left it
                    // standing, the next dig is tapped in the same window.
                    if (!diggingShown()) {
                        ASSERT_NO_FATAL_FAILURE(openTheDigging());
                    }
                    driver->tap("bnGoldSingle");
                    driver->frames(2);
                },
            .done = {},
            .leave =
                [this] {
                    // The frames come first, so that a reveal still playing comes to its end and
                    // an alert still on its way is there to be closed. Closing at once could meet
                    // the pane halfway through its stages.
                    driver->frames(REVEAL_FRAMES);
                    closeTheAlerts();
                    // diggingShown is asked first so that the reveal pane is looked at only while
                    // its window is shown. A pane that is not HIDDEN is tapped away through the
                    // dimmer before the window below it is closed.
                    if (diggingShown() && reveal().stage() != game::WabaoRewardPane::Stage::HIDDEN)
                        tapTheDimmer();
                    if (diggingShown())
                        closeTheDigging();
                },
        };
    }
};

TEST_P(BadNetworkAtTheDigging, ThePlayerIsToldAndDigsOnceTheServerIsBack) {
    play();
}
// Only the whole table has rows of its own here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BadNetworkAtTheDigging);
// With no default rows the range of values is empty unless the whole table is asked for.
// Googletest reports a parameterized test without values as a failure, which the allowance above
// prevents.
INSTANTIATE_TEST_SUITE_P(TreasuresDigging, BadNetworkAtTheDigging,
                         ::testing::ValuesIn(tableOf({"TreasuresDigging"}, {})), nameOf);

// Upgrades the skill in the first slot. As in the shop, each try brings the window back if needed
// and makes its own choice, so nothing is carried over from a try that failed.
class BadNetworkAtTheSkills : public BadNetworkJourney<SkillSteps> {
protected:
    NetworkStep stepOf(const std::string&) override {
        return {
            .reach = [this] { ASSERT_NO_FATAL_FAILURE(openTheSkills()); },
            .take =
                [this] {
                    if (!skillWindow().isShow()) {
                        ASSERT_NO_FATAL_FAILURE(openTheSkills());
                    }
                    // The slot is chosen on every try, even in a window that stayed open, because
                    // the upgrade button acts on the chosen slot and a window opened again need
                    // not hold the earlier choice.
                    chooseSlot(0);
                    driver->tap("mcSkill.bnUpgrade");
                    driver->frames(2);
                },
            .done = {},
            .leave =
                [this] {
                    if (skillWindow().isShow())
                        closeTheSkills();
                },
        };
    }
};

TEST_P(BadNetworkAtTheSkills, ThePlayerIsToldAndUpgradesOnceTheServerIsBack) {
    play();
}
// By default only the dropped connection is played for SkillUpgrade.
INSTANTIATE_TEST_SUITE_P(SkillUpgrade, BadNetworkAtTheSkills,
                         ::testing::ValuesIn(tableOf({"SkillUpgrade"},
                                                     {{"SkillUpgrade", Fault::noConnection}})),
                         nameOf);

// Strengthens one known piece, the veteran's sword. The constant names the kind of piece, while
// the window wants the id of the very piece that the veteran owns, so sword() looks it up in the
// client's bag model.
class BadNetworkAtTheStrengthening : public BadNetworkJourney<StrengthenSteps> {
protected:
    /// The veteran's sword, which rises a step at his level.
    static constexpr int SWORD = 700161;

    // Searches only the pieces that the model offers for strengthening and returns the id of the
    // first one of the sword's kind. If there were two such swords, the first in the model's order
    // would be taken.
    int sword() {
        for (const rt::Ref<game::EquipmentVO>& piece : bagModel().getEqForStrengthen())
            if (piece->cid == SWORD)
                return piece->id;
        // ADD_FAILURE is used because the ASSERT macros return without a value and so cannot stand
        // in a function that returns an int. The test is marked as failed, and 0 is returned as no
        // piece.
        ADD_FAILURE() << "the veteran has no sword";
        return 0;
    }
    NetworkStep stepOf(const std::string&) override {
        return {
            .reach = [this] { ASSERT_NO_FATAL_FAILURE(openStrengthening()); },
            .take =
                [this] {
                    if (!strengthenWindow().isShow()) {
                        ASSERT_NO_FATAL_FAILURE(openStrengthening());
                    }
                    // The id is read anew on each try and not kept from the first, since the
                    // client may have signed out and in again and built its bag model afresh.
                    ASSERT_NO_FATAL_FAILURE(choosePiece(sword()));
                    driver->tap("KUI_StrengthenWindowUI.bnStrengthen");
                    driver->frames(2);
                },
            .done = {},
            .leave =
                [this] {
                    // An answer may still be on its way when the step is left. Waiting first lets
                    // its alert appear, so that closeTheAlerts can take it away before the window
                    // is closed.
                    driver->frames(ANSWER_FRAMES);
                    closeTheAlerts();
                    if (strengthenWindow().isShow())
                        closeStrengthening();
                },
        };
    }
};

TEST_P(BadNetworkAtTheStrengthening, ThePlayerIsToldAndStrengthensOnceTheServerIsBack) {
    play();
}
INSTANTIATE_TEST_SUITE_P(EquipmentStrengthen, BadNetworkAtTheStrengthening,
                         ::testing::ValuesIn(tableOf({"EquipmentStrengthen"},
                                                     {{"EquipmentStrengthen", Fault::wrongTypes}})),
                         nameOf);

// Covers two commands that share the bag window: selling an item, and putting on a weapon. Both
// use the same reach and leave; they differ in the tab, the button and in how success is seen.
class BadNetworkInTheBag : public BadNetworkJourney<BagSteps> {
protected:
    /// The first piece that the role does not wear and that has an empty slot or a worn one to swap.
    int spare() {
        // Looks only at the records of the tab on show, so the equipment tab must be chosen before
        // the call. The cast gives null for a record that is no equipment, which the test of piece
        // skips. A result of 0 means that there is no such piece.
        for (const rt::Ref<game::BagItemVO>& record : shownRecords())
            if (auto piece = rt::cast<game::EquipmentVO>(record); piece && !piece->isWear && piece->type == 1)
                return piece->id;
        return 0;
    }
    // Reads the whole bag model and not the shown tab, so the result does not depend on what the
    // window displays. The ids keep the model's order, and two results are equal only if both the
    // ids and their order agree.
    std::vector<int> worn() {
        std::vector<int> ids;
        for (const rt::Ref<game::BagItemVO>& record : bagModel().getAll())
            if (auto piece = rt::cast<game::EquipmentVO>(record); piece && piece->isWear)
                ids.push_back(piece->id);
        return ids;
    }
    NetworkStep stepOf(const std::string& command) override {
        // These two lambdas are shared by both commands and are copied into the returned step,
        // which outlives this call. They therefore capture only the fixture and nothing local by
        // reference.
        auto reach = [this] { ASSERT_NO_FATAL_FAILURE(openTheBag()); };
        auto leave = [this] {
            closeTheAlerts();
            if (bagShown())
                closeTheBag();
        };
        // Any command other than ItemSale falls through to the change of equipment below, which
        // suits the two commands of the table.
        if (command == "ItemSale")
            return {
                .reach = reach,
                .take =
                    [this] {
                        if (!bagShown()) {
                            ASSERT_NO_FATAL_FAILURE(openTheBag());
                        }
                        // The tab comes before the item because the index counts within the tab on
                        // show. Index 0 is whatever stands first at that moment, so a later try
                        // needs no memory of the item picked before.
                        showTab(game::GeneralBag::TAB_OTHERS);
                        chooseItem(0);
                        tapObject(*bagList().bnSale);
                        driver->frames(6);
                        driver->tap("bnYes");
                        driver->frames(2);
                    },
                .done = {},
                .leave = leave,
            };
        // The vector is held by a shared pointer because reach writes it and done reads it long
        // after this function has returned. Both lambdas hold a copy of the pointer and so see the
        // same list; a reference to a local would dangle.
        auto wornBefore = std::make_shared<std::vector<int>>();
        return {
            .reach =
                [this, reach, wornBefore] {
                    reach();
                    *wornBefore = worn();
                },
            .take =
                [this] {
                    if (!bagShown()) {
                        ASSERT_NO_FATAL_FAILURE(openTheBag());
                    }
                    showTab(game::GeneralBag::TAB_EQUIPMENT);
                    // spare() gives the id of the piece and chooseItem wants its place in the
                    // list, hence indexOf below. If the veteran's sword goes on in place of
                    // another weapon, the worn ids change, and that difference is what done looks
                    // for.
                    const int piece = spare();
                    ASSERT_NE(piece, 0) << "a weapon to put on";
                    chooseItem(indexOf(piece));
                    tapObject(*bagList().bnPutOn);
                    driver->frames(2);
                },
            .done = [this, wornBefore] { return worn() != *wornBefore; },
            .leave = leave,
        };
    }
};

TEST_P(BadNetworkInTheBag, ThePlayerIsToldAndSellsOrWearsOnceTheServerIsBack) {
    play();
}
// Each command has one default row: the sale is answered with no state, and the change of
// equipment meets a fault of the gateway.
INSTANTIATE_TEST_SUITE_P(Bag, BadNetworkInTheBag,
                         ::testing::ValuesIn(tableOf({"ItemSale", "RoleChangeEquipment"},
                                                     {{"ItemSale", Fault::missingMembers},
                                                      {"RoleChangeEquipment", Fault::gatewayFault}})),
                         nameOf);

// Claims a gift from one of two windows, the first recharge's or the super VIP's. A single flag
// taken from the command selects the window, the button and the test of what is shown, so the two
// claims share one step.
class BadNetworkAtTheGifts : public BadNetworkJourney<GiftSteps> {
protected:
    NetworkStep stepOf(const std::string& command) override {
        // Every command but GetFirstRechargeGifts is treated as the super VIP's. The lambdas copy
        // the flag, since the command string is only borrowed for the length of this call.
        const bool first = command == "GetFirstRechargeGifts";
        auto open = [this, first] {
            if (first) {
                ASSERT_NO_FATAL_FAILURE(openTheFirstRechargeGift());
            } else {
                ASSERT_NO_FATAL_FAILURE(openTheSuperVip());
            }
        };
        return {
            .reach = open,
            .take =
                [this, first, open] {
                    // The test and the opening must speak of the same window, so both go by the
                    // flag. With first set, an open super VIP window would not count as shown.
                    if (!(first ? firstRechargeShown() : superVipShown())) {
                        ASSERT_NO_FATAL_FAILURE(open());
                    }
                    driver->tap(first ? "bnGetReward" : "bnGetEgg");
                    driver->frames(2);
                },
            .done = {},
            .leave =
                [this, first] {
                    closeTheAlerts();
                    if (first ? firstRechargeShown() : superVipShown())
                        closeTheWindow();
                },
            .once = true,
        };
    }
};

TEST_P(BadNetworkAtTheGifts, ThePlayerIsToldAndClaimsOnceTheServerIsBack) {
    play();
}
// Only the whole table has rows of its own here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BadNetworkAtTheGifts);
INSTANTIATE_TEST_SUITE_P(Gifts, BadNetworkAtTheGifts,
                         ::testing::ValuesIn(tableOf({"GetFirstRechargeGifts", "GetSvipGifts"}, {})), nameOf);

// Hatches an egg or moves a beast into or out of the battle. The window's entries are the
// client's, while the success of the move is read from the server's rows, so the step does not
// rely on what the screen claims.
class BadNetworkAtTheBeasts : public BadNetworkJourney<BeastSteps> {
protected:
    // One mark for each of the server's beasts, in the server's order. If two beasts rest, the
    // marks are {false, false}; once the first is fielded they are {true, false}, and the
    // comparison in done sees the step as made, even if the answer was lost.
    std::vector<bool> fielded() {
        std::vector<bool> marks;
        for (const practice::BeastRow& beast : serverBeasts())
            marks.push_back(beast.inBattle);
        return marks;
    }
    NetworkStep stepOf(const std::string& command) override {
        auto reach = [this] { ASSERT_NO_FATAL_FAILURE(openBeasts()); };
        // Only a window that is closed is opened. Both commands call this at the start of each
        // try, because a fault or a new sign-in may have closed it.
        auto reopen = [this] {
            if (!beastWindow().isShow()) {
                ASSERT_NO_FATAL_FAILURE(openBeasts());
            }
        };
        auto leave = [this] {
            closeTheAlerts();
            if (beastWindow().isShow())
                closeBeasts();
        };
        if (command == "EggHatch")
            return {
                .reach = reach,
                .take =
                    [this, reopen] {
                        ASSERT_NO_FATAL_FAILURE(reopen());
                        // A hatch window left open by a failed try is used again as it stands.
                        // Otherwise the way to it is walked in full: the first entry is chosen,
                        // its action button is tapped and the hatch window awaited.
                        if (!driver->find("KUI_BeastHatchWinUI.bnOK")) {
                            ASSERT_NO_FATAL_FAILURE(chooseEntry(0));
                            // The same action button is tapped whatever entry is chosen, so the
                            // entry is checked first. If no egg stood first, the try would end
                            // here and not with a tap that means something else.
                            ASSERT_TRUE(beastWindow().getCurrentEgg()) << "the first entry is an egg";
                            driver->tap("KUI_BeastWindowUI.bnActionState");
                            driver->wait("KUI_BeastHatchWinUI.bnOK");
                        }
                        driver->frames(10);
                        driver->tap("KUI_BeastHatchWinUI.bnOK");
                        driver->frames(2);
                    },
                .done = {},
                .leave = leave,
            };
        // Shared between reach, which records the marks, and done, which compares them. It has to
        // live on the heap because the step is played after this function has returned.
        auto before = std::make_shared<std::vector<bool>>();
        return {
            .reach =
                [this, reach, before] {
                    reach();
                    *before = fielded();
                },
            .take =
                [this, reopen] {
                    ASSERT_NO_FATAL_FAILURE(reopen());
                    // The server's first beast is looked up by its id in the window's entries, as
                    // its place there need not be the first: eggs are listed too. The veteran must
                    // own at least one beast, for front() needs a row.
                    ASSERT_NO_FATAL_FAILURE(
                        chooseEntry(entryOfBeast(static_cast<int>(serverBeasts().front().id))));
                    driver->tap("KUI_BeastWindowUI.bnJoinBattle");
                    driver->frames(2);
                },
            .done = [this, before] { return fielded() != *before; },
            .leave = leave,
        };
    }
};

TEST_P(BadNetworkAtTheBeasts, ThePlayerIsToldAndHatchesOrFieldsOnceTheServerIsBack) {
    play();
}
// Only the whole table has rows of its own here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BadNetworkAtTheBeasts);
INSTANTIATE_TEST_SUITE_P(Beasts, BadNetworkAtTheBeasts,
                         ::testing::ValuesIn(tableOf({"EggHatch", "BeastInOutBattle"}, {})), nameOf);

// Feeds, evolves and releases beasts made for the purpose, each found by its name. The server's
// row gives the id, the id gives the entry in the window, and the entry is chosen before the
// button of the step is tapped.
class BadNetworkAtTheBeastCare : public BadNetworkJourney<BeastCareSteps> {
protected:
    static constexpr int FIRE_FOX = 100006;
    static constexpr int SNOW_LEOPARD = 100010;
    /// Beasts the veteran is given for the steps: one far from its cap to feed, one at its cap
    /// that he has the stones, essence and coins to evolve, and one to release.
    static constexpr const char* TO_FEED = "待喂养";
    static constexpr const char* TO_EVOLVE = "待进化";
    // The beasts to evolve and to release are of the same kind, so only their names tell them
    // apart. The three names must stay distinct, because the search on the server returns the
    // first row that matches.
    static constexpr const char* TO_RELEASE = "待放生";
    static constexpr int ANSWER_WAIT_FRAMES = 120;

    // The beasts are added on the server after the sign-in and before the role starts the game, so
    // that they are among the role's beasts when it enters the hub. Added later, they could be
    // missing from the client's window.
    void enter() override {
        makeTheDriverOverAFaultyNetwork();
        ASSERT_NO_FATAL_FAILURE(signInAsTheVeteran());
        practice::Store& store = driver->server()->store();
        practice::RoleStore roles(store);
        // The beasts go to the veteran's first role. at(0) throws if he has none, where an index
        // would read past the end of the list.
        const practice::Role role = roles.rolesOf(store.findAccount(VETERAN)->id).at(0);
        roles.addBeast(practice::BeastRow{0, role.id, SNOW_LEOPARD, TO_FEED, 3, 22, false});
        roles.addBeast(practice::BeastRow{0, role.id, FIRE_FOX, TO_EVOLVE, 2, 20, false});
        roles.addBeast(practice::BeastRow{0, role.id, FIRE_FOX, TO_RELEASE, 1, 1, false});
        startTheRole();
    }
    // Asks the server and not the client. An empty result is no error here: after a release it is
    // the sign that the beast is gone, and done for that step rests on it.
    std::optional<practice::BeastRow> serverBeastNamed(const std::string& name) {
        for (const practice::BeastRow& row : serverBeasts())
            if (row.name == name)
                return row;
        return std::nullopt;
    }
    // The registry is asked first whether the window exists, so that the window is fetched only
    // after something has made it. The evolve pane below follows the same order.
    bool feedShown() { return registry().hasSingleton<game::BeastFeedWindow>() && feedWindow().isShow(); }
    bool evolveShown() { return registry().hasSingleton<game::BeastEvolvePane>() && evolveWindow().isShow(); }
    /// The beast window open on the beast of that name.
    void chooseTheBeast(const std::string& name) {
        if (!beastWindow().isShow()) {
            ASSERT_NO_FATAL_FAILURE(openBeasts());
        }
        // The entry is found anew from the name each time, since evolving or releasing a beast may
        // change the list. A name that the server does not know fails here, so a caller that may
        // come after the release has to check first.
        std::optional<practice::BeastRow> beast = serverBeastNamed(name);
        ASSERT_TRUE(beast) << name;
        ASSERT_NO_FATAL_FAILURE(chooseEntry(entryOfBeast(static_cast<int>(beast->id))));
    }
    /// Frames until the answer of a step has come, told or shown.
    void framesUntilAnswered(const std::function<bool()>& shown) {
        // Stops at an alert, at the wanted view or after 120 frames, whichever comes first, and
        // passes no frame if one of the first two is there already. Reaching the limit is not
        // reported, so the caller must look for itself.
        for (int i = 0; i < ANSWER_WAIT_FRAMES && !alertShown() && !shown(); ++i)
            driver->frames(1);
    }
    NetworkStep stepOf(const std::string& command) override {
        auto reach = [this] { ASSERT_NO_FATAL_FAILURE(openBeasts()); };
        // What lies on top goes first: the alerts, the gifts of a release whose answer came late,
        // the feed window, and last the beast window beneath them. Each is closed only if it is
        // there.
        auto leave = [this] {
            closeTheAlerts();
            if (driver->find("releasePane.bnOK")) {
                driver->tap("releasePane.bnOK");
                driver->frames(4);
            }
            if (feedShown())
                closeFeedWithItsButton();
            if (beastWindow().isShow())
                closeBeasts();
        };
        if (command == "FoodFeeding")
            return {
                .reach = reach,
                .take =
                    [this] {
                        // A pick toggles, so the window is opened afresh to pick one piece.
                        if (feedShown())
                            closeFeedWithItsButton();
                        ASSERT_NO_FATAL_FAILURE(chooseTheBeast(TO_FEED));
                        ASSERT_NO_FATAL_FAILURE(openFeedOnTheChosenBeast());
                        // The assertion also guards the next line, where front() needs a row.
                        // Without food in the bag the try ends here.
                        ASSERT_FALSE(feedRows().empty()) << "a piece to feed";
                        ASSERT_NO_FATAL_FAILURE(tapFeedRow(feedRows().front()->id()));
                        driver->tap(std::string(FEED) + ".btnOK");
                        driver->frames(2);
                    },
                .done = {},
                .leave = leave,
            };
        if (command == "BeastEvolve")
            return {
                .reach = reach,
                .take =
                    [this] {
                        // An evolve window left open by a failed try still belongs to the right
                        // beast, so only its OK is tapped again. The beast is chosen through the
                        // list only if that window is gone.
                        if (!evolveShown()) {
                            ASSERT_NO_FATAL_FAILURE(chooseTheBeast(TO_EVOLVE));
                            ASSERT_NO_FATAL_FAILURE(openEvolveOnTheChosenBeast());
                        }
                        driver->tap(std::string(EVOLVE) + ".bnOK");
                        driver->frames(2);
                    },
                .done = {},
                .leave = leave,
                // Once evolved, the beast stands below its next cap.
                .once = true,
            };
        return {
            .reach = reach,
            .take =
                [this] {
                    // The server may have released the beast although its answer was lost. Then
                    // there is nothing left to choose, and chooseTheBeast would fail on the
                    // missing name, so the try ends quietly and done holds.
                    if (!serverBeastNamed(TO_RELEASE))
                        return;
                    ASSERT_NO_FATAL_FAILURE(chooseTheBeast(TO_RELEASE));
                    driver->tap("KUI_BeastWindowUI.bnRelease");
                    driver->wait("KUI_BeastReleaseConfirmUI.bnYes");
                    driver->frames(4);
                    driver->tap("KUI_BeastReleaseConfirmUI.bnYes");
                    // The gifts of a release that went through show in a box of their own, which
                    // the player takes away; a fault shows its alert instead.
                    framesUntilAnswered([this] { return driver->find("releasePane.bnOK") != nullptr; });
                    // Looked for again because the wait above also ends with an alert or at its
                    // limit, when there is no box to take away.
                    if (driver->find("releasePane.bnOK")) {
                        driver->frames(4);
                        driver->tap("releasePane.bnOK");
                        driver->frames(4);
                    }
                },
            .done = [this] { return !serverBeastNamed(TO_RELEASE); },
            .leave = leave,
        };
    }
};

TEST_P(BadNetworkAtTheBeastCare, ThePlayerIsToldAndFeedsEvolvesOrReleasesOnceTheServerIsBack) {
    play();
}
// Only the whole table has rows of its own here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BadNetworkAtTheBeastCare);
INSTANTIATE_TEST_SUITE_P(BeastCare, BadNetworkAtTheBeastCare,
                         ::testing::ValuesIn(tableOf({"FoodFeeding", "BeastEvolve", "BeastRelease"}, {})),
                         nameOf);

// Puts the faults under the road into the game itself: the login, the start of a role, and the
// making and deleting of a second role. Most of its checks read either the buttons on screen,
// which tell one screen from another, or the veteran's roles on the server.
class BadNetworkAtTheSignIn : public BadNetworkJourney<BattleJourneyFixture> {
protected:
    // Only starts the game and signs nobody in, since the sign-in is the step under test. Each
    // command walks from the login window as far as it needs.
    void enter() override { ASSERT_NO_FATAL_FAILURE(startOverAFaultyNetwork()); }
    bool roleListShown() { return driver->find("KUI_RoleListUI.bnStart") != nullptr; }
    bool hubShown() { return driver->find("bnSetting") != nullptr; }
    /// Fills the login window as far as it does not remember, and sends it.
    void sendTheLogin() {
        fillInAndSendTheLogin(VETERAN, PASSWORD);
        driver->frames(2);
    }
    void enterTheHubFromTheList() {
        // Does nothing in the hub or while neither screen is there, so it can be called after any
        // outcome. The role is chosen before the start because making a second role leaves that
        // one selected, and the veteran's first is the one to play.
        if (!hubShown() && roleListShown()) {
            chooseTheRole();
            startTheRole();
        }
    }

    // A second role of the veteran, made in a slot of a class he does not play.
    static constexpr int SLOTS = 3;
    static constexpr int CREATOR_FRAMES = 12;
    // An account that is not found gives an empty list, so callers need no check of their own for
    // it. The first entry is the role that he plays, and the last is the second role once it has
    // been made.
    std::vector<practice::Role> veteransRoles() {
        practice::Store& store = driver->server()->store();
        std::optional<practice::Account> veteran = store.findAccount(VETERAN);
        return veteran ? practice::RoleStore(store).rolesOf(veteran->id) : std::vector<practice::Role>{};
    }
    bool creatorShown() { return driver->find("KUI_RoleCreatorUI.bnOK") != nullptr; }
    game::RoleChooseWindow& roleList() { return *registry().fetchSingleton<game::RoleChooseWindow>(); }
    /// Opens the creator from the first empty slot of the role list.
    void openTheCreator() {
        // Only an empty slot has mcCreate. If the veteran's role fills item0, that slot is passed
        // over, item1 is tapped and opens the creator, and the loop ends before item2.
        for (int slot = 0; slot < SLOTS && !creatorShown(); ++slot)
            if (driver->find("listRoles.item" + std::to_string(slot) + ".mcCreate")) {
                driver->tap("listRoles.item" + std::to_string(slot) + ".mcCreate");
                driver->wait("KUI_RoleCreatorUI.bnOK");
                driver->frames(CREATOR_FRAMES);
            }
        ASSERT_TRUE(creatorShown()) << "an empty slot opens the creator";
    }
    void createTheSecondRole() {
        // A refused creation may leave the creator open, and then its OK is tapped again. The role
        // is made just as the creator offers it; nothing is typed or picked.
        if (!creatorShown()) {
            ASSERT_NO_FATAL_FAILURE(openTheCreator());
        }
        driver->tap("KUI_RoleCreatorUI.bnOK");
        driver->frames(2);
    }
    /// Taps the slots until the list shows the veteran's first role, the one that he plays.
    void chooseTheRole() override {
        std::vector<practice::Role> roles = veteransRoles();
        // Without a role on the server there is nothing to compare with, so the list is left as it
        // is, and front() below always has an entry.
        if (roles.empty())
            return;
        // The selection is read again on each call, because every tap may change it. If the role
        // stands in item1, item0 is tapped and found wrong, item1 is tapped and found right, and
        // item2 is left alone.
        auto chosen = [&] {
            rt::Ref<game::RoleVO> role = roleList().selectedRole();
            return role && role->roleId == roles.front().id;
        };
        for (int slot = 0; slot < SLOTS && !chosen(); ++slot)
            if (driver->find("listRoles.item" + std::to_string(slot) + ".buttonSkin")) {
                driver->tap("listRoles.item" + std::to_string(slot) + ".buttonSkin");
                driver->frames(CREATOR_FRAMES);
            }
        ASSERT_TRUE(chosen()) << "the veteran's role is chosen";
    }
    NetworkStep stepOf(const std::string& command) override {
        auto reachTheList = [this] {
            sendTheLogin();
            driver->wait("KUI_RoleListUI.bnStart");
            driver->frames(30);
        };
        // The creator hides the way on, so it is cancelled before the list is used. From there the
        // veteran's first role enters the hub, whichever role the step left selected.
        auto backToTheList = [this] {
            closeTheAlerts();
            if (creatorShown()) {
                driver->tap("KUI_RoleCreatorUI.bnCancel");
                driver->frames(CREATOR_FRAMES);
            }
            enterTheHubFromTheList();
        };
        // The veteran begins with one role, so two on the server mean that the creation went
        // through, even if its answer never reached the client.
        if (command == "RoleCreate")
            return {
                .reach = reachTheList,
                .take = [this] { ASSERT_NO_FATAL_FAILURE(createTheSecondRole()); },
                .done = [this] { return veteransRoles().size() == 2; },
                .leave = backToTheList,
                .once = true,
            };
        if (command == "RoleDelete")
            // The second role is made first, through the creator, and chosen; it is deleted.
            return {
                .reach =
                    [this, reachTheList] {
                        reachTheList();
                        ASSERT_NO_FATAL_FAILURE(createTheSecondRole());
                        driver->wait("KUI_RoleListUI.bnStart");
                        driver->frames(30);
                        // done for this command looks for exactly one role. Without two at the
                        // start it would hold before anything had been deleted.
                        ASSERT_EQ(veteransRoles().size(), 2u);
                    },
                .take =
                    [this] {
                        // The delete button acts on the selected role. Comparing it with the
                        // newest role on the server keeps the try from deleting the role that the
                        // veteran plays, which leave needs to enter the hub.
                        rt::Ref<game::RoleVO> role = roleList().selectedRole();
                        ASSERT_TRUE(role && role->roleId == veteransRoles().back().id)
                            << "the second role is chosen";
                        driver->tap("KUI_RoleListUI.bnDelete");
                        driver->frames(2);
                        driver->tap("bnYes");
                        driver->frames(2);
                    },
                .done = [this] { return veteransRoles().size() == 1; },
                .leave = backToTheList,
                .once = true,
            };

        if (command == "UserLogin")
            return {
                .reach = [] {},
                .take =
                    [this] {
                        // Once a login has gone through, the window is gone and a further try has
                        // nothing to send. Either the role list or the hub then counts as success.
                        if (driver->find("KUI_LoginUI.bnOK"))
                            sendTheLogin();
                    },
                .done = [this] { return roleListShown() || hubShown(); },
                .leave = [this] { enterTheHubFromTheList(); },
                .once = true,
            };
        return {
            .reach =
                [this] {
                    sendTheLogin();
                    driver->wait("KUI_RoleListUI.bnStart");
                    driver->frames(30);
                },
            .take =
                [this] {
                    // The start button is there only while the list is shown. A try that finds the
                    // list gone just lets frames pass for the hub to appear.
                    if (roleListShown())
                        driver->tap("KUI_RoleListUI.bnStart");
                    driver->frames(2);
                },
            .done = [this] { return hubShown(); },
            .leave = [this] { driver->frames(60); },
            .once = true,
        };
    }
};

TEST_P(BadNetworkAtTheSignIn, ThePlayerIsToldAndEntersOnceTheServerIsBack) {
    play();
}
// By default the login is refused and timed out, and the start of the role is answered with random
// bytes. RoleCreate and RoleDelete have no row of their own here and play only with the whole
// table.
INSTANTIATE_TEST_SUITE_P(SignIn, BadNetworkAtTheSignIn,
                         ::testing::ValuesIn(tableOf({"UserLogin", "GameStart", "RoleCreate", "RoleDelete"},
                                                     {{"UserLogin", Fault::refusal},
                                                      {"UserLogin", Fault::timeOut},
                                                      {"GameStart", Fault::randomBytes}})),
                         nameOf);

// Claims what the hub gives away: a mail's gifts, the login gift and a task's reward, and loads
// the list of mails and the data of the next login gift. One pair of helpers opens and leaves all
// the windows; the caller names the buttons.
class BadNetworkAtTheHubsGifts : public BadNetworkJourney<BattleJourneyFixture> {
protected:
    /// Where the first mail and the first login gift stand at 1280 x 768.
    static constexpr double FIRST_MAIL_X = 640;
    // The mail and the gift are tapped by position and not by name, so these points have to move
    // with the layout of their windows.
    static constexpr double FIRST_MAIL_Y = 305;
    static constexpr double FIRST_GIFT_X = 402;
    static constexpr double FIRST_GIFT_Y = 282;
    static constexpr int WINDOW_FRAMES = 40;

    // shown need not be the window itself. For the mails' gifts it is the skin of a mail item, so
    // the wait lasts until a mail is listed and not just until the window stands.
    void openWith(const std::string& button, const std::string& shown) {
        driver->tap(button);
        driver->wait(shown);
        driver->frames(WINDOW_FRAMES);
    }
    // Alerts are closed before the quit button is tapped. A window that is already gone is no
    // failure: the frames pass in both cases.
    void leaveTheWindow(const std::string& quit) {
        closeTheAlerts();
        if (driver->find(quit))
            driver->tap(quit);
        driver->frames(WINDOW_FRAMES);
    }
    // Tells a window that got its mails from one that merely opened: with the request refused
    // there is no item, and so no skin to find.
    bool mailsListed() { return driver->find("KUI_MailItemUI.buttonSkin") != nullptr; }
    NetworkStep stepOf(const std::string& command) override {
        if (command == "GetEmails")
            return {
                .reach = [] {},
                .take =
                    [this] {
                        // The window asks for the mails as it opens.
                        if (driver->find("KUI_MailWindowUI.bnQuitWindow"))
                            leaveTheWindow("KUI_MailWindowUI.bnQuitWindow");
                        driver->tap("bnMail");
                        driver->frames(2);
                    },
                .done = [this] { return mailsListed(); },
                .leave = [this] { leaveTheWindow("KUI_MailWindowUI.bnQuitWindow"); },
            };
        if (command == "GetLoginGiftsData")
            // Claiming a gift asks what the next gift is and when it is due.
            return {
                .reach = [this] { openWith("bnLoginReward", "KUI_LoginRewardWindowUI.bnQuitWindow"); },
                .take =
                    [this] {
                        if (!driver->find("KUI_LoginRewardWindowUI.bnQuitWindow"))
                            openWith("bnLoginReward", "KUI_LoginRewardWindowUI.bnQuitWindow");
                        driver->tapAt(FIRST_GIFT_X, FIRST_GIFT_Y);
                        driver->frames(2);
                    },
                .done =
                    [this] {
                        // Success is the client catching up with the server: the index that the
                        // client holds must equal the one in the server's role. The grant of the
                        // gift is not what is measured here; the GetLoginGifts step below makes
                        // the same tap for that.
                        return registry().fetchModel<game::MainModel>()->loginRewardIndex() ==
                               serverRole().loginGiftId;
                    },
                .leave = [this] { leaveTheWindow("KUI_LoginRewardWindowUI.bnQuitWindow"); },
                .once = true,
            };
        if (command == "GetEmailGifts")
            return {
                .reach = [this] { openWith("bnMail", "KUI_MailItemUI.buttonSkin"); },
                .take =
                    [this] {
                        if (!driver->find("KUI_MailItemUI.buttonSkin"))
                            openWith("bnMail", "KUI_MailItemUI.buttonSkin");
                        driver->tapAt(FIRST_MAIL_X, FIRST_MAIL_Y);
                        // The tap opens the mail, and only then is there a button to receive its
                        // gifts, so it is awaited and not tapped at once.
                        driver->wait("bnReceive");
                        driver->tap("bnReceive");
                        driver->frames(2);
                    },
                .done = {},
                .leave = [this] { leaveTheWindow("KUI_MailWindowUI.bnQuitWindow"); },
                .once = true,
            };
        if (command == "GetLoginGifts")
            return {
                .reach = [this] { openWith("bnLoginReward", "KUI_LoginRewardWindowUI.bnQuitWindow"); },
                .take =
                    [this] {
                        if (!driver->find("KUI_LoginRewardWindowUI.bnQuitWindow"))
                            openWith("bnLoginReward", "KUI_LoginRewardWindowUI.bnQuitWindow");
                        driver->tapAt(FIRST_GIFT_X, FIRST_GIFT_Y);
                        driver->frames(2);
                    },
                .done = {},
                .leave = [this] { leaveTheWindow("KUI_LoginRewardWindowUI.bnQuitWindow"); },
                .once = true,
            };
        return {
            .reach = [this] { openWith("bnTask", "bnComplete"); },
            .take =
                [this] {
                    // bnComplete serves twice: seeing it tells that the task window is open with a
                    // finished task, and tapping it claims the reward. If it is missing, the
                    // window is opened again.
                    if (!driver->find("bnComplete"))
                        openWith("bnTask", "bnComplete");
                    driver->tap("bnComplete");
                    driver->frames(2);
                },
            .done = {},
            .leave = [this] { leaveTheWindow("bnQuitWindow"); },
            .once = true,
        };
    }
};

TEST_P(BadNetworkAtTheHubsGifts, ThePlayerIsToldAndClaimsOnceTheServerIsBack) {
    play();
}
INSTANTIATE_TEST_SUITE_P(HubsGifts, BadNetworkAtTheHubsGifts,
                         ::testing::ValuesIn(tableOf({"GetEmailGifts", "GetLoginGifts", "TaskGetReward",
                                                      "GetEmails", "GetLoginGiftsData"},
                                                     {{"TaskGetReward", Fault::truncatedPacket}})),
                         nameOf);

// The store channel's service as the journey plays it: the journey answers for it.
class ChannelService : public rt::AccountService {
public:
    void initialise() override {}
    void setAccountListener(rt::AccountListener l) override { listener = std::move(l); }
    // Does nothing, so a tap on the account button gets no answer from the channel. The fixture
    // gives that answer by calling the listener at the moment it chooses.
    void signIn() override {}
    void signOut() override {}
    void exit(rt::ExitListener) override {}
    void reportRole(const std::string&) override {}

    // Public so that the fixture can call it. It is empty until the game has set its own, and a
    // later setting replaces the earlier one.
    rt::AccountListener listener;
};

// Signs in a player who comes through a store's channel and not with a name and password. The
// channel's part is played by ChannelService and stays outside the network; what meets the faults
// is the login sent to the server after it.
class BadNetworkAtTheChannelSignIn : public BadNetworkJourney<BattleJourneyFixture> {
protected:
    static constexpr int WINDOW_FRAMES = 12;

    void enter() override {
        // The factory is set before the driver is made, so that it is there when the game needs
        // its account service. It hands over ownership and keeps a plain pointer, taken before the
        // unique_ptr is returned.
        accountService = [this] {
            auto service = std::make_unique<ChannelService>();
            channel = service.get();
            return service;
        };
        makeTheDriverOverAFaultyNetwork();
        ASSERT_TRUE(runTheRoad());
        ASSERT_NO_FATAL_FAILURE(signInToTheChannel());
    }
    /// The channel's user signs in with the account button, which shows the login's OK.
    void signInToTheChannel() {
        driver->wait("bnLogin");
        driver->frames(WINDOW_FRAMES);
        // With the login's OK on screen the channel's user is signed in already, so a repeated try
        // does not announce him a second time.
        if (driver->find("KUI_LoginUI.bnOK"))
            return;
        driver->tap("bnLogin");
        ASSERT_TRUE(channel);
        // Stands for the channel's answer to the tap, which the service itself never gives. The
        // frames after it let the login window show its OK, without which no login could be sent.
        channel->listener.signedIn(rt::ChannelUser{"u7", "旅人", "token-1", "ch3", "cu9", "p1"});
        driver->frames(2);
        ASSERT_TRUE(driver->find("KUI_LoginUI.bnOK"));
    }
    bool creatorShown() { return driver->find("KUI_RoleCreatorUI.bnOK") != nullptr; }
    bool roleListShown() { return driver->find("KUI_RoleListUI.bnStart") != nullptr; }
    /// The channel's new player creates the role that the creator offers, which the server lets
    /// past the tutorial, and enters the hub with it.
    void createTheRoleAndEnter() {
        // A player whom the server does not know yet gets the creator, and one whose role was
        // already made gets the list. Both ways meet at the list, with a role selected.
        if (creatorShown()) {
            driver->tap("KUI_RoleCreatorUI.bnOK");
            driver->wait("KUI_RoleListUI.bnStart");
            driver->frames(WINDOW_FRAMES);
        }
        rt::Ref<game::RoleVO> role = registry().fetchSingleton<game::RoleChooseWindow>()->selectedRole();
        ASSERT_TRUE(role) << "the channel's role is listed";
        practice::RoleStore roles(driver->server()->store());
        // The lessons are marked as passed on the server between the making of the role and its
        // start. Once the role had entered, the tutorial could already stand in the way of the
        // hub.
        passTheHubsLessons(roles, role->roleId);
        startTheRole();
    }
    void signInAgain() override {
        ASSERT_NO_FATAL_FAILURE(signInToTheChannel());
        driver->tap("KUI_LoginUI.bnOK");
        // Either screen may follow the login, depending on whether the role was made before the
        // sign-out, so the loop waits for whichever comes first. At the limit it just ends, and
        // the missing role is reported by the call below.
        for (int i = 0; i < drive::Driver::WAIT_FRAMES && !creatorShown() && !roleListShown(); ++i)
            driver->frames(1);
        ASSERT_NO_FATAL_FAILURE(createTheRoleAndEnter());
    }
    NetworkStep stepOf(const std::string&) override {
        return {
            .reach = [] {},
            .take =
                [this] {
                    ASSERT_NO_FATAL_FAILURE(signInToTheChannel());
                    driver->tap("KUI_LoginUI.bnOK");
                    driver->frames(2);
                },
            .done = [this] { return creatorShown() || roleListShown() || driver->find("bnSetting"); },
            .leave =
                [this] {
                    closeTheAlerts();
                    // In the hub the way is complete. Going on would wait for screens that do not
                    // come and start a role that is already playing.
                    if (driver->find("bnSetting"))
                        return;
                    for (int i = 0; i < WINDOW_FRAMES && !creatorShown() && !roleListShown(); ++i)
                        driver->frames(1);
                    ASSERT_NO_FATAL_FAILURE(createTheRoleAndEnter());
                },
            .once = true,
        };
    }

    // Not owned: it points into the service that the factory handed over, and is null until the
    // factory has run. signInToTheChannel asserts it before use.
    ChannelService* channel = nullptr;
};

TEST_P(BadNetworkAtTheChannelSignIn, ThePlayerIsToldAndEntersOnceTheServerIsBack) {
    play();
}
// Only the whole table has rows of its own here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BadNetworkAtTheChannelSignIn);
INSTANTIATE_TEST_SUITE_P(ChannelSignIn, BadNetworkAtTheChannelSignIn,
                         ::testing::ValuesIn(tableOf({"PlatformLogin"}, {})), nameOf);

} // namespace
} // namespace journeys
