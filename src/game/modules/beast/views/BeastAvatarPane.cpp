/*
 * Draws either a unit or an egg into one set of fields, so at most one of currentUnit_ and
 * currentEgg_ is set. Showing a record first ends the effects of the one before, then swaps the
 * records, then redraws texts, bar and picture. Unit animations load asynchronously: the path
 * asked for waits in awaitedClip_ until the matching clip arrives, and the clip is scaled in a
 * later call. shownPicture_ is shared by units and eggs and lets a repeated selection skip the
 * reload.
 */
#include "game/modules/beast/views/BeastAvatarPane.h"

#include <algorithm>

#include "game/common/components/GoodsItemIcon.h"
#include "game/common/language/Language.h"
#include "game/modules/beast/views/BeastPaneWindow.h"
#include "game/modules/config/models/tables/CBeastQualityExperienceLevelRule.h"
#include "game/modules/config/models/tables/CEgg.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/modules/main/views/ExpBarView.h"
#include "orvane/framework/animotion/BmpPlayer.h"
#include "orvane/mvc/Declare.h"

namespace game {

namespace {

constexpr int ONE_STAR = 1;
constexpr const char* BEAST_LEVEL_PREFIX = "LV:";
/// Four blanks between the level and the experience.
constexpr const char* EXP_GAP = "    EXP ";
constexpr const char* MAX_GAP = "    MAX";

void setPaneText(const rt::Ref<rt::TextField>& field, std::string_view text) {
    if (field)
        field->setText(text);
}

} // namespace

void BeastAvatarPane::declare(rt::Describer<BeastAvatarPane>& d) {
    d.variable("txtName", &BeastAvatarPane::txtName);
    d.variable("mcQuality", &BeastAvatarPane::mcQuality);
    d.variable("txtIsBattle", &BeastAvatarPane::txtIsBattle);
    d.variable("txtAttP", &BeastAvatarPane::txtAttP);
    d.variable("txtHP", &BeastAvatarPane::txtHP);
    d.variable("txtDefense", &BeastAvatarPane::txtDefense);
    d.variable("txtAgility", &BeastAvatarPane::txtAgility);
    d.variable("txtCrit", &BeastAvatarPane::txtCrit);
    d.variable("mcBar", &BeastAvatarPane::mcBar);
    d.variable("txtExp", &BeastAvatarPane::txtExp);
    d.variable("ldBeast", &BeastAvatarPane::ldBeast);
    d.variable("ldIcon", &BeastAvatarPane::ldIcon);
    d.variable("mcLevelUpEffect", &BeastAvatarPane::mcLevelUpEffect);
    d.variable("mcEvolutionEffect", &BeastAvatarPane::mcEvolutionEffect);
    d.variable("mcHatchEffect", &BeastAvatarPane::mcHatchEffect);
    orvane::inject(d, "unitDB", &BeastAvatarPane::unitDB);
    orvane::inject(d, "eggDB", &BeastAvatarPane::eggDB);
    orvane::inject(d, "expRuleDB", &BeastAvatarPane::expRuleDB);
}

void BeastAvatarPane::_initSkin() {
    BaseComponent::_initSkin();
    // The bar needs mcBar from the skin; without it bar_ stays null, which is why its users test
    // it.
    if (mcBar)
        bar_ = rt::make<ExpBarView>(mcBar, BAR_OFFSET, BAR_WIDTH, BAR_HEIGHT);
    show(nullptr);
}

void BeastAvatarPane::show(const rt::Ref<UnitVO>& beast) {
    // Null leaves the current records, the bar and the picture as they are; clear() is the call
    // that drops them.
    if (!beast) {
        emptyTexts();
        return;
    }
    // Has to run before the records are swapped, because it compares the new id with the ones
    // still held.
    stopEffectsUnlessShowing(beast.get(), nullptr);
    currentEgg_ = nullptr;
    currentUnit_ = beast;
    rt::Ref<CUnitDBModel> units = unitDB.lock();
    // Without a unit record the name is blank and the empty path takes the picture away, while the
    // stats still come from the beast itself.
    rt::Ref<CUnitVo> unit = units ? units->getCUnitVo(beast->cunitId) : nullptr;
    showQuality(beast->quality);
    setPaneText(txtName, unit ? Language::getDisplayText(unit->name_lang_id) : std::string());
    setPaneText(txtIsBattle, beast->inBattle ? Language::getDisplayText(LANG_IN_BATTLE) : std::string());
    showStats(*beast);
    showExp(*beast);
    showUnitPicture(unit ? unit->resource : std::string());
}

void BeastAvatarPane::showEgg(const rt::Ref<BagItemVO>& egg) {
    // A null egg is ignored and the pane keeps what it shows.
    if (!egg)
        return;
    stopEffectsUnlessShowing(nullptr, egg.get());
    currentUnit_ = nullptr;
    currentEgg_ = egg;
    rt::Ref<CEggDBModel> eggs = eggDB.lock();
    rt::Ref<CEggVo> record = eggs ? eggs->getCEggVo(egg->cid) : nullptr;
    setPaneText(txtName, record ? Language::getDisplayText(record->name_lang_id) : std::string());
    showQuality(ONE_STAR);
    for (const rt::Ref<rt::TextField>& field : {txtIsBattle, txtAttP, txtHP, txtDefense, txtAgility, txtCrit})
        setPaneText(field, "");
    // An egg has no experience to show: the bar stands full beside a blank text, whereas clear()
    // sets it to 0.
    if (bar_)
        bar_->setPercent(ExpBarView::WHOLE);
    setPaneText(txtExp, "");
    showEggPicture(record ? record->icon : std::string());
}

void BeastAvatarPane::clear() {
    stopEffectsUnlessShowing(nullptr, nullptr);
    currentUnit_ = nullptr;
    currentEgg_ = nullptr;
    emptyTexts();
    if (bar_)
        bar_->setPercent(0);
    setPaneText(txtExp, "");
    clearPicture();
}

// txtExp is not among these fields; clear() blanks it separately.
void BeastAvatarPane::emptyTexts() {
    showQuality(ONE_STAR);
    for (const rt::Ref<rt::TextField>& field :
         {txtName, txtIsBattle, txtAttP, txtHP, txtDefense, txtAgility, txtCrit})
        setPaneText(field, "");
}

void BeastAvatarPane::showQuality(int quality) {
    if (mcQuality)
        mcQuality->gotoAndStop(quality);
}

void BeastAvatarPane::showStats(const UnitVO& beast) {
    setPaneText(txtAttP, std::to_string(beast.attP));
    setPaneText(txtHP, std::to_string(beast.hp));
    setPaneText(txtDefense, std::to_string(beast.defenseP));
    setPaneText(txtAgility, std::to_string(beast.agility));
    setPaneText(txtCrit, std::to_string(beast.crit));
}

void BeastAvatarPane::showExp(const UnitVO& beast) {
    ExpLine line = expLineOf(beast);
    if (bar_)
        bar_->setPercent(line.percent);
    setPaneText(txtExp, line.text);
}

BeastAvatarPane::ExpLine BeastAvatarPane::expLineOf(const UnitVO& beast) const {
    const std::string level = BEAST_LEVEL_PREFIX + std::to_string(beast.level);
    // The cap is tested first, so a capped beast needs no rule row.
    if (BeastPaneWindow::isAtEvolutionCap(beast))
        return {level + MAX_GAP, ExpBarView::WHOLE};
    rt::Ref<CBeastQualityExperienceLevelRuleDBModel> rules = expRuleDB.lock();
    // A missing table or row counts as 0, so the difference below can come out as zero or
    // negative.
    auto total = [&rules](int ofLevel) {
        rt::Ref<CBeastQualityExperienceLevelRuleVo> rule =
            rules ? rules->getCBeastQualityExperienceLevelRuleVo(ofLevel) : nullptr;
        return rule ? rule->maxExperience : 0;
    };
    // A row holds the running total that ends its level; a level needs what its row adds.
    const int need = beast.level <= 1 ? total(1) : total(beast.level) - total(beast.level - 1);
    // With totals of 100 for level 1 and 250 for level 2, a level 2 beast needs 150; 75 experience
    // then gives 50 percent and "EXP 75/150". The division is done in double, since integers would
    // truncate it to 0. A need of zero or less gives an empty bar.
    const int share =
        need > 0 ? static_cast<int>(static_cast<double>(beast.exp) / need * ExpBarView::WHOLE) : 0;
    // Experience beyond the need only fills the bar: 180 of 150 would be 120 and becomes 100,
    // while the text still reads 180/150.
    const int percent = std::clamp(share, 0, ExpBarView::WHOLE);
    return {level + EXP_GAP + std::to_string(beast.exp) + "/" + std::to_string(need), percent};
}

void BeastAvatarPane::showUnitPicture(const std::string& path) {
    // The same path is skipped while its clip is shown or still loading. After a failed load
    // neither holds, so selecting the unit again repeats the request.
    if (path == shownPicture_ && (clip_ || !awaitedClip_.empty()))
        return;
    clearPicture();
    shownPicture_ = path;
    if (path.empty())
        return;
    // Set before the request, so that a callback coming at once already finds the path it has to
    // match.
    awaitedClip_ = path;
    orvane::BmpPlayer::Instance().createMCByUrl(
        path, orvane::BmpPlayer::ClipCallback::of(this, &BeastAvatarPane::onClipArrived),
        orvane::BmpPlayer::FailCallback::of(this, &BeastAvatarPane::onClipFailed));
}

void BeastAvatarPane::onClipArrived(const rt::Ref<orvane::BmpMC>& clip) {
    // Only the clip of the picture asked for last is shown; a late one goes back to the pool.
    if (disposed() || !ldBeast || awaitedClip_.empty() || clip->gcId() != awaitedClip_) {
        clip->returnToPlayer();
        return;
    }
    awaitedClip_.clear();
    clip_ = clip;
    clip_->setX(0);
    clip_->setY(0);
    ldBeast->addChild(clip_);
    clip_->gotoAndPlay(rt::Value(IDLE_LABEL));
    _callLater(orvane::handler(this, &BeastAvatarPane::fitClip));
}

void BeastAvatarPane::fitClip() {
    // This runs deferred, and clearPicture may have dropped the clip in the meantime.
    if (!clip_)
        return;
    clip_->setScaleX(1);
    clip_->setScaleY(1);
    const rt::Rectangle bounds = clip_->getBounds(clip_.get());
    // An empty picture stays at scale 1, and the divisions below never see a zero.
    if (bounds.width <= 0 || bounds.height <= 0)
        return;
    // One factor for both axes keeps the proportions, and 1.0 keeps small pictures from being
    // enlarged. A clip of 540 by 180 gives the smallest of 1, 0.5 and 1, so it is halved; one of
    // 100 by 90 stays as it is.
    const double scale = std::min({1.0, STAGE_WIDTH / bounds.width, STAGE_HEIGHT / bounds.height});
    clip_->setScaleX(scale);
    clip_->setScaleY(scale);
}

void BeastAvatarPane::onClipFailed() {
    awaitedClip_.clear();
}

void BeastAvatarPane::showEggPicture(const std::string& icon) {
    // shownPicture_ may also hold a unit's path, so the icon test confirms that the matching path
    // was really drawn as an egg.
    if (icon == shownPicture_ && eggIcon_.icon())
        return;
    clearPicture();
    shownPicture_ = icon;
    if (!icon.empty())
        eggIcon_.show(ldIcon, rt::make<GoodsItemIcon>(icon));
}

void BeastAvatarPane::clearPicture() {
    // Forgetting the awaited path is what cancels a load under way: its clip is turned away when
    // it arrives.
    awaitedClip_.clear();
    shownPicture_.clear();
    if (clip_) {
        // The clip goes back to the player for reuse, so the scale set by fitClip is undone first.
        clip_->setScaleX(1);
        clip_->setScaleY(1);
        if (ldBeast && clip_->parent() == ldBeast.get())
            ldBeast->removeChild(*clip_);
        clip_->returnToPlayer();
        clip_ = nullptr;
    }
    eggIcon_.clear();
}

void BeastAvatarPane::playLevelUpEffect() {
    playEffect(mcLevelUpEffect);
}

void BeastAvatarPane::playEvolutionEffect() {
    playEffect(mcEvolutionEffect);
}

void BeastAvatarPane::playHatchUpEffect() {
    playEffect(mcHatchEffect);
}

void BeastAvatarPane::playEffect(const rt::Ref<BlingTipEffect>& effect) {
    if (effect)
        effect->show();
}

// Null for both arguments matches no record, which is how clear() ends the effects whatever was
// shown.
void BeastAvatarPane::stopEffectsUnlessShowing(const UnitVO* beast, const BagItemVO* egg) {
    // A beast's answers show the same beast anew (its id kept) while its effect plays on.
    const bool sameBeast = beast && currentUnit_ && beast->id == currentUnit_->id;
    const bool sameEgg = egg && currentEgg_ && egg->id == currentEgg_->id;
    if (sameBeast || sameEgg)
        return;
    for (const rt::Ref<BlingTipEffect>& effect : {mcLevelUpEffect, mcEvolutionEffect, mcHatchEffect})
        if (effect)
            effect->stop();
}

void BeastAvatarPane::_releaseSkin() {
    // Comes before the base's release, because clearPicture still uses ldBeast to take the clip
    // out.
    clearPicture();
    currentUnit_ = nullptr;
    currentEgg_ = nullptr;
    if (bar_) {
        bar_->dispose();
        bar_ = nullptr;
    }
    BaseComponent::_releaseSkin();
}

void BeastAvatarPane::dispose() {
    // Clearing more than once during teardown is harmless: clip_ is null after the first time, so
    // the clip is not handed back twice.
    clearPicture();
    currentUnit_ = nullptr;
    currentEgg_ = nullptr;
    BaseComponent::dispose();
}

} // namespace game
