#pragma once
// One picture of a battle map: a bitmap that stays invisible until it is first placed in view, and
// then shows only while it overlaps the screen horizontally. Pictures with the same key share one
// bitmap, loaded once for the whole map; the loading is class-wide, since one battle map is
// loaded at a time.

#include <string>
#include <vector>

#include "runtime/core/Callback.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Rectangle.h"

namespace game {

class BattleMapAdorn : public rt::Bitmap {
public:
    struct Registry;

    /// Why the last loading failed, "" when it did not.
    using Completion = rt::Callback<void(const std::string&)>;

    BattleMapAdorn();

    /// Registers this picture under its key; nothing loads yet.
    void loadAsset(const std::string& key);
    const std::string& key() const { return key_; }
    /// Visible while its global bounds overlap the view's horizontal extent (edges touching count).
    void renderInArea(const rt::Rectangle& view);
    /// Takes the shared bitmap and its size.
    void setBitmapData(const rt::Ref<rt::BitmapData>& bitmap);
    /// Global top-left at the last placing, and the bitmap's size.
    const rt::Rectangle& bounds() const { return rect_; }

    void dispose() override;

    /// Loads every registered key once; the completion runs once: when all have arrived (at once
    /// when there is none), or at the first that fails, with its reason.
    static void startLoadAssets(Completion done);
    /// Disposes every picture and loaded bitmap, closes the loads and forgets the registry.
    static void disposeAll();
    /// The keys still loading.
    static int loadingCount();
    /// The pictures registered under a key.
    static std::vector<rt::Ref<BattleMapAdorn>> picturesOf(const std::string& key);

private:
    static Registry& registry();
    static void loadKey(const std::string& key);
    static void keyArrived(const std::string& key, const rt::Ref<rt::BitmapData>& bitmap);
    static void keyFailed(const std::string& key, const std::string& reason);
    static void finish(const std::string& reason);
    /// The load of one key reports back through keyArrived() and keyFailed().
    friend class AdornKeyLoad;

    std::string key_;
    rt::Ref<rt::BitmapData> bitmap_;
    rt::Rectangle rect_;
};

} // namespace game
