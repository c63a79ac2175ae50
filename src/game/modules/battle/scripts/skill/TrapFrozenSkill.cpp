/*
 * Works in two passes over a fixed number of slots: the hits first, then the pictures. The first
 * pass notes a place for each slot, a struck enemy or a borrowed virtual point, and the second
 * uses those places or gives the borrowed points back.
 */
#include "game/modules/battle/scripts/skill/TrapFrozenSkill.h"

#include "game/modules/battle/constant/EffectUrl.h"
#include "game/modules/battle/scripts/ai/BaseCamp.h"
#include "game/modules/battle/scripts/skill/effects/VirtualHitEffect.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/units/Unit.h"
#include "game/modules/battle/views/units/VirtualUnit.h"

namespace game {

void TrapFrozenSkill::_doActive() {
    shakeScreen();
    Unit* unit = caster();
    BaseCamp* camp = unit ? unit->camp() : nullptr;
    BattleView* view = camp ? camp->battleView() : nullptr;
    std::vector<rt::Ref<Unit>> struck;
    if (BaseCamp* enemies = targetCamp())
        struck = enemies->units();
    // Cuts or pads the copied list to the slot count: six enemies leave the first four, two
    // enemies leave two empty slots that get virtual points.
    struck.resize(SLOTS);
    std::vector<TargetRef> places;
    for (const rt::Ref<Unit>& enemy : struck) {
        if (enemy) {
            // Dead ones too: they show the spark, and the damage path gives them nothing.
            _createHitEffect(enemy.get());
            places.emplace_back(enemy.get());
        } else {
            places.emplace_back(
                VirtualUnit::getUnit(VirtualUnit::IN, view ? view->unitsContainer() : nullptr).get());
        }
    }
    const std::string url = pictureUrl();
    for (const TargetRef& place : places) {
        // The hits may have disposed the skill, and the settings may name no picture. Then no
        // effect takes the place, and a virtual point has to be returned to its pool here; for a
        // real unit the cast gives null and nothing is done.
        if (!url.empty() && !disposed())
            showPicture(url, place.get());
        else if (rt::Ref<VirtualUnit> point = rt::cast<VirtualUnit>(place.object()))
            VirtualUnit::recycle(point);
    }
}

std::string TrapFrozenSkill::pictureUrl() const {
    const std::string& name = cfgOrDefault().trapEffectUrl;
    // The settings can hold the word "null" as text, which would otherwise be loaded as a file
    // name.
    if (name.empty() || name == NO_PICTURE)
        return {};
    return EffectUrl::FOLDER + name;
}

void TrapFrozenSkill::showPicture(const std::string& url, IUnit* place) {
    // The pictures stay out of the list: nothing but their clip ends them.
    auto picture = rt::make<VirtualHitEffect>(this);
    picture->activeEffect(url, caster(), place);
}

} // namespace game
