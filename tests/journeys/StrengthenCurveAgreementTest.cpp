// The practice server gives a strengthening step what the client's preview of it says, so the
// two keep the curve each in its own code; this holds them to the same numbers.

#include <gtest/gtest.h>

#include <string>

#include "game/common/utils/Calculator.h"
#include "tools/server/RoleRules.h"

namespace {

TEST(StrengthenCurveAgreementTest, TheServerGivesEveryStepWhatTheClientPreviews) {
    for (const std::string name : {"attP", "defense", "agility", "crit", "HP", "MP", "unknown"}) {
        for (int level = 0; level <= 80; ++level)
            EXPECT_EQ(practice::RoleRules::strengthGain(name, level),
                      game::Calculator::calcStrengthValue(name, level))
                << name << " at " << level;
    }
    EXPECT_GT(game::Calculator::calcStrengthValue("attP", 40), game::Calculator::calcStrengthValue("attP", 5))
        << "the curve rises";
}

} // namespace
