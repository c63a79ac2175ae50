#pragma once
// One mail in the mail window's list: its subject, the day and time it was sent, and its text.

#include "orvane/framework/assistant/components/ListItem.h"
#include "runtime/text/TextField.h"

namespace game {

class MainEmainItemView : public orvane::ListItem {
    RT_CLASS(MainEmainItemView, orvane::ListItem, "game.modules.main.views")

public:
    static constexpr const char* LAYOUT = "KUI_MailItemUI";

    rt::Ref<rt::TextField> txtTitle;
    rt::Ref<rt::TextField> txtTime;
    rt::Ref<rt::TextField> txtContent;

    /// The sending time as the mail shows it: the date without leading zeros, then hh:mm:ss.
    static std::string timeText(const rt::Value& sendTime);

    static void declare(rt::Describer<MainEmainItemView>& d);

protected:
    void _updateUI() override;
};

} // namespace game
