#pragma once
// One playable bitmap animation: a fixed run of frames shown one at a time through a single
// bitmap holder, with labels, frame actions (callbacks run each time their frame is entered),
// a sound tag per frame and a delay that holds each frame for delay + 1 ticks. Clips come from
// the player (BmpPlayer), which ticks every clip on the stage and pools clips by their key; the
// clips of one key share their frame records and pictures.
//
// Re-entry is expected: an action may jump, stop, rebind or dispose its own clip in the middle
// of the pass that runs it. A jump whose target has actions ends the pass under way; jumps that
// keep leading into each other end with an error.

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "orvane/framework/Handler.h"
#include "orvane/framework/animotion/BmpFrame.h"
#include "orvane/framework/animotion/IPoolObject.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"

namespace orvane {

class VectorClip;
class BmpPlayer;

class BmpMC : public rt::Sprite, public IPoolObject {
public:
    using Frames = std::vector<rt::Ref<BmpFrame>>;
    /// Label to the number of the first frame that carries it; copies share one map.
    using Labels = std::shared_ptr<std::map<std::string, int>>;

    /// Nested jumps beyond this depth are taken for a cycle of frame scripts.
    static constexpr int MAX_NESTED_JUMPS = 64;

    /// Without an id (none or empty) one is generated. Frame 1 is entered at once (its sound tag
    /// plays; no action is bound yet), but nothing is shown until the first due tick.
    explicit BmpMC(Frames frames = {}, bool play = true, std::optional<std::string> id = {},
                   bool ignoreScripts = false);
    ~BmpMC() override;

    int totalFrames() const { return totals_; }
    int currentFrame() const { return index_; }
    bool isPlay() const { return playing_; }
    const std::string& gcId() const override { return id_; }
    /// The clip's own end, as distinct from the end of the object underneath.
    bool isDisposed() const { return disposedClip_; }
    /// The label placed on the current frame itself, not the last one passed.
    std::optional<std::string> currentFrameLabel() const;
    bool hasFrameLabel(const std::string& label) const;
    /// 0 when no frame carries the label.
    int getFrameLabelIndex(const std::string& label) const;
    bool existActionOnFrame(const Handler& fun, const rt::Value& frame) const;
    /// The current frame's edges record, following a link of type 1 to the frame it names.
    rt::Value getEdges() const;

    void play();
    void stop();
    /// The target is a frame number from 1 or a label; anything else is an argument error.
    void gotoAndPlay(const rt::Value& target);
    void gotoAndStop(const rt::Value& target);
    int slow() const { return slow_; }
    /// Sets the current and the default delay.
    void setSlow(int slow);
    /// 0 or more sets the current delay; a negative value restores the default. Text is read
    /// as a whole number.
    void resetSlow(const rt::Value& n);

    bool addFrameAction(const Handler& fun, const rt::Value& frame, std::optional<Arguments> params = {},
                        bool disposable = false);
    void removeFrameAction(const Handler& fun, const rt::Value& frame);

    /// Takes the given map, or builds one from the frames, then shows the current frame unless
    /// the holder shows its picture already.
    void setupFrameLabels(Labels labels = nullptr);
    /// Puts the current frame's picture on the holder, seen or not.
    void forceRender();
    void clearCurrentGraph();

    /// Shares the frame records, labels and key; re-binds the control actions only.
    rt::Ref<BmpMC> copy(bool play = true) const;
    /// New frame records over the same pictures, the same key.
    rt::Ref<BmpMC> clone(bool play = true) const;
    /// Pictures of its own, and a key of its own.
    rt::Ref<BmpMC> duplicate(bool play = true) const;

    bool autoReturn() const { return autoReturn_; }
    void setAutoReturn(bool on) { autoReturn_ = on; }
    bool ignoreScripts = false;
    bool ignoreSound = false;
    /// Switching it off stops hits; switching it back on only records the wish.
    bool mouseEnabled() const { return mouseWish_; }
    void setMouseEnabled(bool enabled);

    void returnToPlayer();
    void dispose(bool all) override;
    void dispose() override { dispose(false); }

    /// The clip manages its one child itself.
    [[noreturn]] void addChild(const rt::Ref<rt::DisplayObject>& child);
    [[noreturn]] void addChildAt(const rt::Ref<rt::DisplayObject>& child, int index);
    [[noreturn]] void removeChild(rt::DisplayObject& child);
    [[noreturn]] void removeChildAt(int index);

    /// One tick of the player.
    void doPlay();

    void buildFromMC(VectorClip& source, bool play = true, bool disposeOld = false);
    /// Cells of a sheet, row by row; labels by frame number from 1.
    void buildFromBitmap(const rt::BitmapData& sheet, int columns, int total, bool play = true,
                         bool disposeOld = false, int x = 0, int y = 0,
                         const std::map<int, std::string>& labels = {});
    /// A packed bitmap sequence; every length is checked before any frame is replaced.
    void buildFromHVQ(std::span<const std::uint8_t> bytes, bool play = true, bool disposeOld = false);

    /// The holder, for tests and pixel checks.
    const rt::Bitmap& holder() const { return *holder_; }
    const Frames& frames() const { return frames_; }

    /// Generated keys: a random number's text followed by this.
    static constexpr const char* GENERATED_ID_SUFFIX = "BMPMC";
    static std::string generateId();

protected:
    void created() override;
    void _display();
    void _clearFrames(bool disposeOld);
    const BmpFrame* currentRecord() const { return current_.get(); }

    rt::Ref<BmpFrame> current_;

private:
    struct FrameAction {
        int frameId = 0;
        Handler fun;
        std::optional<Arguments> params;
        bool disposable = false;
        void run() const { fun(params ? *params : Arguments{}); }
    };
    enum class Control { Stop, Play, GotoAndPlay, GotoAndStop, ResetSlow };

    void enterFrame(int n);
    void runPass(int n);
    int resolveTarget(const rt::Value& target) const;
    /// 0 for a frame out of range or a label that no frame carries.
    int frameOf(const rt::Value& frame) const;
    void gotoFrame(const rt::Value& target);
    BmpFrame* record(int n) const;
    void replaceFrames(Frames frames, bool play);
    void bindControlsOf(const BmpMC& source);
    rt::Ref<BmpMC> copyWith(Frames frames, bool play, std::optional<std::string> id, Labels labels) const;
    void onAddedToStage();
    void onRemovedFromStage();

    Handler control(Control which) const;
    std::optional<Control> controlOf(const Handler& fun) const;
    static std::optional<Control> controlNamed(const std::string& word);
    /// Binds a frame script: one of the five control words, else nothing. Answers whether it bound.
    bool bindScript(int frame, const std::string& word, const rt::Value& argument);
    void scriptStop(const Arguments& args);
    void scriptPlay(const Arguments& args);
    void scriptGotoAndPlay(const Arguments& args);
    void scriptGotoAndStop(const Arguments& args);
    void scriptResetSlow(const Arguments& args);

    int index_ = 0;
    int totals_ = 0;
    Frames frames_;
    bool playing_ = false;
    Labels labels_;
    std::map<int, std::vector<FrameAction>> actions_;
    int slow_ = 0;
    int defaultSlow_ = 0;
    std::string id_;
    bool autoReturn_ = false;
    bool disposedClip_ = false;
    std::deque<FrameAction> calling_;
    int slowCount_ = 0;
    rt::Ref<rt::Bitmap> holder_;
    bool mouseWish_ = true;
    bool skippedFrames_ = false;
    int jumpDepth_ = 0;
    bool startPlaying_ = false;
    rt::Weak<BmpPlayer> player_;

    friend class BmpPlayer;
};

} // namespace orvane
