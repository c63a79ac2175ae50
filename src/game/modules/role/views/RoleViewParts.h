#pragma once
// What the role windows share: which of the three class pictures a role shows, and the seven
// equipment slots that take each worn piece by its kind.

#include <array>

#include "game/modules/role/views/RolePaneEqItem.h"
#include "game/service/vo/UnitVOs.h"

namespace game {

class RoleViewParts {
public:
    RoleViewParts() = delete;

    // The unit ids of the role classes; every other role is a monk.
    static constexpr int CLASS_WARRIOR = 999991;
    static constexpr int CLASS_FASHI = 999992;
    /// One slot per equipment kind, weapon (1) to suit (7).
    static constexpr std::size_t SLOT_COUNT = 7;
    using Slots = std::array<RolePaneEqItem*, SLOT_COUNT>;

    /// The picture of the role's class among the three.
    static rt::DisplayObject* classPicture(int cunitId, rt::DisplayObject* warrior, rt::DisplayObject* fashi,
                                           rt::DisplayObject* monk);
    /// The slot of an equipment kind; none for another kind.
    static RolePaneEqItem* slotOf(const Slots& slots, int kind);
    /// Puts every piece the role wears into the slot of its kind.
    static void showWorn(const Slots& slots, const RoleVO& role);
    static void emptyAll(const Slots& slots);
    /// The slots go with the body they were made over; each one's tip refers to the slot itself.
    static void disposeAll(const Slots& slots);
};

} // namespace game
