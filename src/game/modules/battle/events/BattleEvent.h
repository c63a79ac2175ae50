#pragma once
// The event types of the battle. No battle event carries data: a listener reads what it needs from
// the sender (the joystick's direction and distance, a unit's HP).

namespace game {

class BattleEvent {
public:
    /// A drop gift has rested on the ground.
    static constexpr const char* ON_GIFT_DROPPED = "onGiftDropped";
    /// A drop gift has reached the chest.
    static constexpr const char* ON_GIFT_GATHERED = "onGiftGathered";
    /// The joystick (of the battle and of the city) was moved or let go.
    static constexpr const char* DIR_CTRL_ACTION = "onBattleDirCtrlAction";
    static constexpr const char* UNIT_HP_CHANGED = "onUnitHPChanged";
    static constexpr const char* UNIT_MP_CHANGED = "onUnitMPChanged";
    static constexpr const char* UNIT_BODY_CHANGED = "onUnitBodyChanged";
};

} // namespace game
