#pragma once
// The kinds of pause that PauseCommand carries: run again, pause behind the pause dialog, or pause
// without it (the battle, while it asks whether to leave).

namespace game {

struct PauseType {
    PauseType() = delete;

    /// Frame callbacks and timers run again; the pause dialog hides if it shows.
    static constexpr int RESUME = 0;
    /// Pauses behind the pause dialog; ignored while paused already.
    static constexpr int NORMAL = 1;
    /// Freezes frame callbacks and timers without any dialog; ignored while paused already.
    static constexpr int NONE_WINDOW = 2;
};

} // namespace game
