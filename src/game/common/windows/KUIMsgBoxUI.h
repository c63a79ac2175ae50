#pragma once
// The message box of every alert and question of the game: the framework's box, its body built
// at once from a layout ("KUI_MsgBoxUI") that carries the children the box binds.

#include <string>

#include "orvane/framework/assistant/ui/MsgBoxUI.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/text/TextField.h"

namespace game {

class KUIMsgBoxUI : public orvane::MsgBoxUI {
    RT_CLASS(KUIMsgBoxUI, orvane::MsgBoxUI, "game.common.windows")

public:
    static constexpr const char* DEFAULT_LAYOUT = "KUI_MsgBoxUI";

    KUIMsgBoxUI(std::string skinName, int buttons, bool modal = true);

    /// Names the layout (registerKUI()).
    void registerUI(const std::string& name) override;
    /// Keeps the name and, while the box is not built, builds it at once.
    void registerKUI(const std::string& layoutName);
    const std::string& layoutName() const { return layoutName_; }

    /// The body of the named layout; any other name as the framework finds it.
    rt::Ref<rt::DisplayObject> getAssetByClassName(const std::string& className) override;

private:
    std::string layoutName_;
};

} // namespace game
