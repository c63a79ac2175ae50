#pragma once
// The one player of the animation engine. Every clip registers with it when it is made; the
// player ticks the clips on the stage once a frame of the frame loop, keeps returned clips in a
// pool per key so that the clips of one animation share their pictures and are reused, builds
// clips from animation documents and from animation files named by address (each address loaded
// once, however many requests wait), and hands the sound tags of frames to the game's hook.
//
// Callbacks of a load run one by one, each guarded: one that throws or disposes what it was given
// leaves the others served, and the address idle again.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "orvane/framework/Handler.h"
#include "orvane/framework/animotion/BmpDocument.h"
#include "orvane/framework/animotion/BmpMC.h"

namespace orvane {

class BmpPlayer final : public rt::Object {
public:
    using SoundHook = rt::Callback<void(BmpMC&, const std::string&)>;
    using ClipCallback = rt::Callback<void(const rt::Ref<BmpMC>&)>;
    using FailCallback = rt::Callback<void()>;

    static constexpr int DEFAULT_MAX_OF_EACH = 100;

    /// The player, built on first use and again after dispose().
    static BmpPlayer& Instance();
    /// The player if one is built, without building one.
    static BmpPlayer* existing();
    ~BmpPlayer() override;

    /// The most clips the pool keeps for one key.
    int maxOfEach = DEFAULT_MAX_OF_EACH;

    /// Replaces the hook; an empty one removes it.
    void setSoundScopeMethod(SoundHook hook) { soundHook_ = std::move(hook); }

    /// A clip of the model's key: the one returned last, as it was returned, or else a copy.
    rt::Ref<BmpMC> borrowMC(const BmpMC& model, bool play = true);
    /// As borrowMC, copying the oldest living clip of the key; none when the key has none.
    rt::Ref<BmpMC> borrowById(const std::string& id, bool play = true);
    /// Pools a living clip, or disposes it when the key's pool is full.
    void returnMC(const rt::Ref<BmpMC>& clip);
    int countsInPool(const std::string& id) const;
    int countsInPlay(const std::string& id) const;
    int countsLiving(const std::string& id) const;
    /// Empties the pool, freeing the pictures of every key of which no clip is still in use.
    void clearAllPools();
    /// Ends every animation with its pictures and retires the player; the next Instance() is new.
    void dispose() override;

    /// Hands `done` a clip keyed by the address: at once when one can be borrowed, else once the
    /// animation file has loaded. A load that fails, or a file that is not an animation, calls
    /// every `failed` that the waiting requests gave.
    void createMCByUrl(const std::string& url, ClipCallback done, FailCallback failed = {}, bool play = true,
                       bool ignoreScripts = false);
    /// Whether a load of the address is under way.
    bool isLoading(const std::string& url) const;
    /// Builds a clip from a document; an empty id means a generated one. Throws ArgumentError for
    /// an id under which a clip lives, and for a key that names no picture.
    rt::Ref<BmpMC> createMCBy(const BmpDocument& document, bool play = true,
                              std::optional<std::string> id = {}, bool ignoreScripts = false);
    /// The same from dynamic data, whose keys name pictures of the loaded packages.
    rt::Ref<BmpMC> createMCBy(const rt::Value& document, bool play = true, std::optional<std::string> id = {},
                              bool ignoreScripts = false);

    rt::Ref<BmpMC> buildFromMC(VectorClip& source, bool play = true);
    rt::Ref<BmpMC> buildFromBitmap(const rt::BitmapData& sheet, int columns, int total, bool play = true,
                                   int x = 0, int y = 0, const std::map<int, std::string>& labels = {});
    rt::Ref<BmpMC> buildFromHVQ(std::span<const std::uint8_t> bytes, bool play = true);

    // What the clips tell the player.
    void addToAllList(const rt::Ref<BmpMC>& clip);
    void addToPlayList(const rt::Ref<BmpMC>& clip);
    bool removeFromPlayList(BmpMC& clip);
    void removeMC(BmpMC& clip);
    void disposeAllAs(BmpMC& clip);
    void playMCSoundTag(BmpMC& clip, const std::string& tag);

    /// Whether the per-frame tick is registered with the frame loop.
    bool ticking() const;

private:
    class PendingLoad;
    using Clips = std::vector<rt::Ref<BmpMC>>;
    using ClipMap = std::map<std::string, Clips>;

    BmpPlayer() = default;
    void checkAndPlay(const Arguments& args);
    Handler tick();
    static bool takeOut(ClipMap& map, BmpMC& clip);
    static bool holds(const ClipMap& map, const BmpMC& clip);
    static int count(const ClipMap& map, const std::string& id);
    rt::Ref<BmpMC> takeFromPool(const std::string& id);
    void finishLoad(PendingLoad& load);
    void failLoad(PendingLoad& load, const std::string& why);
    void serve(PendingLoad& load, const BmpDocument& document);

    ClipMap all_;
    ClipMap play_;
    ClipMap pool_;
    std::map<std::string, rt::Ref<PendingLoad>> loading_;
    SoundHook soundHook_;
    bool ending_ = false;

    friend class PendingLoad;
};

} // namespace orvane
