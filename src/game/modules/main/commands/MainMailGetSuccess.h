#pragma once
// Takes a mail whose rewards were claimed out of the mail window's list; the role model sends it
// after applying the claim's gains.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class MainMailWindow;

class MainMailGetSuccess : public orvane::SimpleCommand {
    RT_CLASS(MainMailGetSuccess, orvane::SimpleCommand, "game.modules.main.commands")

public:
    rt::Weak<MainMailWindow> mcMailWin;

    void execute(const rt::Value& data) override;

    static void declare(rt::Describer<MainMailGetSuccess>& d);
};

} // namespace game
