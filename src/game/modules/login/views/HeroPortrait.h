#pragma once
// A role class shown large on the login screens: the hero's own animation, breathing in its idle
// pose, borrowed from the animation player and given back when the portrait goes.

#include <string>

#include "orvane/framework/animotion/BmpMC.h"
#include "runtime/display/Sprite.h"

namespace game {

class HeroPortrait : public rt::Sprite {
public:
    /// How much larger than in the field the hero stands on these screens.
    static constexpr double SCALE = 1.6;

    /// The hero of the unit record's animation file.
    explicit HeroPortrait(std::string url);

    /// Puts the portrait of the class into the holder (a part of a layout), over what the part
    /// draws and in place of an earlier portrait; nothing for a class that the unit table lacks.
    static void fill(rt::DisplayObject* holder, int cunitId);

    const rt::Ref<orvane::BmpMC>& clip() const { return mc_; }
    void dispose() override;

protected:
    void created() override;

private:
    void onLoaded(const rt::Ref<orvane::BmpMC>& clip);
    void onFailed() {}

    std::string url_;
    rt::Ref<orvane::BmpMC> mc_;
};

} // namespace game
