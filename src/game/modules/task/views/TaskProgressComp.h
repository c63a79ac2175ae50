#pragma once
// The progress part of the task window: up to three lines, one per finish rule of the task, each
// the finish description with the current count against the target, green once it is reached.

#include <string>

#include "orvane/framework/assistant/components/BaseComponent.h"

namespace game {

class TaskProgressComp : public orvane::BaseComponent {
    RT_CLASS(TaskProgressComp, orvane::BaseComponent, "game.modules.task.views")

public:
    static constexpr int LINES = 3;
    static constexpr const char* LINE_TEXT = "txtProgress";
    /// A rule of this kind is done once: its count shows as 0/1 or 1/1.
    static constexpr const char* RULE_ONCE = "260004";
    static constexpr const char* DONE_OPEN = "<font color='#00FF00'>";
    static constexpr const char* DONE_CLOSE = "</font>";

    rt::Ref<rt::DisplayObjectContainer> progressItem1;
    rt::Ref<rt::DisplayObjectContainer> progressItem2;
    rt::Ref<rt::DisplayObjectContainer> progressItem3;

    /// The finish rules (texts), the finish description and the progress (parts joined by ",").
    void setData(const rt::Value& rules, const std::string& description, const std::string& progress);

    /// The markup of one line: the rule ("kind:...:target"), its part of the progress
    /// ("...:current") and the description.
    static std::string lineText(const std::string& rule, const std::string& part,
                                const std::string& description);

    static void declare(rt::Describer<TaskProgressComp>& d);

protected:
    void _releaseSkin() override;

private:
    rt::DisplayObjectContainer* line(int index) const;
    void showLine(int index, const std::string& markup);

    rt::Value rules_ = nullptr;
};

} // namespace game
