/*
 * Maps class ids to pictures and equipment kinds to slots for windows that pass in their own
 * parts; it keeps no state, and null slots are skipped.
 */
#include "game/modules/role/views/RoleViewParts.h"

namespace game {

rt::DisplayObject* RoleViewParts::classPicture(int cunitId, rt::DisplayObject* warrior,
                                               rt::DisplayObject* fashi, rt::DisplayObject* monk) {
    if (cunitId == CLASS_WARRIOR)
        return warrior;
    if (cunitId == CLASS_FASHI)
        return fashi;
    return monk;
}

RolePaneEqItem* RoleViewParts::slotOf(const Slots& slots, int kind) {
    // Checked while kind is still signed: kind 0 would otherwise turn into a huge index. Kind 7 is
    // the last one accepted and reads index 6.
    if (kind < 1 || kind > static_cast<int>(SLOT_COUNT))
        return nullptr;
    return slots[static_cast<std::size_t>(kind - 1)];
}

void RoleViewParts::showWorn(const Slots& slots, const RoleVO& role) {
    const rt::ValueArray* worn = role.equipments.asArray();
    if (!worn)
        return;
    // Entries that are no EquipmentVO or have a kind without a slot are passed over; of two pieces
    // of one kind the later one stays.
    for (const rt::Value& entry : worn->dense)
        if (rt::Ref<EquipmentVO> piece = entry.as<EquipmentVO>())
            if (RolePaneEqItem* slot = slotOf(slots, piece->type))
                slot->updateData(piece);
}

void RoleViewParts::emptyAll(const Slots& slots) {
    for (RolePaneEqItem* slot : slots)
        if (slot)
            slot->updateData(nullptr);
}

void RoleViewParts::disposeAll(const Slots& slots) {
    for (RolePaneEqItem* slot : slots)
        if (slot)
            slot->dispose();
}

} // namespace game
