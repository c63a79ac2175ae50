#pragma once
// The game's window base: a framework window whose body is built from a named layout, one step a
// frame, that stands on the pop-up layer, centres itself on the screen at once (no tween) and,
// when modal, covers the screen with a dark picture. While it stands it follows the screen when
// the game fits itself to a new window size: it keeps its place against the screen's centre and
// its cover covers the new screen.

#include <optional>
#include <string>

#include "game/common/windows/ScreenCover.h"
#include "orvane/framework/SpriteWindow.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Rectangle.h"
#include "runtime/display/Sprite.h"

namespace game {

class IOSWindow : public orvane::SpriteWindow {
    RT_CLASS(IOSWindow, orvane::SpriteWindow, "game.common.windows")

public:
    /// The back button's place, from the screen's top-left corner.
    static constexpr int BN_BACK_TOP_SPACE = 11;
    static constexpr int BN_BACK_LEFT_SPACE = 21;
    static constexpr int MODAL_SIDE = 100;
    /// Black at alpha 190 of 255.
    static constexpr std::uint32_t MODAL_COLOUR = 0xBE000000;

    /// The cover of every modal window (and of the message boxes): 100 by 100 of MODAL_COLOUR.
    static const rt::Ref<rt::BitmapData>& MODAL_BMPD();
    /// A sprite of that name filled with the modal cover over the whole screen around its origin:
    /// the cover of a pane that stands at the screen's centre, put at the bottom of its body. It
    /// follows a new screen size, and moves its pane to the new centre when told to keep it there.
    static rt::Ref<rt::Sprite> makeModalCover(const std::string& name = {},
                                              ScreenCover::Pane pane = ScreenCover::Pane::MovesWithItsWindow);
    /// Draws a cover's fill anew for the screen's present size.
    static void drawModalCover(rt::Sprite& cover);

    explicit IOSWindow(bool modal = false);

    /// Names the layout of the body; modules call it before the first show.
    void registerKUI(const std::string& layoutName);
    const std::string& layoutName() const { return layoutName_; }

    /// When set, a click on the window outside it (in body coordinates) hides the window.
    std::optional<rt::Rectangle> autoHideClickOutArea;

    /// The body of the named layout; any other name as the framework finds it.
    rt::Ref<rt::DisplayObject> getAssetByClassName(const std::string& className) override;
    void hide() override;

    /// The window stands as ScreenCentrePlacement puts it, and is put so again on a new screen.
    void keepScreenCentrePlacement(rt::DisplayObject* backButton);

protected:
    /// Always in steps, one a frame.
    bool buildsInSteps() const override { return true; }
    void startInitView(bool steps) override;
    /// On top of the pop-up layer; the window does not follow the stage's resize.
    void addToDisplay() override;
    /// At once, onto the halves of the screen size of Platform.
    void toCenter() override;
    void clearTweenToCenter() override {}
    void drawModalBg(std::uint32_t colour = 0, double alpha = DEFAULT_MODAL_ALPHA) override;
    void onClick(rt::MouseEvent& event) override;
    /// Runs while the window stands, once the game has fitted itself to a new window size: a
    /// window put by ScreenCentrePlacement is put so again, a centred one is centred, a body
    /// that stood on the old screen's centre moves to the new one's, and the cover is drawn
    /// again. A window placed otherwise places itself here.
    virtual void fitToScreen();

    /// The cover of a modal window; none draws the framework's plain one.
    rt::Ref<rt::BitmapData> modalPicture_;

private:
    void onScreenFitted(rt::Event& event);
    /// A body on the old screen's centre moves to the new one's.
    void followScreenCentre();

    std::string layoutName_;
    /// The screen centre that the body was last placed against.
    rt::Point placedCentre_;
    bool screenCentrePlaced_ = false;
    rt::Weak<rt::DisplayObject> backButton_;
};

} // namespace game
