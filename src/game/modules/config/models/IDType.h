#pragma once
// The kinds of the game's static ids: every id is six digits, and its first two tell its kind and
// so its table. Beside the kinds stand the equipment slots and the item that revives the role.

namespace game {

class IDType {
public:
    IDType() = delete;

    /// What the kind of an id is a multiple of: the kind is id / KIND_DIVISOR.
    static constexpr int KIND_DIVISOR = 10000;

    static constexpr int UNIT = 10;
    static constexpr int PROP_ITEM = 11;
    static constexpr int ESSENCE = 12;
    static constexpr int SOUL_ROOT = 13;
    static constexpr int CHARM = 14;
    static constexpr int UTILITY_ITEM = 15;
    static constexpr int BODHI = 16;
    static constexpr int DEFENSIVE_SKILL = 17;
    static constexpr int STATE_BUFF = 18;
    static constexpr int CAPTURE_PROP = 19;
    static constexpr int SKILL = 20;
    static constexpr int EGG = 22;
    static constexpr int CAPTURE = 30;
    static constexpr int GIFT = 40;
    static constexpr int WAVE = 50;
    static constexpr int AI = 60;
    static constexpr int EQUIPMENT = 70;
    static constexpr int CAMPAIGN = 80;
    static constexpr int STAGE = 90;
    static constexpr int ROLE = 99;

    // Equipment slots, compared with the slot type of a piece of equipment.
    static constexpr int WEAPON = 1;
    static constexpr int HAED = 2;
    static constexpr int CHEST = 3;
    static constexpr int WRIST = 4;
    static constexpr int WAIST = 5;
    static constexpr int FEET = 6;
    static constexpr int SUIT = 7;

    /// The prop item that revives the role in a lost battle.
    static constexpr int REVIVE_ITEM = 110032;

    /// The kind of the id: its integer part of id / 10000, toward zero.
    static constexpr int getType(int id) { return id / KIND_DIVISOR; }
};

} // namespace game
