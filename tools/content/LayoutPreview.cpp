#include "tools/content/LayoutPreview.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "orvane/framework/kui/KUIManager.h"
#include "orvane/framework/kui/KUISprite.h"
#include "runtime/display/Stage.h"
#include "runtime/load/Package.h"
#include "runtime/load/PackageDomain.h"
#include "tools/content/ContentBuilder.h"

namespace tq::content {

void LayoutPreview::loadPackages(const std::filesystem::path& output) {
    std::filesystem::path folder = ContentBuilder::packagePath(output, "any").parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".pkg")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        rt::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string address = std::filesystem::relative(entry.path(), output).generic_string();
        rt::PackageDomain::add(rt::Package::read(std::move(bytes), address));
    }
}

rt::Ref<rt::DisplayObject> LayoutPreview::show(rt::Stage& stage, const std::string& layout) {
    stage.setColor(BACKDROP);
    rt::Ref<orvane::KUISprite> window = orvane::KUIManager::Instance().getSprite(layout);
    window->setX(std::round((stage.stageWidth() - window->width()) / 2));
    window->setY(std::round((stage.stageHeight() - window->height()) / 2));
    stage.addChild(window);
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
