/*
 * Shows one labelled frame of a borrowed sheet clip, or a fallback picture. created() asks the
 * player for the clip; onLoaded() keeps it in mc_, or hands it to onLabelMissing(), and onFailed()
 * covers a failed load. Every clip taken must go back through returnToPlayer(), which dispose()
 * does for the ones still held.
 */
#include "game/common/components/BmpMCIcon.h"

#include <exception>
#include <map>

#include "orvane/framework/animotion/BmpPlayer.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "runtime/core/Log.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"

namespace game {
namespace {

// Held weakly: the picture belongs to the library it came from and to the icons that show it, so
// that it goes with the game and a later game finds the picture of its own library.
std::map<std::string, rt::Weak<rt::BitmapData>>& sharedPictures() {
    static std::map<std::string, rt::Weak<rt::BitmapData>> pictures;
    return pictures;
}

// The two fallback pictures, looked up once and shared by every icon that shows one.
rt::Ref<rt::BitmapData> sharedPicture(const char* name) {
    // A new name gets an empty weak entry here, and a picture that has since been freed fails
    // lock() too, so both are looked up again below.
    rt::Weak<rt::BitmapData>& shared = sharedPictures()[name];
    if (rt::Ref<rt::BitmapData> picture = shared.lock())
        return picture;
    rt::Ref<rt::BitmapData> picture;
    try {
        picture = orvane::AssetUtil::Instance().getBitmapDataBy(name);
    } catch (const std::exception& e) {
        rt::log("图标占位图不存在:", name, e.what());
    }
    // After a failed lookup this stores an empty reference, so the next icon tries again.
    shared = picture;
    return picture;
}

} // namespace

std::string BmpMCIcon::sheetUrl(const std::string& sheet) {
    return std::string(ICON_FOLDER) + sheet + orvane::KUIBmpMC::ANIMATION_EXTENSION;
}

BmpMCIcon::BmpMCIcon(std::string url, std::string label) : url_(std::move(url)), label_(std::move(label)) {
    setMouseChildren(false);
}

BmpMCIcon::~BmpMCIcon() = default;

// Loading starts here and not in the constructor, where a virtual call could not yet reach a
// subclass's onLabelMissing().
void BmpMCIcon::created() {
    Sprite::created();
    addEventListener(rt::Event::REMOVED_FROM_STAGE, rt::listener(this, &BmpMCIcon::onRemovedFromStage));
    orvane::BmpPlayer::Instance().createMCByUrl(
        url_, orvane::BmpPlayer::ClipCallback::of(this, &BmpMCIcon::onLoaded),
        orvane::BmpPlayer::FailCallback::of(this, &BmpMCIcon::onFailed), false, true);
}

// A clip that arrives after disposal has no owner left and goes straight back to the player.
void BmpMCIcon::onLoaded(const rt::Ref<orvane::BmpMC>& clip) {
    if (disposed()) {
        clip->returnToPlayer();
        return;
    }
    if (!clip->hasFrameLabel(label_)) {
        onLabelMissing(clip);
        return;
    }
    showFrame(*clip, rt::Value(label_));
    addChild(clip);
    mc_ = clip;
}

// An override takes over the clip: it must return it or keep it in fallbackClip_. mc_ stays empty,
// so setLabel() answers false from then on.
void BmpMCIcon::onLabelMissing(const rt::Ref<orvane::BmpMC>& clip) {
    clip->returnToPlayer();
    showPicture(NO_FRAME_PICTURE);
}

void BmpMCIcon::onFailed() {
    if (!disposed())
        showPicture(NO_ASSET_PICTURE);
}

void BmpMCIcon::showPicture(const char* name) {
    if (rt::Ref<rt::BitmapData> picture = sharedPicture(name))
        addChild(rt::make<rt::Bitmap>(picture));
}

void BmpMCIcon::showFrame(orvane::BmpMC& clip, const rt::Value& frame) {
    clip.gotoAndStop(frame);
    clip.forceRender();
    clip.setScaleX(1);
    clip.setScaleY(1);
}

// label_ changes only on success, so a call during loading does not alter the label that
// onLoaded() will use.
bool BmpMCIcon::setLabel(const std::string& label) {
    if (!mc_ || !mc_->hasFrameLabel(label))
        return false;
    label_ = label;
    showFrame(*mc_, rt::Value(label));
    return true;
}

void BmpMCIcon::onRemovedFromStage(rt::Event& event) {
    if (event.target() == this && autoDispose)
        dispose();
}

void BmpMCIcon::dispose() {
    if (disposed())
        return;
    // Holds the icon alive until the end, in case leaving its owners drops the last other
    // reference.
    rt::Ref<BmpMCIcon> keep(this);
    removeEventListener(rt::Event::REMOVED_FROM_STAGE, rt::listener(this, &BmpMCIcon::onRemovedFromStage));
    for (rt::Ref<orvane::BmpMC>* clip : {&mc_, &fallbackClip_}) {
        if (rt::Ref<orvane::BmpMC> taken = std::move(*clip)) {
            // A clip may be held without being a child of this icon, so the parent is checked
            // first.
            if (taken->parent() == this)
                removeChild(*taken);
            taken->returnToPlayer();
        }
    }
    removeChildren();
    Sprite::dispose();
}

} // namespace game
