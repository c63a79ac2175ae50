// Feeds the layout reader anything at all as one library item of a skin package, beside the
// shared skin libraries of the built content so that its children can name their real items and
// pictures. The item is decoded and its whole element built, as a window builds its skin.

#include <cstddef>
#include <cstdint>

#include "orvane/framework/Error.h"
#include "orvane/framework/kui/KUIButton.h"
#include "orvane/framework/kui/KUIManager.h"
#include "orvane/framework/kui/KUISprite.h"
#include "orvane/framework/kui/vo/LayoutRecords.h"
#include "orvane/framework/kui/vo/lib/LibItems.h"
#include "runtime/load/Package.h"
#include "runtime/load/PackageDomain.h"
#include "runtime/load/PackageWriter.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr const char* ITEM = "KUI_FuzzItem";

void loadSharedLibraries() {
    static bool loaded = [] {
        fuzz::host();
        orvane::registerLayoutAliases();
        for (const char* library : {"assets/ui/uiLib.pkg"})
            rt::PackageDomain::add(rt::Package::read(fuzz::builtFile(library), library));
        return true;
    }();
    (void)loaded;
}

void build() {
    orvane::KUIManager& manager = orvane::KUIManager::Instance();
    rt::Ref<orvane::KUILibItemVO> item = manager.getLibItemVOBy(ITEM);
    rt::Ref<rt::DisplayObject> element;
    if (rt::cast<orvane::KUIButtonLibItemVO>(item))
        element = manager.getButton(ITEM);
    else if (rt::cast<orvane::KUISpriteLibItemVO>(item))
        element = manager.getSprite(ITEM);
    if (element) {
        fuzz::host().stage().addChild(element);
        fuzz::host().frames(1);
        fuzz::host().stage().removeChild(*element);
        element->dispose();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EndOfInput atEnd;
    loadSharedLibraries();
    rt::PackageWriter writer;
    writer.addBytes(ITEM, rt::Bytes(data, data + size));
    rt::Ref<rt::Package> package = rt::Package::read(writer.write(), "fuzz.pkg");
    rt::PackageDomain::add(package);
    try {
        build();
    } catch (const orvane::Error&) {
    }
    rt::PackageDomain::remove(package.get());
    orvane::KUIManager::Instance().dispose();
    return 0;
}
