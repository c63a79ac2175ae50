#pragma once
// "GetSvipGifts": a super-VIP's gift of the kind that the IntVO names: 1 the egg, once; 2 the
// weapon of the role's kind for the weapon level it has reached, once for each ten levels; 3 the
// free diamonds that wait on the account. Only a super-VIP account may claim them. Answers a
// GetThingsVO with the role after the gift and the diamonds given.

#include "tools/server/RoleCommand.h"

namespace practice {

class GetSvipGifts : public RoleCommand {
public:
    static constexpr const char* command = "GetSvipGifts";
    static constexpr int egg = 1;
    static constexpr int weapon = 2;
    static constexpr int freeDiamonds = 3;
    /// The egg that a super-VIP is given.
    static constexpr int giftEgg = 220002;

protected:
    Reply handleRole(InPlay& play) const override;

private:
    static Reply giveEgg(InPlay& play);
    static Reply giveWeapon(InPlay& play);
    static Reply giveFreeDiamonds(InPlay& play);
    static Reply answer(InPlay& play, const std::vector<Goods>& goods, int diamonds);
};

} // namespace practice
