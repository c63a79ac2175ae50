#pragma once
// The qualities of items and the property keys of equipment, with the words, colours and names
// that every screen showing equipment shares.

#include <string>
#include <string_view>

namespace game {

class EquipmentTools {
public:
    EquipmentTools() = delete;

    static constexpr int COMMON = 1;
    static constexpr int UNCOMMON = 2;
    static constexpr int RARE = 3;
    static constexpr int EPIC = 4;
    static constexpr int LEGENDARY = 5;

    // The keys of equipment properties, which are also the value types of the strengthening.
    static constexpr std::string_view VT_ATTP = "attP";
    static constexpr std::string_view VT_CRIT = "crit";
    static constexpr std::string_view VT_DEFENSE = "defense";
    static constexpr std::string_view VT_AGILITY = "agility";
    static constexpr std::string_view VT_HP = "HP";
    static constexpr std::string_view VT_MP = "MP";

    /// The word of a quality from 1 to 5; "" for any other.
    static std::string GetQualityString(int quality);
    /// The quality word and the text in one font tag of the quality's colour; "" for a quality
    /// outside 1 to 5.
    static std::string GetColorStringByQuality(int quality, const std::string& text);
    /// The display name of a property key; "" for any other key.
    static std::string GetValueTypeString(std::string_view key);

private:
    struct Quality {
        int wordId;
        std::string_view colour;
    };
    static const Quality* qualityOf(int quality);
};

} // namespace game
