#pragma once
// The strengthening window: the bag's pieces of quality 3 and above, worn ones first; for the
// chosen piece the cost of its next step (coins and up to three materials with the counts held),
// its name and properties now and after the step, and the button that asks the server for the
// step. A piece that has reached the role's level, or one whose slot has no further step, cannot
// be chosen: the window says so and shows nothing for it, so that the button never spends on a
// piece that the panel does not show.

#include <array>
#include <string>

#include "game/common/windows/GWindow.h"
#include "game/service/vo/ItemVOs.h"
#include "orvane/framework/Handler.h"
#include "orvane/framework/assistant/components/ScrollPageList.h"
#include "runtime/text/TextField.h"

namespace orvane {
class CompEvent;
class KUIGuideTip;
} // namespace orvane

namespace game {

class BagModel;
class BlingTipEffect;
class CEquipmentStrengthenRuleDBModel;
class CEquipmentStrengthenRuleVo;
class ExpendListItem;
class MainModel;
class RookieGuideModel;
class SimpleIconListItem;

class StrengthenWindow : public GWindow {
    RT_CLASS(StrengthenWindow, GWindow, "game.modules.strengthen.views")

public:
    static constexpr const char* LAYOUT = "KUI_StrengthenWindowUI";
    /// The list: one column of three rows a page.
    static constexpr int LIST_ROWS = 3;
    static constexpr int LIST_ROW_SPACE = 108;
    static constexpr int LIST_PAGE_HEIGHT = 324;
    static constexpr int LIST_ITEMS_PER_FRAME = 8;
    /// A rule's key: the slot times this, plus the strengthen level.
    static constexpr int RULE_KEY_SLOT = 100;
    static constexpr int MATERIAL_SLOTS = 3;

    // Language ids.
    static constexpr int LANG_NOTHING_CHOSEN = 890655;
    static constexpr int LANG_STRENGTHENED = 890832;
    static constexpr int LANG_AT_ROLE_LEVEL = 890953;
    static constexpr int LANG_IMPORTANT = 890023;
    /// The piece's slot has no step beyond its present level.
    static constexpr int LANG_AT_TOP_LEVEL = 890996;

    // Guide steps.
    static constexpr const char* GUIDE_SELECT_ITEM = "selecteItem";
    static constexpr const char* GUIDE_CLICK_START = "clickStart";

    StrengthenWindow();

    rt::Ref<rt::DisplayObject> bg;
    rt::Ref<orvane::ScrollPageList> listEq;
    rt::Ref<rt::DisplayObject> bnQuitWindow;
    rt::Ref<rt::DisplayObject> bnStrengthen;
    /// The note over an empty list.
    rt::Ref<rt::DisplayObject> txtNoPiece;
    rt::Ref<ExpendListItem> mcItem0;
    rt::Ref<ExpendListItem> mcItem1;
    rt::Ref<ExpendListItem> mcItem2;
    rt::Ref<SimpleIconListItem> mcIcon;
    rt::Ref<rt::TextField> txtHasName;
    rt::Ref<rt::TextField> txtNextName;
    rt::Ref<rt::TextField> txtHasProperty1;
    rt::Ref<rt::TextField> txtHasProperty2;
    rt::Ref<rt::TextField> txtHasProperty3;
    rt::Ref<rt::TextField> txtNextProperty1;
    rt::Ref<rt::TextField> txtNextProperty2;
    rt::Ref<rt::TextField> txtNextProperty3;
    rt::Ref<rt::DisplayObject> mcHasJpsx;
    rt::Ref<rt::DisplayObject> mcNextJpsx;
    rt::Ref<rt::DisplayObject> mcHasCjsx;
    rt::Ref<rt::DisplayObject> mcNextCjsx;
    rt::Ref<rt::DisplayObject> mcUp1;
    rt::Ref<rt::DisplayObject> mcUp2;
    rt::Ref<rt::TextField> txtGold;
    rt::Ref<BlingTipEffect> mcStrengthenEffect;
    rt::Ref<orvane::KUIGuideTip> guideSelecteItem;
    rt::Ref<orvane::KUIGuideTip> guideClickStart;

    rt::Weak<CEquipmentStrengthenRuleDBModel> eqStRuleDB;
    rt::Weak<BagModel> bagModel;
    rt::Weak<MainModel> mainModel;
    rt::Weak<RookieGuideModel> rookieModel;

    /// The answer of a step: the new record of the chosen piece.
    void strengthenBack(const rt::Ref<EquipmentVO>& piece);

    /// The chosen piece, or null.
    const rt::Ref<EquipmentVO>& chosenPiece() const { return _eqVO; }

    /// The markup of a piece's name at a strengthen level: in its quality's colour, the quality
    /// word, the name as plain characters, "+" and the level.
    static std::string nameMarkup(int quality, const std::string& name, int level);

    /// Clears the panel and empties the list before the window goes.
    void hide() override;
    void dispose() override;

    static void declare(rt::Describer<StrengthenWindow>& d);

protected:
    void initView() override;
    void onShow() override;
    void onClick(rt::MouseEvent& event) override;
    void releaseView() override;

private:
    void layOut();
    void setUpList();
    void onItemSelected(orvane::CompEvent& event);
    void onStrengthenClick();
    void fillList();
    void onItemsComplete(orvane::CompEvent& event);
    void pointGuideAtFirstRow(const orvane::Arguments& arguments);
    void submitGuide();
    bool guideCompleted() const;

    /// Chooses the piece and draws it, or, when it cannot go a step further, says why and drops
    /// the choice.
    void choose(const rt::Ref<EquipmentVO>& piece);
    void dropChoice();
    /// The alert of a refused piece; the argument is the text's language id.
    void alertRefusal(const orvane::Arguments& arguments);
    /// The list's row of the piece shows its new record.
    void showInItsRow(const rt::Ref<EquipmentVO>& piece);
    /// The reason the piece cannot be strengthened now (a language id), or 0.
    int refusalOf(const EquipmentVO& piece) const;
    rt::Ref<CEquipmentStrengthenRuleVo> ruleOf(const EquipmentVO& piece) const;
    void clearPanel();
    void drawPanel(const EquipmentVO& piece, const CEquipmentStrengthenRuleVo& rule);
    void drawMaterials(const CEquipmentStrengthenRuleVo& rule);
    void drawNames(const EquipmentVO& piece);
    void drawBaseProperties(const EquipmentVO& piece);
    void drawAdvancedProperties(const EquipmentVO& piece);
    void drawSuperProperty(const EquipmentVO& piece);
    std::array<ExpendListItem*, MATERIAL_SLOTS> materialSlots() const;

    bool laidOut_ = false;
    rt::Ref<EquipmentVO> _eqVO;
};

} // namespace game
