/*
 * Reads the goods out of the mail's detail text, gives them to the role and marks the mail
 * claimed; that mark is what refuses a second request.
 */
#include "tools/server/commands/GetEmailGifts.h"

#include <sstream>

namespace practice {
namespace {

/// "cid:qty" pairs joined by ",".
std::vector<Goods> rewardsOf(const MailRow& mail) {
    std::vector<Goods> rewards;
    std::stringstream pairs(mail.typeDetail);
    // Empty parts are skipped, so "5:2,,7:1," gives two goods and an empty text gives none.
    for (std::string pair; std::getline(pairs, pair, ',');)
        if (!pair.empty())
            rewards.push_back(GameData::readGoods(pair));
    return rewards;
}

} // namespace

Reply GetEmailGifts::handleRole(InPlay& play) const {
    std::optional<MailRow> mail = play.roles.mail(requestedInt(play));
    // A mail of another role or another type is answered as not found.
    if (!mail || mail->roleId != play.role.id || mail->type != MailRow::rewardType)
        return Reply::refused(ServerState::notFound);
    if (mail->claimed)
        return Reply::refused(ServerState::alreadyClaimed);
    RoleRules::Gained gained =
        RoleRules::give(play.role, play.roles, play.context.gameData(), rewardsOf(*mail));
    play.roles.markMailClaimed(mail->id);
    return withTasks(Reply::of(getThings(play, gained)), play);
}

} // namespace practice
