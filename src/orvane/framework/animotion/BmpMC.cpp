/*
 * Runs one bitmap clip on a single holder. A player tick goes through doPlay(), which counts down
 * the delay, moves to the next frame, shows it and then enters it; a jump goes through
 * gotoFrame(), which enters the target and leaves it to be shown afterwards. Entering a frame sets
 * the position, sends the sound tag to the player and runs the actions bound to that number. Frame
 * numbers start at 1 and 0 stands for none; record() turns a number into a list position. An
 * action may dispose its own clip, so jumps and passes look at disposedClip_ again before they go
 * on.
 */
#include "orvane/framework/animotion/BmpMC.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include <fmt/format.h>

#include "orvane/framework/Error.h"
#include "orvane/framework/animotion/BmpPlayer.h"
#include "orvane/framework/animotion/HvqSequence.h"
#include "orvane/framework/animotion/VectorClip.h"
#include "runtime/event/Event.h"
#include "runtime/host/Host.h"

namespace orvane {
namespace {

// An edges record of this type is a reference: its "value" is the position, counted from 0, of the
// frame to look at instead.
constexpr int EDGES_LINK_TYPE = 1;

/// Counts the nesting of frame entries for the length of one entry.
class JumpDepth {
public:
    explicit JumpDepth(int& depth) : depth_(depth) {
        // The test comes before the increment, because a constructor that throws gets no
        // destructor call; the count would otherwise stay one too high. With a limit of 64,
        // entries that find a depth of 0 to 63 pass and the 65th nested one throws.
        if (depth_ >= BmpMC::MAX_NESTED_JUMPS)
            throw Error(fmt::format("BmpMC: frame jumps nest deeper than {}; the frame scripts form a cycle",
                                    BmpMC::MAX_NESTED_JUMPS));
        ++depth_;
    }
    ~JumpDepth() { --depth_; }
    // A copy would lower the count a second time when it is destroyed.
    JumpDepth(const JumpDepth&) = delete;
    JumpDepth& operator=(const JumpDepth&) = delete;

private:
    int& depth_;
};

/// A whole number that fits an int, or nothing.
std::optional<int> wholeNumber(const rt::Value& value) {
    if (value.type() == rt::Value::Type::Int)
        return value.toInt();
    if (value.type() != rt::Value::Type::Double)
        return std::nullopt;
    double d = value.toNumber();
    // NaN and the infinities fail the first test. The range tests must come before the cast,
    // because casting a double outside the range of int is undefined. 3.0 gives 3, while 3.5 and
    // 3e10 give nothing.
    if (!std::isfinite(d) || d != std::trunc(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(d);
}

} // namespace

// Stores the arguments and counts the frames. Entering frame 1 and registering with the player are
// left to created(), which hands out references to this object.
BmpMC::BmpMC(Frames frames, bool play, std::optional<std::string> id, bool ignoreScripts)
    : ignoreScripts(ignoreScripts), frames_(std::move(frames)),
      labels_(std::make_shared<std::map<std::string, int>>()), id_(id && !id->empty() ? *id : generateId()),
      startPlaying_(play) {
    totals_ = static_cast<int>(frames_.size());
}

BmpMC::~BmpMC() = default;

std::string BmpMC::generateId() {
    return fmt::format("{}{}", rt::Host::current().random(), GENERATED_ID_SUFFIX);
}

void BmpMC::created() {
    Sprite::created();
    holder_ = rt::make<rt::Bitmap>(nullptr, rt::PixelSnapping::Auto, false);
    // Names the base class because this class's own addChild() throws; dispose() does the same
    // with removeChild().
    DisplayObjectContainer::addChild(holder_);
    setName(id_);
    BmpPlayer& player = BmpPlayer::Instance();
    // A weak reference, since the player's lists hold the clip strongly and the two would
    // otherwise keep each other alive.
    player_ = rt::Weak<BmpPlayer>(&player);
    if (!frames_.empty()) {
        // player_ must be set by now, because entering the frame sends its sound tag through it.
        enterFrame(1);
        current_ = frames_.front();
        playing_ = startPlaying_;
    }
    addEventListener(rt::Event::ADDED_TO_STAGE, rt::listener(this, &BmpMC::onAddedToStage));
    addEventListener(rt::Event::REMOVED_FROM_STAGE, rt::listener(this, &BmpMC::onRemovedFromStage));
    // From here on the player's list of living clips holds a reference, so dropping all outside
    // references does not end the clip; dispose() does.
    player.addToAllList(rt::Ref<BmpMC>(this));
}

std::optional<std::string> BmpMC::currentFrameLabel() const {
    BmpFrame* frame = record(index_);
    if (!frame || !frame->frameLabel() || frame->frameLabel()->empty())
        return std::nullopt;
    return frame->frameLabel();
}

bool BmpMC::hasFrameLabel(const std::string& label) const {
    return getFrameLabelIndex(label) != 0;
}

int BmpMC::getFrameLabelIndex(const std::string& label) const {
    if (!labels_)
        return 0;
    auto found = labels_->find(label);
    return found == labels_->end() ? 0 : found->second;
}

// A frame that does not resolve becomes 0. addFrameAction() stores no list under 0, so the answer
// is then false.
bool BmpMC::existActionOnFrame(const Handler& fun, const rt::Value& frame) const {
    auto list = actions_.find(frameOf(frame));
    if (list == actions_.end())
        return false;
    return std::any_of(list->second.begin(), list->second.end(),
                       [&](const FrameAction& a) { return a.fun == fun; });
}

rt::Value BmpMC::getEdges() const {
    // While no frame has been entered, index_ is 0, record(0) is null and the answer is nothing.
    int position = index_ - 1;
    // Links may point back to a frame already visited; a walk longer than the list is a loop.
    for (int steps = 0; steps <= totals_; ++steps) {
        BmpFrame* frame = record(position + 1);
        if (!frame || !frame->edges.isObject())
            return rt::Value();
        const rt::Value& type = frame->edges["type"];
        if (!type.isNumber() || type.toInt() != EDGES_LINK_TYPE)
            return frame->edges;
        // The link counts from 0 and record() from 1: a value of 4 leads to frame 5.
        position = frame->edges["value"].toInt();
    }
    return rt::Value();
}

void BmpMC::play() {
    playing_ = true;
}

void BmpMC::stop() {
    playing_ = false;
}

// Playing is switched on after the target's actions have run, so a stop() bound to the target
// frame does not hold the clip there. A bad target throws from gotoFrame() before playing_ is
// touched.
void BmpMC::gotoAndPlay(const rt::Value& target) {
    gotoFrame(target);
    if (!disposedClip_)
        playing_ = true;
}

// Shows the frame at once, because doPlay() returns early for a stopped clip and would not show
// it. The display has to follow gotoFrame(), which sets current_ as it ends.
void BmpMC::gotoAndStop(const rt::Value& target) {
    gotoFrame(target);
    if (disposedClip_)
        return;
    playing_ = false;
    _display();
}

// A countdown under way keeps its length; the new delay counts from the next time doPlay() refills
// slowCount_.
void BmpMC::setSlow(int slow) {
    slow_ = slow;
    defaultSlow_ = slow;
}

void BmpMC::resetSlow(const rt::Value& n) {
    // Text is turned into a number first and then cut to an int. With a default delay of 3, "5"
    // gives 5, "0" gives 0 and "-1" gives 3 again.
    int value = n.isString() ? rt::Value(n.toNumber()).toInt() : n.toInt();
    slow_ = value >= 0 ? value : defaultSlow_;
}

// Refuses a frame that does not resolve, an empty handler, and a handler already bound to that
// frame even if its parameters differ. An action added to the frame whose pass is running waits
// for the next entry, because the pass works from its own copies in calling_.
bool BmpMC::addFrameAction(const Handler& fun, const rt::Value& frame, std::optional<Arguments> params,
                           bool disposable) {
    int n = frameOf(frame);
    if (n == 0 || !fun || existActionOnFrame(fun, n))
        return false;
    actions_[n].push_back(FrameAction{n, fun, std::move(params), disposable});
    return true;
}

void BmpMC::removeFrameAction(const Handler& fun, const rt::Value& frame) {
    int n = frameOf(frame);
    auto list = actions_.find(n);
    if (list == actions_.end())
        return;
    std::erase_if(list->second, [&](const FrameAction& a) { return a.fun == fun; });
    if (list->second.empty())
        actions_.erase(list);
    // If the current frame's pass is under way, calling_ still holds a copy of the action, which
    // would run despite the removal.
    if (n == index_)
        std::erase_if(calling_, [&](const FrameAction& a) { return a.fun == fun; });
}

void BmpMC::setupFrameLabels(Labels labels) {
    if (labels) {
        labels_ = std::move(labels);
    } else {
        labels_ = std::make_shared<std::map<std::string, int>>();
        // try_emplace() leaves an existing entry alone: with "run" on frames 2 and 5, the label
        // leads to 2.
        for (const auto& frame : frames_)
            if (frame->frameLabel() && !frame->frameLabel()->empty())
                labels_->try_emplace(*frame->frameLabel(), frame->index());
    }
    // current_ is looked up again from index_, so that what is shown belongs to the frame list as
    // it is now.
    current_ = record(index_);
    if (current_ && holder_ && holder_->bitmapDataRef() != current_->bitmapData())
        _display();
}

void BmpMC::forceRender() {
    if (!current_ || !holder_ || holder_->bitmapDataRef() == current_->bitmapData())
        return;
    holder_->setBitmapData(current_->bitmapData());
    holder_->setX(current_->x);
    holder_->setY(current_->y);
}

void BmpMC::clearCurrentGraph() {
    if (holder_)
        holder_->setBitmapData(nullptr);
}

// Passing id_ on puts the copy under the same key, so both clips use the same pool and end
// together when one is disposed with true.
rt::Ref<BmpMC> BmpMC::copy(bool play) const {
    return copyWith(frames_, play, id_, labels_);
}

// The null label map makes setupFrameLabels() build one from the new records instead of sharing
// this clip's map.
rt::Ref<BmpMC> BmpMC::clone(bool play) const {
    Frames frames;
    for (const auto& frame : frames_)
        frames.push_back(frame->clone());
    return copyWith(std::move(frames), play, id_, nullptr);
}

// Without an id the constructor generates a key. The new clip is then outside the group that
// disposeAllAs() ends, as it must be with pictures of its own.
rt::Ref<BmpMC> BmpMC::duplicate(bool play) const {
    Frames frames;
    for (const auto& frame : frames_)
        frames.push_back(frame->duplicate());
    return copyWith(std::move(frames), play, std::nullopt, nullptr);
}

rt::Ref<BmpMC> BmpMC::copyWith(Frames frames, bool play, std::optional<std::string> id, Labels labels) const {
    // Built empty, so that making the copy enters no frame and sounds nothing.
    auto clip = rt::make<BmpMC>(Frames{}, false, std::move(id));
    // The fields are set directly because replaceFrames() would enter frame 1 and play its sound
    // tag.
    clip->frames_ = std::move(frames);
    clip->totals_ = static_cast<int>(clip->frames_.size());
    if (!clip->frames_.empty()) {
        clip->index_ = 1;
        clip->current_ = clip->frames_.front();
        clip->playing_ = play;
    }
    // The frames must be in place first: addFrameAction() checks the number against totals_ and
    // would refuse all of them while it is 0.
    clip->bindControlsOf(*this);
    clip->setupFrameLabels(std::move(labels));
    clip->setSlow(slow_);
    return clip;
}

// A control handler is tied to the clip it was made for. So it is recognised on the source and
// made anew for this clip; taken over as it is, the copy's script would steer the source. Actions
// that are not one of the controls are left out.
void BmpMC::bindControlsOf(const BmpMC& source) {
    for (const auto& [frame, list] : source.actions_)
        for (const FrameAction& action : list)
            if (auto which = source.controlOf(action.fun))
                addFrameAction(control(*which), frame, action.params, false);
}

void BmpMC::setMouseEnabled(bool enabled) {
    mouseWish_ = enabled;
    if (!enabled)
        Sprite::setMouseEnabled(false);
}

void BmpMC::returnToPlayer() {
    if (BmpPlayer* player = player_.get(); player && !player->disposed())
        player->returnMC(rt::Ref<BmpMC>(this));
}

void BmpMC::dispose(bool all) {
    if (disposedClip_)
        return;
    // The player's lists may hold the last references, and they let go of the clip below.
    rt::Ref<BmpMC> self(this);
    if (all) {
        playing_ = false;
        std::set<rt::BitmapData*> freed;
        for (const auto& frame : frames_) {
            // Several frames may share one picture, which must be freed once. Of three frames on
            // one bitmap, the first insert succeeds and its dispose frees the picture; the other
            // two just let go of it.
            bool shared = frame->bitmapData() && !freed.insert(frame->bitmapData().get()).second;
            frame->dispose(!shared);
        }
        frames_.clear();
        current_ = nullptr;
        // The other clips of this key share the records just emptied, so the player ends them too.
        // This clip is normally among them and comes back here through dispose(false);
        // disposedClip_ is still unset so that this nested call does its work.
        if (BmpPlayer* player = player_.get(); player && !player->disposed())
            player->disposeAllAs(*this);
    }
    // The nested call has already done the rest if the player had this clip on its list; it must
    // not run twice.
    if (disposedClip_)
        return;
    if (BmpPlayer* player = player_.get())
        player->removeMC(*this);
    playing_ = false;
    labels_.reset();
    actions_.clear();
    frames_.clear();
    current_ = nullptr;
    // The waiting actions of a pass under way still run; only its one-shots stay bound.
    disposedClip_ = true;
    if (holder_) {
        holder_->setBitmapData(nullptr);
        DisplayObjectContainer::removeChild(*holder_);
    }
    Sprite::dispose();
}

void BmpMC::addChild(const rt::Ref<rt::DisplayObject>&) {
    throw Error("BmpMC.addChild,该函数已经禁用");
}

void BmpMC::addChildAt(const rt::Ref<rt::DisplayObject>&, int) {
    throw Error("BmpMC.addChildAt,该函数已经禁用");
}

void BmpMC::removeChild(rt::DisplayObject&) {
    throw Error("BmpMC.removeChild,该函数已经禁用");
}

void BmpMC::removeChildAt(int) {
    throw Error("BmpMC.removeChildAt,该函数已经禁用");
}

// With slow_ at 2 and slowCount_ at 0, a tick advances and sets the count to 2, the next two ticks
// count down, and the fourth advances again: the frame is held for three ticks.
void BmpMC::doPlay() {
    if (disposedClip_ || !playing_)
        return;
    if (slowCount_ > 0) {
        --slowCount_;
        return;
    }
    slowCount_ = slow_;
    // A jump has moved the clip without advancing the picture. This tick shows the frame it stands
    // on; going one further here would pass over the target unseen.
    if (skippedFrames_) {
        skippedFrames_ = false;
        _display();
        return;
    }
    if (totals_ == 0 || frames_.empty())
        return;
    int next = index_ >= totals_ ? 1 : index_ + 1;
    // The frame is shown before it is entered, so its picture is up before its actions run.
    // Nothing follows enterFrame(), because an action may have jumped away or disposed the clip.
    index_ = next;
    current_ = record(next);
    _display();
    enterFrame(next);
}

void BmpMC::buildFromMC(VectorClip& source, bool play, bool disposeOld) {
    auto labels = std::make_shared<std::map<std::string, int>>();
    setName(source.name());
    int count = source.totalFrames();
    Frames frames;
    rt::Ref<rt::BitmapData> previous;
    for (int f = 1; f <= count; ++f) {
        source.gotoAndStop(f);
        rt::Rectangle bounds = source.bounds();
        int width = rt::toInt(bounds.width);
        int height = rt::toInt(bounds.height);
        rt::Ref<rt::BitmapData> bitmap;
        // A frame without area gets no picture but still gets a record, which keeps the numbers in
        // step with the source.
        if (width > 0 && height > 0) {
            bitmap = rt::make<rt::BitmapData>(width, height, true, 0);
            rt::Matrix matrix;
            // The drawing is moved so that the corner of its bounds falls on the bitmap's (0, 0),
            // and the frame's offset undoes this: bounds that start at x = -12 are drawn 12 to the
            // right, and the frame keeps x = -12.
            matrix.translate(-bounds.x, -bounds.y);
            source.draw(*bitmap, matrix, true);
        }
        std::optional<std::string> label = source.labelOn(f);
        if (label && !label->empty())
            labels->try_emplace(*label, f);
        // Equal neighbours share one bitmap. The comparison reaches back one frame only: the
        // pictures A, A, B, A end as three bitmaps.
        if (previous && bitmap && previous->equals(*bitmap)) {
            bitmap->dispose();
            bitmap = previous;
        }
        auto frame = rt::make<BmpFrame>(f, bitmap, label);
        frame->x = bounds.x;
        frame->y = bounds.y;
        frames.push_back(frame);
        previous = bitmap;
    }
    // The old frames go after the new ones are all drawn, so an error while drawing leaves them in
    // place.
    _clearFrames(disposeOld);
    // The labels must be in place before replaceFrames(), which enters frame 1 and may run an
    // action that jumps to a label.
    labels_ = std::move(labels);
    replaceFrames(std::move(frames), play);
}

void BmpMC::buildFromBitmap(const rt::BitmapData& sheet, int columns, int total, bool play, bool disposeOld,
                            int x, int y, const std::map<int, std::string>& labels) {
    if (columns < 1 || total < 1)
        throw ArgumentError("BmpMC.buildFromBitmap: a sheet needs at least one column and one frame");
    // Rounds up: 10 frames in 4 columns give (10 + 3) / 4 = 3 rows, the last one partly filled.
    int rows = (total + columns - 1) / columns;
    double cellWidth = static_cast<double>(sheet.width()) / columns;
    double cellHeight = static_cast<double>(sheet.height()) / rows;
    int width = rt::toInt(cellWidth);
    int height = rt::toInt(cellHeight);
    if (width < 1 || height < 1)
        throw ArgumentError(
            fmt::format("BmpMC.buildFromBitmap: cells of {} x {} pixels are empty", cellWidth, cellHeight));
    auto newLabels = std::make_shared<std::map<std::string, int>>();
    Frames frames;
    for (int k = 0; k < total; ++k) {
        auto bitmap = rt::make<rt::BitmapData>(width, height, true, 0);
        // Cells start at multiples of the unrounded size, so the lost fractions do not add up. A
        // sheet 101 wide with 3 columns has cells of 33.67, which start at 0, 33 and 67.
        rt::Rectangle cell{std::floor((k % columns) * cellWidth), std::floor((k / columns) * cellHeight),
                           static_cast<double>(width), static_cast<double>(height)};
        bitmap->copyPixels(sheet, cell, rt::Point{0, 0});
        std::optional<std::string> label;
        // k counts from 0, the caller's labels from 1. When two frames carry the same text,
        // newLabels keeps the lower number.
        if (auto found = labels.find(k + 1); found != labels.end()) {
            label = found->second;
            newLabels->try_emplace(found->second, k + 1);
        }
        auto frame = rt::make<BmpFrame>(k + 1, bitmap, label);
        frame->x = x;
        frame->y = y;
        frames.push_back(frame);
    }
    _clearFrames(disposeOld);
    labels_ = std::move(newLabels);
    replaceFrames(std::move(frames), play);
}

void BmpMC::buildFromHVQ(std::span<const std::uint8_t> bytes, bool play, bool disposeOld) {
    // Read whole before anything is replaced: a short or lying stream leaves the clip as it was.
    std::vector<HvqSequence::Frame> read = HvqSequence::read(bytes);
    Frames frames;
    for (std::size_t i = 0; i < read.size(); ++i) {
        auto frame = rt::make<BmpFrame>(static_cast<int>(i) + 1, read[i].bitmap);
        frame->x = read[i].x;
        frame->y = read[i].y;
        frames.push_back(frame);
    }
    _clearFrames(disposeOld);
    replaceFrames(std::move(frames), play);
}

void BmpMC::_display() {
    if (!holder_)
        return;
    if (visible() && stage() && current_) {
        if (holder_->bitmapDataRef() != current_->bitmapData())
            holder_->setBitmapData(current_->bitmapData());
        // The position is set even if the picture stays, since frames that share a picture may
        // differ in offset.
        holder_->setX(current_->x);
        holder_->setY(current_->y);
    } else if (holder_->bitmapData()) {
        holder_->setBitmapData(nullptr);
    }
}

// Leaves index_ and totals_ at their old values; replaceFrames() must follow to bring them in line
// with the new list. Bound actions stay, as they belong to frame numbers and not to records.
void BmpMC::_clearFrames(bool disposeOld) {
    playing_ = false;
    if (disposeOld) {
        std::set<rt::BitmapData*> freed;
        for (const auto& frame : frames_) {
            // As in dispose(), a shared picture is freed with its first frame and just let go by
            // the others.
            bool shared = frame->bitmapData() && !freed.insert(frame->bitmapData().get()).second;
            frame->dispose(!shared);
        }
    }
    frames_.clear();
    current_ = nullptr;
}

void BmpMC::enterFrame(int n) {
    JumpDepth depth(jumpDepth_);
    // Set before the sound hook and the actions run, so both find the clip standing on the new
    // frame.
    index_ = n;
    if (BmpFrame* frame = record(n); frame && !ignoreSound && frame->soundTag)
        if (BmpPlayer* player = player_.get(); player && !player->disposed())
            player->playMCSoundTag(*this, *frame->soundTag);
    // Holds back whatever is bound to the frame, including actions from addFrameAction(); the
    // sound tag has its own switch.
    if (ignoreScripts)
        return;
    if (auto list = actions_.find(n); list != actions_.end() && !list->second.empty())
        runPass(n);
}

void BmpMC::runPass(int n) {
    rt::Ref<BmpMC> self(this);
    const auto& list = actions_[n];
    // The actions run from copies, because any of them may change the bindings. calling_ belongs
    // to the clip and not to this call. Say frame 1 has A and B, and A jumps to frame 5, which has
    // C: the nested pass refills calling_ with C and empties it, so the loop here finds nothing
    // left and B does not run. If frame 5 has no actions, calling_ stays as it was and B runs
    // after the jump.
    calling_.assign(list.begin(), list.end());
    std::vector<Handler> oneShots;
    try {
        while (!calling_.empty()) {
            // Moved out and popped before it runs: the action may clear or refill calling_, and
            // its handler and arguments must outlast that.
            FrameAction action = std::move(calling_.front());
            calling_.pop_front();
            if (action.disposable)
                oneShots.push_back(action.fun);
            action.run();
        }
    } catch (...) {
        // The pass ends here; nothing of it may run as part of a pass entered later.
        calling_.clear();
        throw;
    }
    if (disposedClip_)
        return;
    // n is the frame this pass was started for; index_ may have moved on through a jump.
    for (const Handler& fun : oneShots)
        removeFrameAction(fun, n);
}

// The strict counterpart of frameOf(): what does not resolve throws here and gives 0 there.
int BmpMC::resolveTarget(const rt::Value& target) const {
    if (target.isNumber()) {
        std::optional<int> n = wholeNumber(target);
        if (!n)
            throw ArgumentError("target参数类型不正确，只能是int或者String");
        if (*n < 1 || *n > totals_)
            throw ArgumentError("帧索引超出范围！");
        return *n;
    }
    if (const std::string* label = target.asString()) {
        int n = getFrameLabelIndex(*label);
        if (n == 0)
            throw ArgumentError("提供的帧标签 " + *label + " 不存在！");
        return n;
    }
    throw ArgumentError("target参数类型不正确，只能是int或者String");
}

int BmpMC::frameOf(const rt::Value& frame) const {
    if (const std::string* label = frame.asString())
        return getFrameLabelIndex(*label);
    std::optional<int> n = wholeNumber(frame);
    return n && *n >= 1 && *n <= totals_ ? *n : 0;
}

void BmpMC::gotoFrame(const rt::Value& target) {
    if (disposedClip_)
        return;
    // Resolved before the Settle object exists, so a bad target throws with the clip unchanged.
    int n = resolveTarget(target);
    // Whatever the target's actions do, even when one throws, the clip ends up showing the frame
    // it stands on at the next due tick.
    struct Settle {
        BmpMC& clip;
        ~Settle() {
            if (clip.disposedClip_)
                return;
            clip.skippedFrames_ = true;
            // Reads index_ at the end of the jump and not the target, because an action on the
            // target may have jumped further.
            clip.current_ = clip.record(clip.index_);
        }
    } settle{*this};
    enterFrame(n);
}

// Tests against the list itself, since totals_ keeps the old count while the frames are cleared
// and not yet replaced.
BmpFrame* BmpMC::record(int n) const {
    if (n < 1 || n > static_cast<int>(frames_.size()))
        return nullptr;
    return frames_[static_cast<std::size_t>(n - 1)].get();
}

void BmpMC::replaceFrames(Frames frames, bool play) {
    frames_ = std::move(frames);
    // Must be set before frame 1 is entered: an action there may jump, and targets are checked
    // against totals_.
    totals_ = static_cast<int>(frames_.size());
    if (frames_.empty()) {
        index_ = 0;
        return;
    }
    enterFrame(1);
    current_ = record(1);
    // Switches playing on but not off: with play false, a play() called by an action on frame 1
    // stays in force.
    if (play)
        playing_ = true;
}

void BmpMC::onAddedToStage() {
    if (disposedClip_)
        return;
    if (BmpPlayer* player = player_.get(); player && !player->disposed())
        player->addToPlayList(rt::Ref<BmpMC>(this));
}

void BmpMC::onRemovedFromStage() {
    if (BmpPlayer* player = player_.get(); player && !player->disposed())
        player->removeFromPlayList(*this);
    // With autoReturn_ set, leaving the stage also hands the clip back, which pools it or, if the
    // pool for its key is full, disposes it.
    if (autoReturn_ && !disposedClip_)
        returnToPlayer();
}

Handler BmpMC::control(Control which) const {
    // The cast lets the const controlOf() build handlers for comparison; they must be made for
    // this very object to match the bound ones.
    auto* self = const_cast<BmpMC*>(this);
    switch (which) {
    case Control::Stop: return Handler::of(self, &BmpMC::scriptStop);
    case Control::Play: return Handler::of(self, &BmpMC::scriptPlay);
    case Control::GotoAndPlay: return Handler::of(self, &BmpMC::scriptGotoAndPlay);
    case Control::GotoAndStop: return Handler::of(self, &BmpMC::scriptGotoAndStop);
    case Control::ResetSlow: return Handler::of(self, &BmpMC::scriptResetSlow);
    }
    return {};
}

std::optional<BmpMC::Control> BmpMC::controlOf(const Handler& fun) const {
    for (Control which :
         {Control::Stop, Control::Play, Control::GotoAndPlay, Control::GotoAndStop, Control::ResetSlow})
        if (fun == control(which))
            return which;
    return std::nullopt;
}

std::optional<BmpMC::Control> BmpMC::controlNamed(const std::string& word) {
    static const std::map<std::string, Control, std::less<>> words{{"stop", Control::Stop},
                                                                   {"play", Control::Play},
                                                                   {"gotoAndPlay", Control::GotoAndPlay},
                                                                   {"gotoAndStop", Control::GotoAndStop},
                                                                   {"resetSlow", Control::ResetSlow}};
    auto found = words.find(word);
    return found == words.end() ? std::nullopt : std::optional<Control>(found->second);
}

bool BmpMC::bindScript(int frame, const std::string& word, const rt::Value& argument) {
    std::optional<Control> which = controlNamed(word);
    if (!which)
        return false;
    std::optional<Arguments> params;
    // The other four controls are given the argument even if it is empty; scriptPlay() ignores it.
    if (*which != Control::Stop)
        params = Arguments{argument};
    return addFrameAction(control(*which), frame, std::move(params), false);
}

namespace {
// The static value gives the reference something to point to when there are no arguments. As a
// jump target it is neither number nor label, so resolveTarget() rejects it.
const rt::Value& first(const Arguments& args) {
    static const rt::Value none;
    return args.empty() ? none : args.front();
}
} // namespace

// The five script methods give the public controls the one signature that a Handler for a frame
// action calls.
void BmpMC::scriptStop(const Arguments&) {
    stop();
}

void BmpMC::scriptPlay(const Arguments&) {
    play();
}

void BmpMC::scriptGotoAndPlay(const Arguments& args) {
    gotoAndPlay(first(args));
}

void BmpMC::scriptGotoAndStop(const Arguments& args) {
    gotoAndStop(first(args));
}

void BmpMC::scriptResetSlow(const Arguments& args) {
    resetSlow(first(args));
}

} // namespace orvane
