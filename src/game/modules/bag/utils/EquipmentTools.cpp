/*
 * Turns a quality number or a property key into the text that screens show. Both quality texts go
 * through one range-checked table lookup, and input that it does not know ends as an empty string,
 * which callers can test for. The words are fetched from Language at each call; nothing is kept
 * between calls.
 */
#include "game/modules/bag/utils/EquipmentTools.h"

#include <array>

#include "game/common/language/Language.h"

namespace game {

namespace {

// The language ids of the quality words, from common to legendary.
constexpr int COMMON_WORD = 890255;
constexpr int UNCOMMON_WORD = 890256;
constexpr int RARE_WORD = 890257;
constexpr int EPIC_WORD = 890258;
constexpr int LEGENDARY_WORD = 890259;

// The language ids of the property names.
constexpr int ATTACK_NAME = 890758;
constexpr int HP_NAME = 890759;
constexpr int AGILITY_NAME = 890760;
constexpr int DEFENSE_NAME = 890761;
constexpr int CRIT_NAME = 890755;

} // namespace

// The pointer leads into a static table, so it stays valid after the call; callers must test it
// for null.
const EquipmentTools::Quality* EquipmentTools::qualityOf(int quality) {
    static constexpr std::array<Quality, 5> qualities = {{{COMMON_WORD, "#DDDDDD"},
                                                          {UNCOMMON_WORD, "#00FF00"},
                                                          {RARE_WORD, "#0066FF"},
                                                          {EPIC_WORD, "#9933FF"},
                                                          {LEGENDARY_WORD, "#FF9900"}}};
    if (quality < COMMON || quality > LEGENDARY)
        return nullptr;
    // Qualities count from 1 and the table from 0: quality 3 takes index 2, the rare word with
    // #0066FF.
    return &qualities[static_cast<std::size_t>(quality - COMMON)];
}

std::string EquipmentTools::GetQualityString(int quality) {
    const Quality* q = qualityOf(quality);
    return q ? Language::getDisplayText(q->wordId) : std::string();
}

std::string EquipmentTools::GetColorStringByQuality(int quality, const std::string& text) {
    const Quality* q = qualityOf(quality);
    if (!q)
        return {};
    // The text goes into the markup as it is, so a caller must escape it first. No space is put
    // between the word and the text.
    return "<font color='" + std::string(q->colour) + "'>" + Language::getDisplayText(q->wordId) + text +
           "</font>";
}

std::string EquipmentTools::GetValueTypeString(std::string_view key) {
    if (key == VT_ATTP)
        return Language::getDisplayText(ATTACK_NAME);
    if (key == VT_HP)
        return Language::getDisplayText(HP_NAME);
    if (key == VT_AGILITY)
        return Language::getDisplayText(AGILITY_NAME);
    if (key == VT_DEFENSE)
        return Language::getDisplayText(DEFENSE_NAME);
    if (key == VT_CRIT)
        return Language::getDisplayText(CRIT_NAME);
    // This property has no language id here; its key doubles as its name.
    if (key == VT_MP)
        return std::string(VT_MP);
    return {};
}

} // namespace game
