/*
 * Loads the pictures of a battle map by key and shares each bitmap among the pictures that use it.
 * loadAsset() only enters a picture in the class-wide registry; startLoadAssets() then makes one
 * AdornKeyLoad for each key, which reports to keyArrived() or keyFailed(). Both lead to finish(),
 * which runs the completion once. Pictures must therefore be registered before the start, and
 * disposeAll() ends the whole set, after which the next registration makes a new registry.
 */
#include "game/modules/battle/views/map/BattleMapAdorn.h"

#include <map>

#include "game/modules/battle/models/vo/BattleDataFile.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/assistant/loader/GLoader.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/load/ContentRoot.h"
#include "runtime/load/ErrorEvent.h"

namespace game {

/// The load of one key: which key a loader's event belongs to.
class AdornKeyLoad : public rt::Object {
public:
    explicit AdornKeyLoad(std::string key) : key_(std::move(key)) {}

    void start(const std::string& url) {
        loader_ = orvane::OrvaneFactory::LoadUI(url, rt::listener(this, &AdornKeyLoad::onLoaded), {},
                                                rt::listener(this, &AdornKeyLoad::onFailed),
                                                rt::listener(this, &AdornKeyLoad::onFailed));
    }
    void close() {
        if (loader_)
            loader_->close();
        loader_ = nullptr;
    }
    void dispose() override {
        close();
        rt::Object::dispose();
    }

private:
    void onLoaded(rt::Event&);
    void onFailed(rt::Event& event);

    std::string key_;
    rt::Ref<orvane::GLoader> loader_;
};

/// Class-wide: one battle map at a time. Made with the first picture and dropped by disposeAll(),
/// so that nothing of a map outlives it.
struct BattleMapAdorn::Registry {
    // These references keep the pictures alive until disposeAll(), even when their layer has let
    // them go.
    std::map<std::string, std::vector<rt::Ref<BattleMapAdorn>>> pictures;
    std::map<std::string, rt::Ref<AdornKeyLoad>> loaders;
    std::vector<rt::Ref<rt::BitmapData>> bitmaps;
    int loading = 0;
    bool started = false;
    Completion done;
};

namespace {
BattleMapAdorn::Registry*& registryHolder() {
    static BattleMapAdorn::Registry* registry = nullptr;
    return registry;
}
} // namespace

BattleMapAdorn::Registry& BattleMapAdorn::registry() {
    Registry*& held = registryHolder();
    if (!held)
        held = new Registry();
    return *held;
}

BattleMapAdorn::BattleMapAdorn() {
    // Nothing shows until it is first placed in view.
    setVisible(false);
}

void BattleMapAdorn::loadAsset(const std::string& key) {
    key_ = key;
    registry().pictures[key].push_back(rt::Ref<BattleMapAdorn>(this));
}

void BattleMapAdorn::renderInArea(const rt::Rectangle& view) {
    rt::DisplayObjectContainer* layer = parent();
    // The position is taken through the parent layer, so a scrolled layer moves the bounds
    // although x() and y() stay the same.
    rt::Point topLeft = layer ? layer->localToGlobal({x(), y()}) : rt::Point{x(), y()};
    rect_.x = topLeft.x;
    rect_.y = topLeft.y;
    // Whole pixels are compared and touching counts. With a view from 0 to 1000, a picture 100
    // wide shows at x = -100 (right edge 0) and hides at -101; on the other side it shows at 1000
    // and hides at 1001.
    bool rightEdgeInView = rt::toInt(rect_.x + rect_.width) >= rt::toInt(view.left());
    bool leftEdgeInView = rt::toInt(rect_.x) <= rt::toInt(view.right());
    setVisible(rightEdgeInView && leftEdgeInView);
}

void BattleMapAdorn::setBitmapData(const rt::Ref<rt::BitmapData>& bitmap) {
    bitmap_ = bitmap;
    rt::Bitmap::setBitmapData(bitmap);
    // Until a bitmap arrives the width is 0, so the visibility test treats the picture as a single
    // vertical line.
    rect_.width = bitmap ? bitmap->width() : 0;
    rect_.height = bitmap ? bitmap->height() : 0;
}

void BattleMapAdorn::dispose() {
    if (rt::DisplayObjectContainer* layer = parent())
        layer->removeChild(*this);
    // Only lets go of the bitmap, which other pictures may share; disposeAll() disposes it.
    rt::Bitmap::setBitmapData(nullptr);
    bitmap_ = nullptr;
    rt::Bitmap::dispose();
}

void BattleMapAdorn::startLoadAssets(Completion done) {
    Registry& reg = registry();
    reg.done = std::move(done);
    reg.started = true;
    std::vector<std::string> keys;
    for (const auto& [key, pictures] : reg.pictures)
        if (!reg.loaders.count(key))
            keys.push_back(key);
    // Set to the full number before the first load starts, so that a key arriving at once cannot
    // bring the count to 0 while others are waiting.
    reg.loading = int(keys.size());
    if (keys.empty()) {
        finish({});
        return;
    }
    for (const std::string& key : keys) {
        loadKey(key);
        // A load can end the whole loading from within loadKey(), and the completion may have
        // called disposeAll(). The holder is read anew because reg may no longer exist.
        if (!registryHolder() || !registryHolder()->started)
            return;
    }
}

void BattleMapAdorn::loadKey(const std::string& key) {
    Registry& reg = registry();
    auto load = rt::make<AdornKeyLoad>(key);
    reg.loaders[key] = load;
    std::string url;
    try {
        url = BattleDataFile::pictureUrl(key);
    } catch (const rt::SecurityError& refused) {
        // A refused address fails the loading before any request is made.
        finish(refused.what());
        return;
    }
    load->start(url);
}

void AdornKeyLoad::onLoaded(rt::Event&) {
    rt::Ref<rt::Bitmap> bitmap = loader_ ? rt::cast<rt::Bitmap>(loader_->content()) : nullptr;
    // Let go before reporting, since the report may run the completion and dispose this load; the
    // local reference keeps the bitmap.
    loader_ = nullptr;
    BattleMapAdorn::keyArrived(key_, bitmap ? bitmap->bitmapDataRef() : nullptr);
}

void AdornKeyLoad::onFailed(rt::Event& event) {
    loader_ = nullptr;
    auto* error = dynamic_cast<rt::ErrorEvent*>(&event);
    BattleMapAdorn::keyFailed(key_, error ? error->text() : event.describe());
}

void BattleMapAdorn::keyArrived(const std::string& key, const rt::Ref<rt::BitmapData>& bitmap) {
    // Asks the holder rather than registry(), which would make a new registry for an answer that
    // comes after disposeAll().
    Registry* reg = registryHolder();
    if (!reg)
        return;
    if (!bitmap) {
        keyFailed(key, "it is not a picture");
        return;
    }
    reg->bitmaps.push_back(bitmap);
    for (const rt::Ref<BattleMapAdorn>& picture : reg->pictures[key])
        picture->setBitmapData(bitmap);
    // With three keys the count goes 2, 1, 0 and the third arrival finishes. A failed key does not
    // count down; it finishes through keyFailed().
    if (--reg->loading == 0)
        finish({});
}

void BattleMapAdorn::keyFailed(const std::string& key, const std::string& reason) {
    if (!registryHolder())
        return;
    finish("the battle map picture \"" + key + "\" cannot be loaded: " + reason);
}

void BattleMapAdorn::finish(const std::string& reason) {
    Registry* reg = registryHolder();
    if (!reg || !reg->started)
        return;
    // The flag is cleared and the completion moved out before the call, so a later report returns
    // at the check above and the completion may itself start a new loading.
    reg->started = false;
    Completion done = std::move(reg->done);
    reg->done = {};
    if (!reason.empty())
        for (auto& [key, load] : reg->loaders)
            load->close();
    // Stays last, because the completion may dispose the registry that reg points to.
    done(reason);
}

int BattleMapAdorn::loadingCount() {
    Registry* reg = registryHolder();
    return reg ? reg->loading : 0;
}

std::vector<rt::Ref<BattleMapAdorn>> BattleMapAdorn::picturesOf(const std::string& key) {
    Registry* reg = registryHolder();
    if (!reg)
        return {};
    // Uses find() because [] would enter an unknown key, and the next start would then try to load
    // it.
    auto found = reg->pictures.find(key);
    return found == reg->pictures.end() ? std::vector<rt::Ref<BattleMapAdorn>>{} : found->second;
}

void BattleMapAdorn::disposeAll() {
    Registry*& held = registryHolder();
    if (!held)
        return;
    Registry* reg = held;
    // The holder is emptied first, so whatever reports during the disposal finds no registry.
    // Loads go before pictures, and pictures let go of their bitmaps before those are disposed.
    held = nullptr;
    for (auto& [key, load] : reg->loaders)
        load->dispose();
    for (auto& [key, pictures] : reg->pictures)
        for (const rt::Ref<BattleMapAdorn>& picture : pictures)
            picture->dispose();
    for (const rt::Ref<rt::BitmapData>& bitmap : reg->bitmaps)
        bitmap->dispose();
    delete reg;
}

} // namespace game
