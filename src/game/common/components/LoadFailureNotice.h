#pragma once
// The one place that tells the player that a file of the game could not be loaded or read: which
// file, why, and a large button to try again. It is drawn in code, with no skin library, since it
// must also speak when the first library is the file that failed; it stands on top of the stage,
// above the splash picture and every layer.
//
// There is one notice at a time. A failure while it shows replaces the texts with the newest
// failure's, and the button then runs every retry given since the notice went up, oldest first.
// Every failure is also logged; before the root has published a stage, the log is all there is.

#include <functional>
#include <string>

namespace rt {
class DisplayObject;
}

namespace game {

class LoadFailureNotice {
public:
    using Retry = std::function<void()>;

    /// The names under which the notice and its button stand on the stage.
    static constexpr const char* NAME = "loadFailureNotice";
    static constexpr const char* RETRY_BUTTON = "bnRetry";

    LoadFailureNotice() = delete;

    /// Logs the failure and puts the notice up (or updates it) with the file and the reason.
    static void show(const std::string& file, const std::string& reason, Retry retry);
    /// What the button does: takes the notice down, then runs every retry given since it showed.
    static void retry();
    /// Takes the notice down and forgets its retries.
    static void dismiss();

    static bool isShown();
    /// The file and the reason of the newest failure while the notice shows; empty otherwise.
    static const std::string& file();
    static const std::string& reason();
    /// The notice on the stage, or nullptr.
    static rt::DisplayObject* panel();
};

} // namespace game
