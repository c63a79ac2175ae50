#pragma once
// An icon taken from an icon sheet: an animation file whose frames are the icons, each under a
// label (the icon text of a static record). The clip is borrowed from the animation player, which
// loads a sheet once for every icon that waits for it; the icon stops it at its label. A sheet
// without the label shows the no-frame picture, one that fails to load the no-asset picture.

#include <string>

#include "orvane/framework/animotion/BmpMC.h"
#include "runtime/display/Sprite.h"

namespace rt {
class BitmapData;
}

namespace game {

class BmpMCIcon : public rt::Sprite {
public:
    static constexpr const char* ICON_FOLDER = "assets/res/icons/";
    static constexpr const char* NO_FRAME_PICTURE = "KUI_IconNoFrameBmpd";
    static constexpr const char* NO_ASSET_PICTURE = "KUI_IconNoAssetBmpd";

    /// The sheet's file (folder, name, the animation files' ending).
    static std::string sheetUrl(const std::string& sheet);

    BmpMCIcon(std::string url, std::string label);
    ~BmpMCIcon() override;

    const std::string& label() const { return label_; }
    /// The clip at the icon's label; none while loading or when a fallback shows.
    const rt::Ref<orvane::BmpMC>& clip() const { return mc_; }
    /// Moves the clip to another label; false without a clip or for a label the sheet lacks.
    bool setLabel(const std::string& label);

    /// Whether the icon disposes itself when it leaves the stage.
    bool autoDispose = true;

    /// Gives the clips back to the player and removes every child.
    void dispose() override;

protected:
    void created() override;
    /// The sheet has no such label: by default the clip goes back and the no-frame picture shows.
    virtual void onLabelMissing(const rt::Ref<orvane::BmpMC>& clip);
    void showPicture(const char* name);
    /// Shows the clip stopped at the frame, at scale 1.
    static void showFrame(orvane::BmpMC& clip, const rt::Value& frame);
    /// A clip shown in place of the label, given back with the icon.
    rt::Ref<orvane::BmpMC> fallbackClip_;

private:
    void onLoaded(const rt::Ref<orvane::BmpMC>& clip);
    void onFailed();
    void onRemovedFromStage(rt::Event& event);

    std::string url_;
    std::string label_;
    rt::Ref<orvane::BmpMC> mc_;
};

} // namespace game
