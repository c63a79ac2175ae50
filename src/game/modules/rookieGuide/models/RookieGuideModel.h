#pragma once
// The tutorial's state: the guide tips on the stage by their step id, the one step that is active,
// and the key points the role has passed. Features activate and complete steps through the guide
// commands and test key points before they lead the player anywhere.
//
// A step's tip lives in a window's skin, so a step can be activated only while that skin is on the
// stage. Key points are lasting: they are read from the role at game entry and only grow during a
// run.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "orvane/framework/Handler.h"
#include "orvane/mvc/BaseModel.h"

namespace orvane {
class KUIGuideTip;
}

namespace game {

class RookieGuideModel : public orvane::BaseModel {
    RT_CLASS(RookieGuideModel, orvane::BaseModel, "game.modules.rookieGuide.models")

public:
    /// The delay of the step that follows a completed one: the next frame.
    static constexpr double NEXT_STEP_DELAY = 1;

    /// Registers the tip under its step id; a second tip of the id replaces the first.
    void addGuide(const rt::Ref<orvane::KUIGuideTip>& tip);
    /// Forgets the tip's step id, and the current step when it is that tip.
    void removeGuide(const rt::Ref<orvane::KUIGuideTip>& tip);
    /// Ends the current step and makes the registered tip of the id current, building it; no tip
    /// of the id leaves no current step.
    void active(const std::string& id);
    /// Completes the current step when it has that id, and activates its following step on the
    /// next frame when that step's tip is on the stage.
    void submit(const std::string& id);
    bool isCurrentGuide(const std::string& id) const;
    /// Whether the role has passed the key point; false for every name before game entry.
    bool isGuideKLeyPointCompleted(const std::string& name) const;

    /// The active step, or null.
    rt::Ref<orvane::KUIGuideTip> currentGuide() const;

    /// None until game entry, then the role's list.
    const std::optional<std::vector<std::string>>& keyPointsCompleted() const { return keyPointsCompleted_; }
    void setKeyPointsCompleted(std::vector<std::string> names) { keyPointsCompleted_ = std::move(names); }
    /// Counts the key point as passed (before game entry it starts the list).
    void addKeyPointCompleted(const std::string& name);
    /// The texts of a wire list of key points; null gives an empty list.
    static std::vector<std::string> keyPointsOf(const rt::Value& texts);

    void dispose() override;

private:
    void activeNext(const orvane::Arguments& arguments);

    std::unordered_map<std::string, rt::Weak<orvane::KUIGuideTip>> tips_;
    rt::Weak<orvane::KUIGuideTip> currentGuide_;
    std::optional<std::vector<std::string>> keyPointsCompleted_;
};

} // namespace game
