#pragma once
// "GetCampaigns": the role's campaigns with the state of every stage (an ArrayVO of CampaignVO):
// a stage opens when the one before it is won and keeps its best stars; a campaign is listed
// once its first stage opens.

#include "tools/server/RoleCommand.h"

namespace practice {

class GetCampaigns : public RoleCommand {
public:
    static constexpr const char* command = "GetCampaigns";

protected:
    Reply handleRole(InPlay& play) const override;
};

} // namespace practice
