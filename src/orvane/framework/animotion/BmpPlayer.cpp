/*
 * Keeps clips in three maps by key: all_ for the living, play_ for those ticked on the stage and
 * pool_ for those waiting to be lent. A clip leaves pool_ on entering play_ and the other way
 * round; one that is in neither is lent out but off the stage. Borrowing takes a pooled clip first
 * and otherwise copies a living one of the same key. An animation asked for by address uses the
 * address as its key: if no clip lives, a PendingLoad collects the requests, and serve() or
 * failLoad() answers them when the load ends.
 */
#include "orvane/framework/animotion/BmpPlayer.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/loader/GLoader.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "runtime/core/Log.h"
#include "runtime/host/Host.h"
#include "runtime/load/Loader.h"

namespace orvane {
namespace {

rt::Ref<BmpPlayer>& sharedBmpPlayer() {
    // Never destroyed: clips still alive at exit must not outlive the runtime's own statics.
    static auto* slot = new rt::Ref<BmpPlayer>();
    return *slot;
}

constexpr const char* GENERATED_DOCUMENT_ID_PREFIX = "BMPMC";

} // namespace

/// One load of an animation file and the requests that wait for it.
class BmpPlayer::PendingLoad : public rt::Object {
public:
    struct Request {
        ClipCallback done;
        FailCallback failed;
    };

    std::string url;
    // This and ignoreScripts come from the request that started the load; requests that join later
    // do not change them.
    bool play = true;
    bool ignoreScripts = false;
    rt::Ref<GLoader> loader;
    // Weak, because the player owns the load through loading_.
    rt::Weak<BmpPlayer> player;
    std::vector<Request> requests;
    /// While the loader is being asked; an error it reports at once is answered later.
    bool starting = false;

    void start() {
        loader = rt::make<GLoader>();
        starting = true;
        bool queued = loader->LoadUI(url, rt::listener(this, &PendingLoad::onLoaded), {},
                                     rt::listener(this, &PendingLoad::onFailed),
                                     rt::listener(this, &PendingLoad::onFailed));
        starting = false;
        // The refusal is answered from the scheduler, so that no failure callback runs inside the
        // createMCByUrl() call that asked.
        if (!queued)
            rt::Host::current().scheduler().post(
                rt::Scheduler::Task::fn(this, [this] { fail("the loader refused the address"); }));
    }
    void release() {
        if (loader)
            loader->unload();
        loader = nullptr;
    }
    void dispose() override {
        release();
        requests.clear();
        rt::Object::dispose();
    }

private:
    // Answers the player only while loading_ still holds this very load under its address. A load
    // that was dropped or replaced must not answer in place of a newer one; it just releases its
    // loader.
    BmpPlayer* livePlayer() const {
        BmpPlayer* p = player.get();
        if (!p || p->disposed())
            return nullptr;
        auto found = p->loading_.find(url);
        return found != p->loading_.end() && found->second.get() == this ? p : nullptr;
    }
    void onLoaded() {
        // finishLoad() takes the load out of loading_, which may hold the last reference to it;
        // fail() needs the same protection.
        rt::Ref<PendingLoad> self(this);
        if (BmpPlayer* p = livePlayer())
            p->finishLoad(*this);
        else
            release();
    }
    void onFailed(rt::Event& event) {
        if (starting)
            return;
        fail(fmt::format("{}", event.type()));
    }
    void fail(const std::string& why) {
        rt::Ref<PendingLoad> self(this);
        if (BmpPlayer* p = livePlayer())
            p->failLoad(*this, why);
        else
            release();
    }
};

// dispose() empties the slot, so a call after that makes a new player.
BmpPlayer& BmpPlayer::Instance() {
    rt::Ref<BmpPlayer>& slot = sharedBmpPlayer();
    if (!slot)
        slot = rt::Ref<BmpPlayer>(new BmpPlayer());
    return *slot;
}

// Unlike Instance(), this creates nothing and gives null when there is no player.
BmpPlayer* BmpPlayer::existing() {
    return sharedBmpPlayer().get();
}

BmpPlayer::~BmpPlayer() = default;

// play counts for a new copy only; a pooled clip comes back in the state in which it was returned.
rt::Ref<BmpMC> BmpPlayer::borrowMC(const BmpMC& model, bool play) {
    rt::Ref<BmpMC> clip = takeFromPool(model.gcId());
    if (!clip) {
        // A disposed model has no frames left to copy, but its key may still lead to another
        // living clip.
        if (model.isDisposed())
            return borrowById(model.gcId(), play);
        clip = model.copy(play);
    }
    // returnMC() does not take a clip off the stage, so a pooled one may still be there, and no
    // added-to-stage event will come to put it on the play list.
    if (clip->stage())
        addToPlayList(clip);
    return clip;
}

rt::Ref<BmpMC> BmpPlayer::borrowById(const std::string& id, bool play) {
    rt::Ref<BmpMC> clip = takeFromPool(id);
    if (!clip) {
        auto living = all_.find(id);
        if (living == all_.end() || living->second.empty())
            return nullptr;
        // Any living clip of the key serves as the model, since they share their frame records.
        clip = living->second.front()->copy(play);
    }
    if (clip->stage())
        addToPlayList(clip);
    return clip;
}

void BmpPlayer::returnMC(const rt::Ref<BmpMC>& clip) {
    // A clip that all_ does not know is ignored, so clips already ended and those of another
    // player stay out of the pool.
    if (!clip || clip->isDisposed() || !holds(all_, *clip))
        return;
    takeOut(play_, *clip);
    // A second return must not add the clip again, or it could be lent to two borrowers at once.
    if (holds(pool_, *clip))
        return;
    // If maxOfEach were 2, a third returned clip would be disposed here. Passing false leaves the
    // shared pictures to the clips still living.
    if (count(pool_, clip->gcId()) >= maxOfEach) {
        clip->dispose(false);
        return;
    }
    pool_[clip->gcId()].push_back(clip);
}

int BmpPlayer::countsInPool(const std::string& id) const {
    return count(pool_, id);
}

int BmpPlayer::countsInPlay(const std::string& id) const {
    return count(play_, id);
}

int BmpPlayer::countsLiving(const std::string& id) const {
    return count(all_, id);
}

void BmpPlayer::clearAllPools() {
    // The pools are moved out first, because dispose() calls back into removeMC(), which would
    // change the map being walked.
    ClipMap pools = std::exchange(pool_, {});
    for (auto& [id, clips] : pools) {
        // The pictures may go only if no clip of the key lives outside the pool. With 3 living and
        // 2 pooled, one is still lent out, so the two are disposed without their pictures.
        bool stillNeeded = count(play_, id) > 0 || count(all_, id) > static_cast<int>(clips.size());
        // Where the pictures go as well, the first dispose(true) ends the whole key, and the
        // remaining clips are skipped as already disposed.
        for (const auto& clip : clips)
            if (!clip->isDisposed())
                clip->dispose(!stillNeeded);
    }
}

void BmpPlayer::dispose() {
    if (ending_)
        return;
    // Set first, so that a nested call returns at once and addToPlayList() takes in no more clips.
    ending_ = true;
    soundHook_ = {};
    if (EnterFrame::Instance().hasListener(tick()))
        EnterFrame::Instance().remove(tick());
    // One clip for each key is enough, as its dispose(true) ends the others through
    // disposeAllAs(). They are collected beforehand because that erases entries from all_. The
    // player must not count as disposed yet, or the clips would not call back.
    std::vector<rt::Ref<BmpMC>> firsts;
    for (const auto& [id, clips] : all_)
        if (!clips.empty())
            firsts.push_back(clips.front());
    for (const auto& clip : firsts)
        clip->dispose(true);
    // Requests still waiting are dropped without an answer.
    for (auto& [url, load] : std::exchange(loading_, {}))
        load->dispose();
    all_.clear();
    play_.clear();
    pool_.clear();
    if (sharedBmpPlayer().get() == this)
        sharedBmpPlayer() = nullptr;
    rt::Object::dispose();
}

void BmpPlayer::createMCByUrl(const std::string& url, ClipCallback done, FailCallback failed, bool play,
                              bool ignoreScripts) {
    if (!done.alive())
        return;
    // The callback runs before this method returns if a clip of the address lives; otherwise it
    // runs after the load.
    if (rt::Ref<BmpMC> clip = borrowById(url, play)) {
        done(clip);
        return;
    }
    rt::log("通过资源地址来创建：", url);
    // A new address gets an empty entry here, which marks this call as the one that starts the
    // load. Later calls find the load and just join its requests.
    rt::Ref<PendingLoad>& load = loading_[url];
    bool fresh = !load;
    if (fresh) {
        load = rt::make<PendingLoad>();
        load->url = url;
        load->play = play;
        load->ignoreScripts = ignoreScripts;
        load->player = rt::Weak<BmpPlayer>(this);
    }
    load->requests.push_back({std::move(done), std::move(failed)});
    if (fresh) {
        // A reference of its own keeps the load alive during start(), even if its map entry is
        // erased meanwhile.
        rt::Ref<PendingLoad> starting = load;
        starting->start();
    }
}

bool BmpPlayer::isLoading(const std::string& url) const {
    return loading_.contains(url);
}

rt::Ref<BmpMC> BmpPlayer::createMCBy(const BmpDocument& document, bool play, std::optional<std::string> id,
                                     bool ignoreScripts) {
    // A key stands for one set of shared frames. With a second set under it, borrowing could hand
    // out either animation, and ending one would end both.
    if (id && !id->empty() && count(all_, *id) > 0)
        throw ArgumentError("与参数id=" + *id + "指定的对象已经存在了，不能再创建相同id的BmpMC对象！");
    BmpMC::Frames frames;
    frames.reserve(document.arFrames.size());
    for (std::size_t i = 0; i < document.arFrames.size(); ++i) {
        const BmpFrameRecord& record = document.arFrames[i];
        // A record without a key gives a frame without a picture, which still takes its number and
        // its time.
        rt::Ref<rt::BitmapData> bitmap =
            record.key && !record.key->empty() ? document.createBitmap(*record.key) : nullptr;
        auto frame = rt::make<BmpFrame>(static_cast<int>(i) + 1, bitmap, record.frameLabel, record.sound);
        frame->x = record.x;
        frame->y = record.y;
        frame->edges = record.edges;
        frames.push_back(frame);
    }
    std::string key = id && !id->empty()
                          ? *id
                          : fmt::format("{}{}_{}", GENERATED_DOCUMENT_ID_PREFIX,
                                        static_cast<std::int64_t>(rt::Host::current().millis()),
                                        rt::Host::current().random());
    // Construction enters frame 1 and plays its sound tag. The scripts are bound afterwards, so
    // one on frame 1 first runs when that frame is entered again.
    auto clip = rt::make<BmpMC>(std::move(frames), play, key, ignoreScripts);
    clip->setSlow(document.slow);
    for (std::size_t i = 0; i < document.arFrames.size(); ++i) {
        const BmpFrameRecord& record = document.arFrames[i];
        // A word that is not one of the five controls binds nothing and raises no error.
        if (record.asScript && !record.asScript->empty())
            clip->bindScript(static_cast<int>(i) + 1, *record.asScript, record.asPara);
    }
    // Scripts are bound by number, and a label given as an argument is looked up when the script
    // runs, so the label map can come last.
    clip->setupFrameLabels();
    return clip;
}

rt::Ref<BmpMC> BmpPlayer::createMCBy(const rt::Value& document, bool play, std::optional<std::string> id,
                                     bool ignoreScripts) {
    return createMCBy(BmpDocument::fromValue(document), play, std::move(id), ignoreScripts);
}

rt::Ref<BmpMC> BmpPlayer::buildFromMC(VectorClip& source, bool play) {
    // Starts as an empty clip with a generated key. Filling it enters frame 1 if there are frames,
    // and there are no old ones to dispose.
    auto clip = rt::make<BmpMC>();
    clip->buildFromMC(source, play, false);
    return clip;
}

rt::Ref<BmpMC> BmpPlayer::buildFromBitmap(const rt::BitmapData& sheet, int columns, int total, bool play,
                                          int x, int y, const std::map<int, std::string>& labels) {
    auto clip = rt::make<BmpMC>();
    clip->buildFromBitmap(sheet, columns, total, play, false, x, y, labels);
    return clip;
}

rt::Ref<BmpMC> BmpPlayer::buildFromHVQ(std::span<const std::uint8_t> bytes, bool play) {
    auto clip = rt::make<BmpMC>();
    clip->buildFromHVQ(bytes, play, false);
    return clip;
}

void BmpPlayer::addToAllList(const rt::Ref<BmpMC>& clip) {
    if (!holds(all_, *clip))
        all_[clip->gcId()].push_back(clip);
}

void BmpPlayer::addToPlayList(const rt::Ref<BmpMC>& clip) {
    if (ending_ || clip->isDisposed() || !holds(all_, *clip))
        return;
    // A pooled clip put on the stage by its former user must leave the pool, or it could be lent
    // to someone else while it plays.
    takeOut(pool_, *clip);
    if (!holds(play_, *clip))
        play_[clip->gcId()].push_back(clip);
    // The tick handler is hooked on when a clip needs it; checkAndPlay() takes it off when none is
    // left.
    if (!ticking())
        EnterFrame::Instance().add(tick());
}

bool BmpPlayer::removeFromPlayList(BmpMC& clip) {
    return takeOut(play_, clip);
}

void BmpPlayer::removeMC(BmpMC& clip) {
    // A clip is not in play_ and pool_ at the same time, so the pool is searched only if it was
    // not playing.
    if (!takeOut(play_, clip))
        takeOut(pool_, clip);
    takeOut(all_, clip);
}

void BmpPlayer::disposeAllAs(BmpMC& clip) {
    std::string id = clip.gcId();
    auto living = all_.find(id);
    // A copy of the list, since each dispose() below calls removeMC(), which would alter the
    // original. Its references also keep the clips alive through the loop.
    Clips clips = living == all_.end() ? Clips{} : living->second;
    play_.erase(id);
    pool_.erase(id);
    all_.erase(id);
    // false, because the dispose(true) that leads here has already dealt with the shared frames.
    // The calling clip is normally in the list and ends here too.
    for (const auto& each : clips)
        each->dispose(false);
}

void BmpPlayer::playMCSoundTag(BmpMC& clip, const std::string& tag) {
    if (soundHook_)
        soundHook_(clip, tag);
}

bool BmpPlayer::ticking() const {
    return EnterFrame::Instance().hasListener(const_cast<BmpPlayer*>(this)->tick());
}

void BmpPlayer::checkAndPlay(const Arguments&) {
    // The ticks run over a snapshot, because an action may add, return or dispose clips and so
    // change play_.
    Clips snapshot;
    for (const auto& [id, clips] : play_)
        snapshot.insert(snapshot.end(), clips.begin(), clips.end());
    int advanced = 0;
    for (const auto& clip : snapshot) {
        // An action of a clip ticked earlier in this loop may have ended this one.
        if (clip->isDisposed())
            continue;
        ++advanced;
        // One clip's failing action must not stop the others for this frame.
        rt::guarded("BmpMC.doPlay", [&] { clip->doPlay(); });
    }
    // Stopped clips count as advanced, so the tick stays hooked on and a later play() takes
    // effect. It comes off at the first tick that finds no living clip.
    if (advanced == 0)
        EnterFrame::Instance().remove(tick());
}

// Made anew for each call: adding, removing and asking for the listener depend on these handlers
// comparing equal.
Handler BmpPlayer::tick() {
    return handler(this, &BmpPlayer::checkAndPlay);
}

bool BmpPlayer::takeOut(ClipMap& map, BmpMC& clip) {
    auto list = map.find(clip.gcId());
    if (list == map.end())
        return false;
    auto found = std::find_if(list->second.begin(), list->second.end(),
                              [&](const rt::Ref<BmpMC>& c) { return c.get() == &clip; });
    if (found == list->second.end())
        return false;
    // This may drop the last reference, so a caller that goes on using the clip must hold its own.
    list->second.erase(found);
    // No key keeps an empty list, which stops the maps from growing with keys out of use.
    if (list->second.empty())
        map.erase(list);
    return true;
}

bool BmpPlayer::holds(const ClipMap& map, const BmpMC& clip) {
    auto list = map.find(clip.gcId());
    return list != map.end() && std::any_of(list->second.begin(), list->second.end(),
                                            [&](const rt::Ref<BmpMC>& c) { return c.get() == &clip; });
}

int BmpPlayer::count(const ClipMap& map, const std::string& id) {
    auto list = map.find(id);
    return list == map.end() ? 0 : static_cast<int>(list->second.size());
}

rt::Ref<BmpMC> BmpPlayer::takeFromPool(const std::string& id) {
    auto list = pool_.find(id);
    if (list == pool_.end() || list->second.empty())
        return nullptr;
    // The clip returned last is lent first.
    rt::Ref<BmpMC> clip = list->second.back();
    list->second.pop_back();
    if (list->second.empty())
        pool_.erase(list);
    return clip;
}

void BmpPlayer::finishLoad(PendingLoad& load) {
    BmpDocument document;
    try {
        // Whatever goes wrong while the package is read counts as a failed load, so the waiting
        // requests still get an answer.
        document = BmpDocument::fromPackage(load.loader ? load.loader->package() : nullptr);
    } catch (const std::exception& e) {
        failLoad(load, e.what());
        return;
    }
    serve(load, document);
}

void BmpPlayer::serve(PendingLoad& load, const BmpDocument& document) {
    // Erasing the entry below may drop the last reference to the load.
    rt::Ref<PendingLoad> keep(&load);
    const std::string url = load.url;
    // Idle again before any callback runs: a callback may ask for the same address.
    loading_.erase(url);
    std::vector<PendingLoad::Request> requests = std::exchange(load.requests, {});
    auto build = [&] { return createMCBy(document, load.play, url, load.ignoreScripts); };
    rt::Ref<BmpMC> model;
    try {
        // A clip with this key may have come to life during the load, through createMCBy() with
        // the address as its id. Building would then throw, so no model is made and the requests
        // borrow from the living clip.
        if (countsLiving(url) == 0)
            model = build();
    } catch (const std::exception& e) {
        // The requests go back into the load, because failLoad() answers those it finds there.
        load.requests = std::move(requests);
        failLoad(load, e.what());
        return;
    }
    if (requests.empty()) {
        if (model)
            model->dispose(true);
        load.dispose();
        throw Error("gcId为:【" + url + "】的BmpMC加载完毕后没有相应的回调处理！！！");
    }
    // In the pool the model itself can be lent to the first live request; while it is out, the
    // next ones get copies that share its frames.
    if (model)
        returnMC(model);
    for (const auto& request : requests) {
        // A requester that went away while the file loaded would leave its clip living unowned.
        if (!request.done.alive())
            continue;
        // One callback that throws must not keep the remaining requests from their clips.
        rt::guarded("BmpPlayer.createMCByUrl", [&] {
            rt::Ref<BmpMC> clip;
            if (model && !model->isDisposed())
                clip = borrowMC(*model, model->isPlay());
            else
                clip = borrowById(url, load.play);
            // An earlier callback ended the whole animation: build it again from the document.
            if (!clip)
                clip = model = build();
            request.done(clip);
        });
    }
    load.dispose();
}

void BmpPlayer::failLoad(PendingLoad& load, const std::string& why) {
    rt::Ref<PendingLoad> keep(&load);
    // When called from serve(), the entry is already gone, and a newer load may stand under the
    // same address; that one must stay.
    if (auto found = loading_.find(load.url); found != loading_.end() && found->second.get() == &load)
        loading_.erase(found);
    rt::log("动画文件加载失败：", load.url, " ", why);
    // The entry is erased and the requests are moved out before any callback runs, so a callback
    // may ask for the address again and start a fresh load.
    std::vector<PendingLoad::Request> requests = std::exchange(load.requests, {});
    for (const auto& request : requests)
        if (request.failed)
            rt::guarded("BmpPlayer.createMCByUrl", [&] { request.failed(); });
    load.dispose();
}

} // namespace orvane
