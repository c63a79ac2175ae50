#pragma once
// The names of the tutorial's key points, as the server stores them with the role. A feature tests
// its key point before it leads the player and saves it once the player has done the step.

#include <array>
#include <string_view>

namespace game {

class RookieGuideKeyPointDefine {
public:
    RookieGuideKeyPointDefine() = delete;

    static constexpr std::string_view BEAST_GUIDE_1 = "beastGuide1";
    static constexpr std::string_view BEAST_GUIDE_2 = "beastGuide2";
    static constexpr std::string_view BAG_GUIDE = "bagGuide";
    static constexpr std::string_view BAG_GUIDE_QUIT = "bagGuideQuit";
    static constexpr std::string_view BEAST_GUIDE_3 = "beastGuide3";
    static constexpr std::string_view BEAST_GUIDE_4 = "beastGuide4";
    static constexpr std::string_view STRENGTHEN = "strengthenGuide";
    /// Spelled as the server's command of a skill upgrade; the two are unrelated.
    static constexpr std::string_view ROOKIE_SKILL = "SkillUpgrade";
    static constexpr std::string_view ROOKIE_BATTLE = "rookieBattle";
    static constexpr std::string_view FIRST_CAMPAIGN_BATTLE = "firstCampaignBattle";
    static constexpr std::string_view SECOND_CAMPAIGN_BATTLE = "secondCampaignBattle";
    static constexpr std::string_view NEW_3RD_BATTLE_SKILL = "new3rdBattleSkill";
    static constexpr std::string_view NEW_4TH_BATTLE_SKILL = "new4thBattleSkill";

    /// A key point of the hub and the step that prompts for it.
    struct HubPrompt {
        std::string_view keyPoint;
        std::string_view step;
    };
    /// The hub prompts for the first key point of this list that is not passed.
    static constexpr std::array<HubPrompt, 7> HUB_PROMPTS{{
        {BEAST_GUIDE_1, "clickBeastButton1"},
        {FIRST_CAMPAIGN_BATTLE, "clickBattleButton1"},
        {BAG_GUIDE, "clickBagButton"},
        {SECOND_CAMPAIGN_BATTLE, "clickBattleButton2"},
        {BEAST_GUIDE_3, "clickBeastButton2"},
        {STRENGTHEN, "clickStrengthenButton"},
        {ROOKIE_SKILL, "clickSkillButton"},
    }};
};

} // namespace game
