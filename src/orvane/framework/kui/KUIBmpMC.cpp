/*
 * Shows the clip of one animation, borrowed from the clip player or awaited while its file loads.
 * Holders that wait for the same animation share one entry in a static table, so a single load
 * serves them; deliver or failed then removes the entry and settles each holder still waiting.
 * Frame requests and the end callback are kept until attach applies them. Leaving the stage gives
 * the clip up but remembers its frame and state, and coming back asks again.
 */
#include "orvane/framework/kui/KUIBmpMC.h"

#include <algorithm>

#include "orvane/framework/animotion/BmpMC.h"
#include "orvane/framework/animotion/BmpPlayer.h"
#include "runtime/core/Log.h"
#include "runtime/event/Event.h"

namespace orvane {
namespace {

// Each load gets its own number, so a late answer cannot be taken for that of a newer load of the
// same animation.
std::uint64_t nextTicket() {
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

KUIBmpMC::KUIBmpMC(rt::Ref<KUIBmpMCChildVO> descriptor) : descriptor_(std::move(descriptor)) {}

KUIBmpMC::~KUIBmpMC() = default;

// Shared by all holders and built on first use. It keeps weak references, so waiting does not keep
// a holder alive.
std::map<std::string, KUIBmpMC::Waiting>& KUIBmpMC::waitingTable() {
    static std::map<std::string, Waiting> table;
    return table;
}

std::string KUIBmpMC::urlOf(const std::string& animationId) {
    return std::string(ANIMATION_FOLDER) + animationId + ANIMATION_EXTENSION;
}

int KUIBmpMC::waitingFor(const std::string& animationId) {
    auto found = waitingTable().find(animationId);
    if (found == waitingTable().end())
        return 0;
    // Holders that have died may still be listed, so only references that still lock are counted.
    return static_cast<int>(std::count_if(found->second.holders.begin(), found->second.holders.end(),
                                          [](const rt::Weak<KUIBmpMC>& h) { return h.lock(); }));
}

void KUIBmpMC::clearWaitingTable() {
    // A load still under way finds no entry with its ticket afterwards, and its answer is ignored.
    // Resetting waiting_ lets the holders ask again.
    std::map<std::string, Waiting> gone = std::exchange(waitingTable(), {});
    for (auto& [id, waiting] : gone)
        for (const auto& weak : waiting.holders)
            if (rt::Ref<KUIBmpMC> holder = weak.lock())
                holder->waiting_ = false;
}

void KUIBmpMC::created() {
    rt::Sprite::created();
    setMouseChildren(false);
    setRotation(descriptor_->rotation);
    setScaleX(descriptor_->scaleX);
    setScaleY(descriptor_->scaleY);
    setName(descriptor_->name);
    setX(descriptor_->x);
    setY(descriptor_->y);
    animationId_ = descriptor_->itemId;
    // Reads animationId_, so it must follow the line above. A clip that can be lent at once is
    // attached, and its event dispatched, before created returns.
    getClip();
    addEventListener(rt::Event::REMOVED_FROM_STAGE, rt::listener(this, &KUIBmpMC::onRemovedFromStage));
    addEventListener(rt::Event::ADDED_TO_STAGE, rt::listener(this, &KUIBmpMC::onAddedToStage));
}

void KUIBmpMC::getClip() {
    if (rt::Ref<BmpMC> clip = BmpPlayer::Instance().borrowById(animationId_)) {
        attach(clip);
        return;
    }
    if (waiting_)
        return;
    waiting_ = true;
    loadFailed_ = false;
    // An existing entry is left as it is; only the holder that makes a fresh one starts the load.
    auto [entry, fresh] = waitingTable().try_emplace(animationId_);
    entry->second.holders.emplace_back(this);
    if (!fresh)
        return;
    // A failed load empties the entry, so the next holder of the animation asks again.
    const std::uint64_t ticket = entry->second.ticket = nextTicket();
    // The callbacks capture the id and the ticket, not this holder, which may be gone when they
    // run. The ticket is already in the entry, so even an immediate answer would match.
    const std::string id = animationId_;
    BmpPlayer::Instance().createMCByUrl(
        urlOf(id),
        BmpPlayer::ClipCallback::fn([id, ticket](const rt::Ref<BmpMC>& clip) { deliver(id, ticket, clip); }),
        BmpPlayer::FailCallback::fn([id, ticket] { failed(id, ticket); }));
}

void KUIBmpMC::deliver(const std::string& animationId, std::uint64_t ticket, const rt::Ref<BmpMC>& model) {
    auto found = waitingTable().find(animationId);
    if (found == waitingTable().end() || found->second.ticket != ticket)
        return;
    // Taken out first: a holder made while the clips are handed out asks afresh.
    std::vector<rt::Weak<KUIBmpMC>> holders = std::move(found->second.holders);
    waitingTable().erase(found);
    rt::Ref<BmpMC> last = model;
    for (const auto& weak : holders) {
        rt::Ref<KUIBmpMC> holder = weak.lock();
        // Serving an earlier holder can run listeners that dispose of this one or take it off the
        // stage.
        if (!holder || !holder->waiting_)
            continue;
        holder->waiting_ = false;
        rt::guarded("KUIBmpMC.deliver", [&] {
            // If the clip lent last has been disposed of meanwhile, the model serves as the source
            // again.
            const BmpMC* source = last && !last->isDisposed() ? last.get() : model.get();
            rt::Ref<BmpMC> clip = source && !source->isDisposed()
                                      ? BmpPlayer::Instance().borrowMC(*source)
                                      : BmpPlayer::Instance().borrowById(urlOf(animationId));
            if (!clip)
                return;
            last = clip;
            holder->attach(clip);
        });
    }
    // The model waits in the pool as the source of later clips, so the file is not loaded again.
    if (model && !model->isDisposed() && !model->parent())
        BmpPlayer::Instance().returnMC(model);
}

void KUIBmpMC::failed(const std::string& animationId, std::uint64_t ticket) {
    auto found = waitingTable().find(animationId);
    if (found == waitingTable().end() || found->second.ticket != ticket)
        return;
    std::vector<rt::Weak<KUIBmpMC>> holders = std::move(found->second.holders);
    waitingTable().erase(found);
    for (const auto& weak : holders) {
        rt::Ref<KUIBmpMC> holder = weak.lock();
        if (!holder || !holder->waiting_)
            continue;
        holder->waiting_ = false;
        // Set before the callback runs and kept, so that a callback set later is ended at once by
        // setOnClipEnd.
        holder->loadFailed_ = true;
        rt::guarded("KUIBmpMC.failed", [&] { holder->endWithoutClip(); });
    }
}

void KUIBmpMC::attach(const rt::Ref<BmpMC>& clip) {
    mc_ = clip;
    rt::Sprite::addChild(clip);
    // The kept frame and the end action are applied before the event goes out, so its listeners
    // meet a clip that is already set up.
    if (frame_) {
        if (state_ == State::Stop)
            clip->gotoAndStop(*frame_);
        else
            clip->gotoAndPlay(*frame_);
    }
    if (onEnd_)
        bindEndAction();
    dispatchEvent(rt::make<rt::Event>(KUIBMPC_CREATED));
}

void KUIBmpMC::gotoAndPlay(const rt::Value& frame) {
    if (mc_) {
        mc_->gotoAndPlay(frame);
        return;
    }
    // Waits for attach; a later request replaces an earlier one.
    frame_ = frame;
    state_ = State::Play;
}

void KUIBmpMC::gotoAndStop(const rt::Value& frame) {
    if (mc_) {
        mc_->gotoAndStop(frame);
        mc_->forceRender();
        return;
    }
    frame_ = frame;
    state_ = State::Stop;
}

void KUIBmpMC::setOnClipEnd(std::function<void()> fn) {
    onEnd_ = std::move(fn);
    if (!mc_) {
        // After a failed load no end will come, so the callback runs now; while a load is pending
        // it is kept for attach.
        if (loadFailed_ && !waiting_)
            endWithoutClip();
        return;
    }
    if (onEnd_)
        bindEndAction();
    else
        unbindEndAction();
}

void KUIBmpMC::bindEndAction() {
    mc_->addFrameAction(handler(this, &KUIBmpMC::onClipEnd), rt::Value(mc_->totalFrames()));
}

void KUIBmpMC::unbindEndAction() {
    // Must name the same handler and frame as bindEndAction.
    mc_->removeFrameAction(handler(this, &KUIBmpMC::onClipEnd), rt::Value(mc_->totalFrames()));
}

void KUIBmpMC::onClipEnd(const Arguments&) {
    if (!onEnd_)
        return;
    // Called through a copy, because the callback may replace or clear onEnd_ while it runs.
    std::function<void()> fn = onEnd_;
    // While this is set, onRemovedFromStage drops the callback instead of running it a second
    // time.
    ending_ = true;
    try {
        fn();
    } catch (...) {
        ending_ = false;
        throw;
    }
    ending_ = false;
}

void KUIBmpMC::endWithoutClip() {
    // Emptied before the call, so it runs once and may set a new callback itself.
    if (std::function<void()> fn = std::exchange(onEnd_, nullptr))
        fn();
}

void KUIBmpMC::onRemovedFromStage(rt::Event&) {
    if (mc_) {
        // Read before the clip is given up: one stopped at frame 12 is replaced later by one that
        // attach stops at 12.
        state_ = mc_->isPlay() ? State::Play : State::Stop;
        frame_ = rt::Value(mc_->currentFrame());
        rt::Ref<BmpMC> clip = std::exchange(mc_, nullptr);
        clip->dispose();
    }
    // Off the stage a holder keeps no clip, so it stops waiting for one as well: a clip handed
    // to it there would stay with a holder that may go without ever being disposed. Coming back
    // asks again.
    leaveWaitingTable();
    // A callback that took the holder off the stage has run already.
    if (ending_)
        onEnd_ = nullptr;
    else
        endWithoutClip();
}

void KUIBmpMC::onAddedToStage(rt::Event&) {
    if (!mc_)
        getClip();
}

void KUIBmpMC::leaveWaitingTable() {
    if (!waiting_)
        return;
    waiting_ = false;
    // The entry stays even without holders, so a holder that comes before the answer joins the
    // running load instead of starting another.
    auto found = waitingTable().find(animationId_);
    if (found == waitingTable().end())
        return;
    std::erase_if(found->second.holders, [this](const rt::Weak<KUIBmpMC>& h) {
        rt::Ref<KUIBmpMC> holder = h.lock();
        return !holder || holder.get() == this;
    });
}

void KUIBmpMC::dispose() {
    // The listeners go first, so that leaving the stage later does not run the handlers on a
    // disposed holder.
    removeEventListener(rt::Event::REMOVED_FROM_STAGE, rt::listener(this, &KUIBmpMC::onRemovedFromStage));
    removeEventListener(rt::Event::ADDED_TO_STAGE, rt::listener(this, &KUIBmpMC::onAddedToStage));
    if (mc_) {
        // Needs mc_, so it comes before the clip is let go.
        unbindEndAction();
        onEnd_ = nullptr;
        rt::Ref<BmpMC> clip = std::exchange(mc_, nullptr);
        clip->dispose();
    } else {
        leaveWaitingTable();
    }
    removeChildren();
    descriptor_ = nullptr;
    rt::Sprite::dispose();
}

} // namespace orvane
