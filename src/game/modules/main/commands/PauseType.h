#pragma once
// The kinds of pause that PauseCommand carries: run again, pause behind the pause dialog, or pause
// without it (the battle, while it asks whether to leave).

namespace game {

struct PauseType {
    PauseType() = delete;

    static constexpr int RESUME = 0;
    static constexpr int NORMAL = 1;
    static constexpr int NONE_WINDOW = 2;
};

} // namespace game
