/*
 * Keeps four tables behind one lazily made instance: decoded items by name, element factories by
 * record class, shared bitmaps by name, and bitmap names by address. Layout bytes pass through
 * decode() once and the item then comes from its table. Elements pair getBitmapData() with
 * recycleBitmapData(), passing their own address as holder. The two bitmap tables must change
 * together, since a return starts from the bitmap and has to find its name. createChild() picks
 * the element class from the record class of the descriptor.
 */
#include "orvane/framework/kui/KUIManager.h"

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "orvane/framework/kui/KUIButton.h"
#include "orvane/framework/kui/KUIEmptySprite.h"
#include "orvane/framework/kui/KUIGuideTip.h"
#include "orvane/framework/kui/KUIImage.h"
#include "orvane/framework/kui/KUILabel.h"
#include "orvane/framework/kui/KUINumber.h"
#include "orvane/framework/kui/KUIScale9Sprite.h"
#include "orvane/framework/kui/KUIScrollBar.h"
#include "orvane/framework/kui/KUISprite.h"
#include "orvane/framework/kui/vo/LayoutRecords.h"
#include "runtime/bytes/Amf3Reader.h"
#include "runtime/bytes/ByteArray.h"
#include "runtime/core/ClassAlias.h"
#include "runtime/display/BitmapData.h"

namespace orvane {
namespace {

rt::Ref<KUIManager>& sharedKuiManager() {
    static rt::Ref<KUIManager> manager;
    return manager;
}

// Makes a factory that narrows the descriptor to VO before building Element. VO may be a base of
// the registered class: KUIEmptyChildVO is registered with KUIChildVO here.
template <class VO, class Element>
KUIManager::ElementFactory elementOf() {
    return [](const rt::Ref<KUIChildVO>& vo) -> rt::Ref<rt::DisplayObject> {
        return rt::make<Element>(rt::cast<VO>(vo));
    };
}

} // namespace

KUIManager& KUIManager::Instance() {
    rt::Ref<KUIManager>& manager = sharedKuiManager();
    if (!manager) {
        manager = rt::Ref<KUIManager>(new KUIManager());
        // The shared reference is set before created() runs, so a call to Instance() from inside
        // it finds this manager instead of making another.
        manager->created();
    }
    return *manager;
}

bool KUIManager::exists() {
    return static_cast<bool>(sharedKuiManager());
}

KUIManager::KUIManager() {
    registerLayoutAliases();
    installBuiltInElements();
    AssetUtil::Instance().setPreferredGettingSpriteFunction(
        AssetUtil::SpriteFunction::of(this, &KUIManager::preferredSprite));
}

void KUIManager::installBuiltInElements() {
    setElementFactory(rt::classInfo<KUIChildVO>(), elementOf<KUIChildVO, KUISprite>());
    setElementFactory(rt::classInfo<KUIImageChildVO>(), elementOf<KUIImageChildVO, KUIImage>());
    setElementFactory(rt::classInfo<KUILabelChildVO>(), elementOf<KUILabelChildVO, KUILabel>());
    setElementFactory(rt::classInfo<KUIEmptyChildVO>(), elementOf<KUIChildVO, KUIEmptySprite>());
    setElementFactory(rt::classInfo<KUIButtonChildVO>(), elementOf<KUIButtonChildVO, KUIButton>());
    setElementFactory(rt::classInfo<KUIScrollBarChildVO>(), elementOf<KUIScrollBarChildVO, KUIScrollBar>());
    setElementFactory(rt::classInfo<KUIScale9SpriteChildVO>(),
                      elementOf<KUIScale9SpriteChildVO, KUIScale9Sprite>());
    setElementFactory(rt::classInfo<KUINumberChildVO>(), elementOf<KUINumberChildVO, KUINumber>());
    setElementFactory(rt::classInfo<KUIGuideTipChildVO>(), elementOf<KUIGuideTipChildVO, KUIGuideTip>());
    setElementFactory(rt::classInfo<KUIBmpMCChildVO>(), elementOf<KUIBmpMCChildVO, KUIBmpMC>());
}

void KUIManager::setElementFactory(const rt::ClassInfo& recordType, ElementFactory factory) {
    factories_[&recordType] = std::move(factory);
}

// Starts at the record's own class and climbs to its bases, so the nearest registration wins: an
// unregistered subclass of KUIImageChildVO would be built as a KUIImage. The pointer leads into
// factories_ and is good only while that entry stays.
const KUIManager::ElementFactory* KUIManager::factoryFor(const rt::ClassInfo& recordType) const {
    for (const rt::ClassInfo* type = &recordType; type; type = type->base())
        if (auto found = factories_.find(type); found != factories_.end())
            return &found->second;
    return nullptr;
}

rt::Ref<rt::DisplayObject> KUIManager::createChild(const rt::Ref<KUIChildVO>& vo) {
    const ElementFactory* factory = factoryFor(vo->classInfo());
    if (!factory)
        throw Error("no layout element for " + vo->classInfo().name());
    return (*factory)(vo);
}

rt::Ref<KUILibItemVO> KUIManager::getLibItemVOBy(const std::string& name) {
    if (auto found = items_.find(name); found != items_.end())
        return found->second;
    // Stored only after a successful decode: when decode() throws, the table is unchanged and the
    // next call tries again.
    rt::Ref<KUILibItemVO> item = decode(name);
    items_[name] = item;
    return item;
}

rt::Ref<KUILibItemVO> KUIManager::decode(const std::string& name) {
    rt::Ref<rt::ByteArray> buffer = AssetUtil::Instance().getBytesBy(name);
    if (!buffer)
        throw Error(name + " is not a byte symbol holding a layout");
    buffer->setPosition(0);
    rt::Ref<rt::Object> record;
    try {
        record = rt::fromPlain(rt::Amf3Reader::decode(buffer->bytes())).asReference();
    } catch (const std::exception& e) {
        throw Error("the layout " + name + " cannot be read: " + e.what());
    }
    buffer->clear();
    auto item = rt::cast<KUILibItemVO>(record);
    if (!item)
        throw Error("the symbol " + name + " holds no library item");
    return item;
}

rt::Ref<KUISprite> KUIManager::getSprite(const std::string& name) {
    auto item = rt::cast<KUISpriteLibItemVO>(getLibItemVOBy(name));
    if (!item)
        throw Error("the layout " + name + " is not a sprite item");
    // Each call gets its own root descriptor rather than a part of the cached item, which other
    // callers share.
    auto root = rt::make<KUIChildVO>();
    root->itemId = item->id;
    root->name = item->name;
    return rt::make<KUISprite>(root);
}

rt::Ref<KUIButton> KUIManager::getButton(const std::string& name) {
    auto item = rt::cast<KUIButtonLibItemVO>(getLibItemVOBy(name));
    if (!item)
        throw Error("the layout " + name + " is not a button item");
    auto root = rt::make<KUIButtonChildVO>();
    root->itemId = item->id;
    root->name = item->name;
    return rt::make<KUIButton>(root);
}

rt::Ref<rt::Sprite> KUIManager::preferredSprite(const std::string& name) {
    return getSprite(name);
}

rt::Ref<KUIImage> KUIManager::getImageByVO(const rt::Ref<KUIImageChildVO>& vo) {
    return rt::make<KUIImage>(vo);
}

rt::Ref<KUIImage> KUIManager::getImage(const std::string& name) {
    auto vo = rt::make<KUIImageChildVO>();
    vo->itemId = name;
    vo->name = name;
    return getImageByVO(vo);
}

rt::Ref<rt::BitmapData> KUIManager::getBitmapData(const std::string& name, const void* holder) {
    auto found = bitmaps_.find(name);
    if (found == bitmaps_.end() || !found->second.bitmap) {
        rt::Ref<rt::BitmapData> bitmap = AssetUtil::Instance().getBitmapDataBy(name);
        // A first request starts the count at 1. If holder A asks twice and holder B once, count
        // is 3 and holders reads A 2, B 1; the count is the sum of the holders' shares. A lookup
        // that throws does so before this line and leaves no entry.
        bitmaps_[name] = Shared{bitmap, 1, {{holder, 1}}};
        if (bitmap)
            bitmapNames_[bitmap.get()] = name;
        return bitmap;
    }
    ++found->second.count;
    ++found->second.holders[holder];
    return found->second.bitmap;
}

int KUIManager::bitmapCount(const std::string& name) const {
    auto found = bitmaps_.find(name);
    return found == bitmaps_.end() ? 0 : found->second.count;
}

// With A holding 2 and B holding 1, one return by A leaves count 2 and A 1; the next removes A
// from holders; B's return brings the count to 0 and frees the bitmap.
void KUIManager::recycleBitmapData(const rt::Ref<rt::BitmapData>& bitmap, const void* holder) {
    if (!bitmap)
        return;
    auto named = bitmapNames_.find(bitmap.get());
    if (named != bitmapNames_.end()) {
        auto shared = bitmaps_.find(named->second);
        // The name may by now stand for another bitmap. That entry then keeps its count, and only
        // the bitmap passed in is forgotten and disposed.
        if (shared != bitmaps_.end() && shared->second.bitmap == bitmap) {
            auto held = shared->second.holders.find(holder);
            if (held == shared->second.holders.end())
                return; // given back already: the picture still belongs to its other holders
            if (--held->second == 0)
                shared->second.holders.erase(held);
            if (--shared->second.count > 0)
                return;
            // Both table entries go before the bitmap is disposed, so the next request for the
            // name loads a new picture.
            bitmaps_.erase(shared);
        }
        bitmapNames_.erase(named);
    }
    bitmap->dispose();
}

void KUIManager::dispose() {
    if (disposed())
        return;
    for (auto& [name, shared] : bitmaps_)
        if (shared.bitmap)
            shared.bitmap->dispose();
    bitmaps_.clear();
    bitmapNames_.clear();
    items_.clear();
    factories_.clear();
    // A reset retires the layout layer: holders still waiting belong to screens that are gone.
    KUIBmpMC::clearWaitingTable();
    // Holds the manager alive while the shared reference is dropped; without it, clearing that
    // reference could destroy the object before the base dispose() runs.
    rt::Ref<KUIManager> self(this);
    if (sharedKuiManager().get() == this)
        sharedKuiManager() = nullptr;
    rt::Object::dispose();
}

} // namespace orvane
