/*
 * Puts built packages into the shared class space, shows a layout from them and clears up
 * afterwards. Call loadPackages before show, which takes its sprite from the layout manager; the
 * state lives in process-wide singletons, so release ends it for every user of them.
 */
#include "tools/content/LayoutPreview.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "orvane/framework/kui/KUIManager.h"
#include "orvane/framework/kui/KUISprite.h"
#include "runtime/display/Rectangle.h"
#include "runtime/display/Stage.h"
#include "runtime/load/Package.h"
#include "runtime/load/PackageDomain.h"
#include "tools/content/ContentBuilder.h"

namespace tq::content {

void LayoutPreview::loadPackages(const std::filesystem::path& output) {
    // Only the parent folder of this path is used.
    std::filesystem::path folder = ContentBuilder::packagePath(output, "any").parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".pkg")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        rt::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Relative to the output folder and with forward slashes on every platform, as in
        // assets/ui/shop.pkg.
        std::string address = std::filesystem::relative(entry.path(), output).generic_string();
        rt::PackageDomain::add(rt::Package::read(std::move(bytes), address));
    }
}

rt::Ref<rt::DisplayObject> LayoutPreview::show(rt::Stage& stage, const std::string& layout) {
    stage.setColor(BACKDROP);
    rt::Ref<orvane::KUISprite> window = orvane::KUIManager::Instance().getSprite(layout);
    // Measured once on the stage, where the nine-slice panels have drawn themselves.
    stage.addChild(window);
    // Measured in the window's own coordinates, whose content need not start at 0: with x -10 and
    // width 200 on a stage 800 wide, the window goes to 310. Rounding keeps it on whole pixels.
    rt::Rectangle bounds = window->getBounds(window.get());
    window->setX(std::round((stage.stageWidth() - bounds.width) / 2 - bounds.x));
    window->setY(std::round((stage.stageHeight() - bounds.height) / 2 - bounds.y));
    return window;
}

void LayoutPreview::release() {
    if (orvane::KUIManager::exists())
        orvane::KUIManager::Instance().dispose();
    orvane::AssetUtil::Instance().setPreferredGettingSpriteFunction({});
    orvane::EnterFrame::Instance().removeAll();
    rt::PackageDomain::clear();
}

} // namespace tq::content
