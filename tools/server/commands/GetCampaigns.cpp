#include "tools/server/commands/GetCampaigns.h"

namespace practice {

Reply GetCampaigns::handleRole(InPlay&) const {
    return Reply::refused(ServerState::notFound);
}

} // namespace practice
