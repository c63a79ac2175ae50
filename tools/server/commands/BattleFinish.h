#pragma once
// "BattleFinish": the end of a stage's battle (a BattleFinishVO). A win keeps the stars at their
// best and grants the stage's coins and experience and, of the reported rewards, what the stage's
// gift rules can give. Answers a BattleFinishResultVO with the campaign and stage that the win
// opens (0 for none), or the loss.

#include <unordered_map>

#include "tools/server/RoleCommand.h"

namespace practice {

class CampaignRules;

class BattleFinish : public RoleCommand {
public:
    static constexpr const char* command = "BattleFinish";

protected:
    Reply handleRole(InPlay& play) const override;

private:
    /// What a first win of a stage opens: the next stage, and its campaign when that is new.
    struct Opened {
        int campaignCid = 0;
        int stageCid = 0;
    };
    static Opened openedBy(const CampaignRules& rules, int stageCid,
                           const std::unordered_map<int, int>& starsBefore);
    static rt::Value result(rt::Value getThings, int nextCampaignCid, int nextStageCid, int win);
};

} // namespace practice
