#pragma once
// Builds skin libraries for tests: layouts written as AMF3 by the runtime's writer into byte
// symbols, and pictures as bitmap symbols, in one package that joins the shared class space.

#include <string>
#include <utility>
#include <vector>

#include "orvane/framework/kui/vo/LayoutRecords.h"
#include "orvane/framework/kui/vo/lib/LibItems.h"
#include "runtime/bytes/Amf3Writer.h"
#include "runtime/core/ClassAlias.h"
#include "runtime/display/BitmapData.h"
#include "runtime/load/PackageDomain.h"
#include "runtime/load/PackageWriter.h"

namespace orvane::test {

template <class VO = KUIChildVO>
rt::Ref<VO> child(std::string name, std::string itemId = {}, int x = 0, int y = 0) {
    auto vo = rt::make<VO>();
    vo->name = std::move(name);
    vo->itemId = std::move(itemId);
    vo->x = x;
    vo->y = y;
    return vo;
}

template <class Item = KUISpriteLibItemVO>
rt::Ref<Item> spriteItem(std::string id, std::vector<rt::Ref<KUIChildVO>> children, std::string name = {}) {
    auto item = rt::make<Item>();
    item->name = name.empty() ? id : std::move(name);
    item->id = std::move(id);
    item->children.items = std::move(children);
    return item;
}

/// The stored form of a record, as the content tools write it.
inline rt::Bytes stored(const rt::Ref<rt::Object>& record) {
    registerLayoutAliases(); // without them the records would be written as anonymous objects
    return rt::Amf3Writer::encode(rt::toPlain(rt::Value(record)));
}

class LayoutLibrary {
public:
    LayoutLibrary& item(const std::string& symbol, const rt::Ref<rt::Object>& record) {
        writer_.addBytes(symbol, stored(record));
        return *this;
    }
    /// A sprite layout of the children, under its id.
    LayoutLibrary& sprite(const std::string& id, std::vector<rt::Ref<KUIChildVO>> children) {
        return item(id, spriteItem(id, std::move(children)));
    }
    LayoutLibrary& bytes(const std::string& symbol, rt::Bytes data) {
        writer_.addBytes(symbol, std::move(data));
        return *this;
    }
    LayoutLibrary& picture(const std::string& symbol, int width, int height,
                           std::uint32_t argb = 0xFFAA3300) {
        writer_.addBitmap(symbol, rt::BitmapData(width, height, true, argb));
        return *this;
    }
    LayoutLibrary& bitmap(const std::string& symbol, const rt::Ref<rt::BitmapData>& picture) {
        writer_.addBitmap(symbol, *picture);
        return *this;
    }
    rt::Bytes write() const { return writer_.write(); }
    /// Reads the package and lets it join the shared class space.
    rt::Ref<rt::Package> load(const std::string& name = "skin") const {
        rt::Ref<rt::Package> package = rt::Package::read(write(), name);
        rt::PackageDomain::add(package);
        return package;
    }

private:
    rt::PackageWriter writer_;
};

} // namespace orvane::test
