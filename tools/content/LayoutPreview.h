#pragma once
// Shows a built layout on a stage as the client would: the packages that the builder wrote join
// the shared class space, and the layout manager builds the layout, centred over a dark backdrop.
// The builder's --preview and the tests draw layouts this way to look at them.

#include <filesystem>
#include <string>

#include "runtime/core/Object.h"

namespace rt {
class DisplayObject;
class Stage;
} // namespace rt

namespace tq::content {

class LayoutPreview {
public:
    /// Behind the window, as a scene of the game would be: a dusky warm brown.
    static constexpr std::uint32_t BACKDROP = 0xFF2B2130;

    /// Reads every package under <output>/assets/ui into the shared class space.
    static void loadPackages(const std::filesystem::path& output);
    /// Builds the layout through the layout manager and centres it on the stage.
    static rt::Ref<rt::DisplayObject> show(rt::Stage& stage, const std::string& layout);
    /// Lets go of the layout manager, the frame loop's work and the packages.
    static void release();
};

} // namespace tq::content
