#pragma once
// The notice on the global bus that the game has fitted itself to a new window size: the
// platform's width and height hold the new size, and what stands against the screen's edges moves
// there.

namespace game {

struct ScreenFittedEvent {
    static constexpr const char* SCREEN_FITTED = "screenFitted";
};

} // namespace game
