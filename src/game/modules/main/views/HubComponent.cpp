/*
 * Gives the hub's views their shared access to the role model through an injected weak reference,
 * on which the role level and the level gate rest.
 */
#include "game/modules/main/views/HubComponent.h"

#include "game/common/language/Language.h"
#include "game/modules/main/model/MainModel.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/mvc/Declare.h"
#include "runtime/input/MouseEvent.h"

namespace game {

void HubComponent::declare(rt::Describer<HubComponent>& d) {
    orvane::inject(d, "mainModel", &HubComponent::mainModel);
}

bool HubComponent::hits(const rt::Ref<rt::DisplayObjectContainer>& control, const rt::MouseEvent& event) {
    return control && control->contains(dynamic_cast<const rt::DisplayObject*>(event.target()));
}

int HubComponent::roleLevel() const {
    rt::Ref<MainModel> model = mainModel.lock();
    return model && model->currentRoleVO() ? model->currentRoleVO()->level : 0;
}

// Not a silent test: a failure opens a message box, so it belongs in the answer to a player's
// action rather than in drawing code. Before a role is known the level is 0, and any positive
// requirement fails.
bool HubComponent::levelReached(int level) const {
    if (roleLevel() >= level)
        return true;
    orvane::MsgBox::alert(Language::getDisplayText(LEVEL_NEEDED_TEXT, {rt::Value(level)}),
                          Language::getDisplayText(LEVEL_NEEDED_TITLE));
    return false;
}

} // namespace game
