/*
 * Checks the account's super-VIP flag once, then sends the requested kind to one of three claims,
 * which share answer() for their reply. The egg and weapon claims save a GiftState before the
 * goods are given; the diamond claim moves a waiting amount into the account's balance and hands
 * over no goods.
 */
#include "tools/server/commands/GetSvipGifts.h"

#include "tools/server/GiftRules.h"
#include "tools/server/Store.h"

namespace practice {

Reply GetSvipGifts::handleRole(InPlay& play) const {
    if (!play.context.account().isSVIP)
        return Reply::refused(ServerState::notSuperVip);
    switch (requestedInt(play)) {
    case egg: return giveEgg(play);
    case weapon: return giveWeapon(play);
    case freeDiamonds: return giveFreeDiamonds(play);
    default: return Reply::refused(ServerState::notFound);
    }
}

Reply GetSvipGifts::giveEgg(InPlay& play) {
    GiftStore gifts(play.context.store());
    GiftState state = gifts.stateOf(play.role.id);
    if (state.svipEggClaimed)
        return Reply::refused(ServerState::alreadyClaimed);
    state.svipEggClaimed = true;
    gifts.save(play.role.id, state);
    return answer(play, {Goods{giftEgg, 1}}, 0);
}

Reply GetSvipGifts::giveWeapon(InPlay& play) {
    GiftStore gifts(play.context.store());
    GiftState state = gifts.stateOf(play.role.id);
    const int level = GiftRules::weaponLevelOf(state, play.role.level);
    // A level above the role's own is refused before a weapon is looked up or the state is saved,
    // so an early claim uses nothing up.
    if (level > play.role.level)
        return Reply::refused(ServerState::weaponNotYet);
    std::optional<int> piece = GiftRules::weaponOf(play.context.gameData(), play.role.cunitId, level);
    if (!piece)
        return Reply::refused(ServerState::notFound);
    state.svipWeaponLevel = GiftRules::weaponLevelAfter(play.role.level);
    gifts.save(play.role.id, state);
    return answer(play, {Goods{*piece, 1}}, 0);
}

Reply GetSvipGifts::giveFreeDiamonds(InPlay& play) {
    Account account = play.context.account();
    const int waiting = account.svipRechargeFreediamond;
    if (waiting <= 0)
        return Reply::refused(ServerState::noFreeDiamonds);
    // With 50 waiting on a balance of 120, the store receives 170 and 0, and the answer reports
    // 50. That is why the waiting amount is copied out before the field is cleared.
    account.diamond += waiting;
    account.svipRechargeFreediamond = 0;
    play.context.store().setDiamond(account.id, account.diamond);
    GiftStore(play.context.store()).setFreeDiamonds(account.id, 0);
    // The account here is a copy, so the context must be given the changed one or it would keep
    // the old balance.
    play.context.setAccount(account);
    return answer(play, {}, waiting);
}

Reply GetSvipGifts::answer(InPlay& play, const std::vector<Goods>& goods, int diamonds) {
    RoleRules::Gained gained = RoleRules::give(play.role, play.roles, play.context.gameData(), goods);
    rt::Value things = getThings(play, gained);
    things.set("userDiamonds", diamonds);
    return withTasks(Reply::of(std::move(things)), play);
}

} // namespace practice
