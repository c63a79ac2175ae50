#pragma once
// The layout element that shows one animation clip. Its descriptor names the animation; the
// holder borrows a clip of it from the animation player, or waits with every other holder of the
// same animation for one load of its file. Frame requests made before the clip exists are kept
// and applied when it arrives; off the stage the holder gives its clip up and remembers where it
// stood, and back on the stage it gets a new one. Every arrival of a clip is announced.
//
// Whoever sets an end callback waits for it: a holder whose file fails to load, or that leaves
// the stage with a callback set, runs it once so that nobody waits for ever.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "orvane/framework/Handler.h"
#include "orvane/framework/kui/IKUIDisplayObject.h"
#include "orvane/framework/kui/vo/child/ChildVOs.h"
#include "runtime/core/Value.h"
#include "runtime/display/Sprite.h"

namespace rt {
class Event;
}

namespace orvane {

class BmpMC;

class KUIBmpMC : public rt::Sprite, public IKUIDisplayObject {
public:
    static constexpr const char* KUIBMPC_CREATED = "onKuibmpcCreated";
    /// Where the animation files of the layouts lie, and the ending of their names.
    static constexpr const char* ANIMATION_FOLDER = "assets/ui/mcs/";
    static constexpr const char* ANIMATION_EXTENSION = ".bin";

    explicit KUIBmpMC(rt::Ref<KUIBmpMCChildVO> descriptor);
    ~KUIBmpMC() override;

    /// Whether a clip is attached.
    bool isCreated() const { return static_cast<bool>(mc_); }
    const rt::Ref<BmpMC>& mc() const { return mc_; }
    const rt::Ref<KUIBmpMCChildVO>& descriptor() const { return descriptor_; }

    /// A frame number from 1 or a label; kept until the clip arrives when there is none yet
    /// (the last request wins).
    void gotoAndPlay(const rt::Value& frame);
    /// As gotoAndPlay, and the frame is shown at once, seen or not.
    void gotoAndStop(const rt::Value& frame);
    /// Runs each time the clip enters its last frame; an empty function removes it. Leaving the
    /// stage runs it once and forgets it; after a failed load it runs once at once.
    void setOnClipEnd(std::function<void()> fn);

    void dispose() override;

    /// The address of an animation's file.
    static std::string urlOf(const std::string& animationId);
    /// How many holders wait for a clip of the animation.
    static int waitingFor(const std::string& animationId);
    /// Forgets every waiting holder and every load under way; a game reset calls it.
    static void clearWaitingTable();

protected:
    void created() override;

private:
    /// The holders waiting for one animation, in the order they joined, and the ticket of the
    /// request made for them: a completion that brings another ticket came before a reset.
    struct Waiting {
        std::vector<rt::Weak<KUIBmpMC>> holders;
        std::uint64_t ticket = 0;
    };
    enum class State { Play = 0, Stop = 1 };

    static std::map<std::string, Waiting>& waitingTable();
    static void deliver(const std::string& animationId, std::uint64_t ticket, const rt::Ref<BmpMC>& model);
    static void failed(const std::string& animationId, std::uint64_t ticket);

    void getClip();
    void attach(const rt::Ref<BmpMC>& clip);
    void leaveWaitingTable();
    void bindEndAction();
    void unbindEndAction();
    void onClipEnd(const Arguments& arguments);
    /// Ends the pass that a caller waits for without a last frame: forgets the callback, then
    /// runs it.
    void endWithoutClip();
    void onAddedToStage(rt::Event& event);
    void onRemovedFromStage(rt::Event& event);

    std::function<void()> onEnd_;
    rt::Ref<BmpMC> mc_;
    rt::Ref<KUIBmpMCChildVO> descriptor_;
    std::optional<rt::Value> frame_;
    State state_ = State::Play;
    bool waiting_ = false;
    /// The last load asked for this holder failed, and none is asked since.
    bool loadFailed_ = false;
    /// Inside the end callback, which may take the holder off the stage.
    bool ending_ = false;
    std::string animationId_;
};

} // namespace orvane
