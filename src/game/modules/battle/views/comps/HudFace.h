#pragma once
// The battle screen may lay out only an empty holder for a part of its head-up display. A part's
// component then brings its own face: the children of its layout move into the holder before the
// component binds them, so that the component sees the same children either way.

namespace rt {
class DisplayObjectContainer;
}

namespace game {

class HudFace {
public:
    /// Fills the holder from the layout unless it has a child named keyChild already; nothing
    /// without the layout manager or the layout.
    static void fill(rt::DisplayObjectContainer& holder, const char* layout, const char* keyChild);
};

} // namespace game
