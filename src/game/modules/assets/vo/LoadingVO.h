#pragma once
// The progress record of the loading and waiting overlay: what loads, how far, in which skin, and
// which share of the skin's bar it may use. It travels with the overlay's bus events and with
// ShowLoadingCommand, where a record with a url shows the overlay and one without only updates it.

#include <string>

#include "runtime/core/Describe.h"

namespace game {

class LoadingVO : public rt::Object {
    RT_CLASS(LoadingVO, rt::Object, "game.modules.assets.vo")

public:
    /// Bytes loaded and bytes in all.
    double loaded = 0;
    double total = 0;
    /// What is loaded; for ShowLoadingCommand a set value means show, an empty one progress only.
    std::string url;
    /// Shown on the panel, as rich text.
    std::string description;
    /// The layout name of the panel's skin, one of LoadingType.
    std::string type;
    /// Whatever the sender adds (a module puts its library's file entry here).
    rt::Value others;
    /// The share of the skin's bar that this load may use.
    int panelStartFrame = 0;
    int panelEndFrame = 100;

    LoadingVO() = default;
    LoadingVO(double loaded, double total, std::string url, std::string description = {},
              std::string type = {}, rt::Value others = nullptr);

    static void declare(rt::Describer<LoadingVO>& d);
};

} // namespace game
