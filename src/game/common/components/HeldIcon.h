#pragma once
// An icon that a view made and put into one of its holders. Holders never dispose what they hold,
// so the view keeps the icon here, and it is taken out and disposed when another takes its place
// or the view goes.

#include "game/common/components/BmpMCIcon.h"

namespace game {

class HeldIcon {
public:
    HeldIcon() = default;
    HeldIcon(const HeldIcon&) = delete;
    HeldIcon& operator=(const HeldIcon&) = delete;
    ~HeldIcon() { clear(); }

    /// Puts the icon into the holder in place of the one held before; with no icon or no holder
    /// only the one before is taken out.
    void show(const rt::Ref<rt::DisplayObjectContainer>& holder, rt::Ref<BmpMCIcon> icon);
    /// Takes the icon out of its holder and disposes it.
    void clear();

    const rt::Ref<BmpMCIcon>& icon() const { return icon_; }

private:
    rt::Ref<BmpMCIcon> icon_;
};

} // namespace game
