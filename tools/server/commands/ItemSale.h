#pragma once
// "ItemSale": sells a piece of equipment or a whole stack of the role's bag (an ItemSaleVO of its
// kind and bag id) for the static price of the item times the quantity held, and answers an
// ItemSaleResultVO with the role's new coin total. A worn piece is refused: the answer carries no
// role record, so the client would go on showing it worn.

#include "tools/server/RoleCommand.h"

namespace practice {

class ItemSale : public RoleCommand {
public:
    static constexpr const char* command = "ItemSale";

protected:
    Reply handleRole(InPlay& play) const override;
};

} // namespace practice
