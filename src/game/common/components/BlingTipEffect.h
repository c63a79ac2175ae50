#pragma once
// A one-shot glitter over a control: hidden and stopped at its first frame until show() plays it
// once, after which it hides again. Its skin is a layout's animation child.

#include "orvane/framework/assistant/components/BaseComponent.h"

namespace orvane {
class KUIBmpMC;
}

namespace game {

class BlingTipEffect : public orvane::BaseComponent {
    RT_CLASS(BlingTipEffect, orvane::BaseComponent, "game.common.components")

public:
    static constexpr int FIRST_FRAME = 1;

    /// Plays the effect once from its first frame.
    void show();
    /// Stops a playing effect and hides it; nothing happens to one at rest.
    void stop();

protected:
    void _initSkin() override;
    void _releaseSkin() override;

private:
    orvane::KUIBmpMC* clip() const;
    void onPlayedOnce();
};

} // namespace game
