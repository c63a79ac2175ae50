/*
 * Checks the text of one progress line, built by a static function from a rule, the progress made
 * and a label.
 */
#include <gtest/gtest.h>

#include "game/modules/task/views/TaskProgressComp.h"

namespace game {
namespace {

TEST(TaskProgressCompTest, ALineCountsTheProgressAgainstItsRuleAndTurnsGreenWhenReached) {
    const std::string green = TaskProgressComp::DONE_OPEN;
    const std::string end = TaskProgressComp::DONE_CLOSE;
    struct Case {
        const char* rule;
        const char* part;
        std::string line;
    };
    // The need is the rule's last number. Progress 3 on "260004:1" is shown as 1/1, while 7 on
    // "260001:100001:5" stays 7/5. Progress without a count leaves the left side empty, and
    // unreadable progress is shown escaped.
    const std::vector<Case> cases = {
        {"260004:1", "260004:3", green + "胜利\t 1/1" + end},
        {"260004:1", "260004:0", "胜利\t0/1"},
        {"260001:100001:5", "260001:100001:7", green + "胜利\t7/5" + end},
        {"260001:100001:5", "260001:100001:5", green + "胜利\t5/5" + end},
        {"260001:100001:5", "260001:100001:2", "胜利\t2/5"},
        {"260001:100001:5", "", "胜利\t/5"},
        {"260001:100001:5", "260001:<b>", "胜利\t&lt;b&gt;/5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TaskProgressComp::lineText(c.rule, c.part, "胜利"), c.line) << c.rule << " " << c.part;
}

} // namespace
} // namespace game
