/*
 * Parses the animation XML files under the content sources and compares them with expected facts
 * written here as tables and totals. One read-only catalogue is built on first use and shared by
 * the tests, which look sources up by name, by kind or as a whole list and so do not depend on
 * running order. Frame numbers start at 1, as in the tables, and are turned into vector positions
 * on lookup. Some facts are pinned both as a family total and as a single row, so a deliberate
 * change to a document can call for new numbers in several tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "orvane/assets/bmpMC/AnimationSource.h"
#include "tools/content/anim/UnitGrammar.h"

// The facts of the game's animation documents that the battle, the screens and the holders rely
// on, read from the real sources: counts, holds, labels, scripts with the type of their argument,
// sound tags, keys and the offsets that are fixed.

namespace tq::content {
namespace {

using orvane::AnimationSource;
using orvane::BmpFrameRecord;

// Subfolders of the animations folder that are read, in this order. A document in a folder not
// named here stays out of the catalogue and out of the counts.
const std::vector<std::string> DOCUMENT_FOLDERS = {"units", "effects", "ui", "icons", "builtin"};

// Binary mode keeps the bytes as they are on disk, with no line-end conversion. A file that cannot
// be opened gives an empty string and no exception, so the parser is then handed empty text.
std::string textOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Owns the parsed sources in all_ and finds them by name through positions in that vector. Nothing
// is added after construction, so the references and pointers it hands out stay valid as long as
// the catalogue does.
class Catalogue {
public:
    // Looks at the files directly inside each folder, not in deeper ones. A folder that does not
    // exist makes directory_iterator throw, which ends construction. The order of files within a
    // folder is unspecified, so expectations should not lean on the order of all().
    Catalogue() {
        std::filesystem::path root = std::filesystem::path(TQ_CONTENT_SOURCES) / "animations";
        for (const std::string& folder : DOCUMENT_FOLDERS)
            for (const auto& entry : std::filesystem::directory_iterator(root / folder))
                if (entry.path().extension() == ".xml")
                    read(entry.path());
    }

    const std::vector<AnimationSource>& all() const { return all_; }
    // Unlike the operator of std::map, an unknown name adds nothing and throws with the name in
    // the message, so a misspelt table row fails its test. When a name occurs twice, the source
    // read first is the one returned.
    const AnimationSource& operator[](const std::string& name) const {
        auto found = byName_.find(name);
        if (found == byName_.end())
            throw std::out_of_range("no document " + name);
        return all_[found->second];
    }
    // Selects by the kind the parsed source states, not by the folder it came from. The pointers
    // lead into all_, and a kind nobody uses gives an empty list.
    std::vector<const AnimationSource*> ofKind(const std::string& kind) const {
        std::vector<const AnimationSource*> out;
        for (const AnimationSource& source : all_)
            if (source.kind == kind)
                out.push_back(&source);
        return out;
    }
    // Holds one entry for each repeat after the first, so a name read three times appears here
    // twice.
    const std::vector<std::string>& duplicates() const { return duplicates_; }

private:
    // Adds what one file yields, which may be several sources. A repeated name is noted in
    // duplicates_ and its source is still appended, so it shows up in the document counts as well.
    void read(const std::filesystem::path& path) {
        try {
            for (AnimationSource& source : AnimationSource::parse(textOf(path))) {
                // all_.size() is the position the source takes once it is pushed below, so the
                // index entry has to be made before the push. emplace leaves an existing entry
                // alone and reports false, which is how a repeat is noticed.
                if (!byName_.emplace(source.name, all_.size()).second)
                    duplicates_.push_back(source.name);
                // The move comes last because the name is still read from source in the lines
                // above.
                all_.push_back(std::move(source));
            }
        } catch (const orvane::AnimationSourceError& e) {
            // The parser is given text and no path, so the path is put in front of its message
            // here. Exceptions of other types pass through unchanged.
            throw std::runtime_error(path.string() + ": " + e.what());
        }
    }

    std::vector<AnimationSource> all_;
    // Holds positions and not pointers, since all_ may move its elements to new storage as it
    // grows during reading.
    std::map<std::string, std::size_t> byName_;
    std::vector<std::string> duplicates_;
};

// The static is built on the first call and reused afterwards, so the files are parsed once per
// process. If construction throws, the static stays unbuilt and the next call tries again, so a
// broken document fails the later tests that use the catalogue too.
const Catalogue& catalogue() {
    static const Catalogue read;
    return read;
}

// Takes a frame number from 1 to the frame count. The call to at() throws for numbers outside that
// range, including 0, which becomes a huge index after the subtraction and the cast.
const BmpFrameRecord& frameOf(const AnimationSource& source, int frame) {
    return source.document.arFrames.at(static_cast<std::size_t>(frame - 1));
}

/// A frame as the tables of this test write it: label, script (a text argument in quotes) and
/// sound, each only when present.
std::string describe(const BmpFrameRecord& record) {
    // The order of the parts is fixed as label, script, sound, and the expected strings in the
    // tables must follow it.
    std::vector<std::string> parts;
    if (record.frameLabel)
        parts.push_back("label=" + *record.frameLabel);
    if (record.asScript) {
        std::string script = "script=" + *record.asScript;
        // The quotes keep a text argument apart from a number: the text -1 prints as resetSlow
        // '-1', while the number 10 prints as resetSlow 10. A script without an argument prints
        // its name alone, as in script=stop.
        if (const std::string* text = record.asPara.asString())
            script += " '" + *text + "'";
        else if (!record.asPara.isNothing())
            script += " " + record.asPara.toString();
        parts.push_back(script);
    }
    if (record.sound)
        parts.push_back("sound=" + *record.sound);
    // Parts are joined by single spaces with none at either end. A frame with no label, script or
    // sound gives an empty string, which is what the rows with "" expect.
    std::string out;
    for (const std::string& part : parts)
        out += (out.empty() ? "" : " ") + part;
    return out;
}

// Returned as int so that loops can count frames from 1 up to and including it and compare without
// mixing signed and unsigned.
int frameCount(const AnimationSource& source) {
    return static_cast<int>(source.document.arFrames.size());
}

TEST(AnimationCatalogueTest, HoldsEveryDocumentOfEachKindWithItsFrames) {
    struct Kind {
        std::string kind;
        int documents;
        int frames;
    };
    // The UI kind holds the 32 UI animations and the three frame pickers.
    const std::vector<Kind> kinds = {
        {"unit", 52, 1550}, {"effect", 43, 336}, {"ui", 35, 500}, {"icons", 3, 175}, {"builtin", 5, 31},
    };
    // documents adds up the expected column while frames adds up what was really read.
    int documents = 0;
    int frames = 0;
    for (const Kind& kind : kinds) {
        int kindFrames = 0;
        // Sums the frames of one kind, so a frame added to one document and removed from another
        // of the same kind would cancel out here. The tests on named documents are closer checks.
        for (const AnimationSource* source : catalogue().ofKind(kind.kind))
            kindFrames += frameCount(*source);
        EXPECT_EQ(static_cast<int>(catalogue().ofKind(kind.kind).size()), kind.documents) << kind.kind;
        EXPECT_EQ(kindFrames, kind.frames) << kind.kind;
        documents += kind.documents;
        frames += kindFrames;
    }
    // Compares the whole catalogue with the sum of the table, so a document whose kind is not in
    // the table fails here although the per-kind checks pass.
    EXPECT_EQ(static_cast<int>(catalogue().all().size()), documents);
    EXPECT_EQ(documents, 138);
    EXPECT_EQ(frames, 2592);
    EXPECT_EQ(catalogue().duplicates(), std::vector<std::string>{});
    // The three icon sheets together make up the 175 frames of their kind: 92 + 47 + 36.
    EXPECT_EQ(frameCount(catalogue()["BSItemIcons"]), 92);
    EXPECT_EQ(frameCount(catalogue()["BSSkillIcons"]), 47);
    EXPECT_EQ(frameCount(catalogue()["BSUnitIcons"]), 36);
}

TEST(AnimationCatalogueTest, EveryDocumentHasItsOwnStemAndAKeyForEveryFrame) {
    const std::regex stemForm("Bmpd_[0-9]{13}_[1-9][0-9]{4,6}");
    std::set<std::string> stems;
    for (const AnimationSource& source : catalogue().all()) {
        const auto& key = frameOf(source, 1).key;
        // An assertion and not an expectation, because the key is dereferenced next. It leaves the
        // test at the first document whose first frame has no key.
        ASSERT_TRUE(key) << source.name;
        // Cuts the key at its last underscore: Bmpd_1399710198621_9765348_9000022 gives the stem
        // Bmpd_1399710198621_9765348, whose number groups have the 13 and 7 digits that stemForm
        // allows.
        std::string stem = key->substr(0, key->rfind('_'));
        EXPECT_TRUE(std::regex_match(stem, stemForm)) << source.name << ": " << stem;
        // insert reports false when an earlier document already brought this stem, so the message
        // names the later of the two.
        EXPECT_TRUE(stems.insert(stem).second) << source.name << " shares its stem";
        // The stem comes from the first frame, so comparing the last key with keyOf ties both ends
        // of the document to the same stem and to the frame count.
        const auto& last = frameOf(source, frameCount(source)).key;
        EXPECT_EQ(last, AnimationSource::keyOf(stem, frameCount(source))) << source.name;
    }
    // A key written out in full, so that the form of the numbering is pinned by a literal and not
    // just by agreement with keyOf.
    EXPECT_EQ(frameOf(catalogue()["BS3HeadsDog"], 23).key, "Bmpd_1399710198621_9765348_9000022");
}

TEST(AnimationCatalogueTest, EveryUnitKeepsTheGrammar) {
    for (const AnimationSource* unit : catalogue().ofKind("unit")) {
        // Comparing the list with an empty one, rather than testing whether it is empty, makes a
        // failure print the problems found.
        std::vector<std::string> problems = anim::UnitGrammar::problems(*unit);
        EXPECT_EQ(problems, std::vector<std::string>{}) << unit->name;
    }
}

/// Counts over the whole unit family, which a slip in any one document would change.
TEST(AnimationCatalogueTest, UnitFamilyCountsMatchTheFamily) {
    // Units per value of slow. Each unit adds one, so the expected counts 3 + 3 + 46 give the 52
    // units of the family.
    std::map<int, int> slows;
    int silentRecords = 0;
    int gotoFrames = 0;
    int stopFrames = 0;
    int hurtCries = 0;
    int soundFieldWithoutTag = 0;
    std::map<std::string, int> actionLabels;
    // Distinct sequences of segment labels. Units with the same sequence fall together, so the
    // size tells how many different layouts the family has.
    std::set<std::string> orders;
    for (const AnimationSource* unit : catalogue().ofKind("unit")) {
        ++slows[unit->document.slow];
        silentRecords += unit->document.soundField ? 0 : 1;
        bool anyTag = false;
        std::string order;
        std::set<std::string> labels;
        for (int frame = 1; frame <= frameCount(*unit); ++frame) {
            const BmpFrameRecord& record = frameOf(*unit, frame);
            // The type of the argument matters: a jump to a label is counted, a jump to a frame
            // number is not.
            if (record.asScript && *record.asScript == "gotoAndPlay" && record.asPara.isString())
                ++gotoFrames;
            if (record.asScript && *record.asScript == "stop" && record.asPara.isNothing())
                ++stopFrames;
            anyTag = anyTag || record.sound.has_value();
            // A frame without a label compares unequal to the text, so no separate check for its
            // presence is needed. BSArmadillo frame 10 is a frame of the counted form, with dead_1
            // and a sound.
            if (record.frameLabel == "dead_1" && record.sound)
                ++hurtCries;
            if (record.frameLabel)
                labels.insert(*record.frameLabel);
        }
        // The space after each label keeps neighbours apart, so that two different sequences do
        // not run together into the same text.
        for (const orvane::AnimationSegment& segment : unit->segments)
            order += segment.label + " ";
        orders.insert(order);
        // Counts units that have the sound field although none of their frames carries a sound,
        // which is why it has to wait until the frame loop is done.
        soundFieldWithoutTag += unit->document.soundField && !anyTag ? 1 : 0;
        // attack_action wins when a unit has both labels, so each unit lands in exactly one group
        // and 41 + 9 + 2 gives 52 again.
        std::string action = labels.count("attack_action")    ? "attack_action"
                             : labels.count("attack_action1") ? "attack_action1"
                                                              : "none";
        ++actionLabels[action];
    }
    EXPECT_EQ(slows, (std::map<int, int>{{1, 3}, {2, 3}, {3, 46}}));
    EXPECT_EQ(silentRecords, 5);
    EXPECT_EQ(gotoFrames, 211);
    EXPECT_EQ(stopFrames, 54);
    EXPECT_EQ(hurtCries, 14);
    EXPECT_EQ(soundFieldWithoutTag, 6);
    EXPECT_EQ(actionLabels,
              (std::map<std::string, int>{{"attack_action", 41}, {"attack_action1", 9}, {"none", 2}}));
    EXPECT_EQ(orders.size(), 18u);
}

TEST(AnimationCatalogueTest, EffectAndUiCountsMatchTheirCatalogues) {
    std::map<int, int> effectSlows;
    int effectsWithSoundField = 0;
    // Each entry joins document name, frame number and sound. A set makes the comparison
    // independent of the order in which files were read.
    std::set<std::string> effectTags;
    for (const AnimationSource* effect : catalogue().ofKind("effect")) {
        ++effectSlows[effect->document.slow];
        effectsWithSoundField += effect->document.soundField ? 1 : 0;
        for (int frame = 1; frame <= frameCount(*effect); ++frame)
            if (const auto& sound = frameOf(*effect, frame).sound)
                effectTags.insert(effect->name + " " + std::to_string(frame) + " " + *sound);
    }
    EXPECT_EQ(effectSlows, (std::map<int, int>{{0, 3}, {1, 20}, {2, 9}, {3, 9}, {4, 1}, {5, 1}}));
    // The sound field and the sound tags are separate facts: 19 effects have the field, yet just
    // three effect frames name a sound.
    EXPECT_EQ(effectsWithSoundField, 19);
    EXPECT_EQ(effectTags, (std::set<std::string>{"BSBlowoutEffect 1 BSMagicanAnimationSkill1.mp3",
                                                 "BSFireWall 1 fireWall.mp3", "BSIceColumn 1 IceEff.mp3"}));

    // The frame pickers stand with the UI animations but are not counted among them.
    const std::set<std::string> pickers = {"CurrencyIcon", "KUI_ItemBgWithColor", "mcArenaTopIcon"};
    int uiScripts = 0;
    std::set<std::string> uiWithScripts;
    for (const AnimationSource* ui : catalogue().ofKind("ui"))
        for (int frame = 1; frame <= frameCount(*ui); ++frame)
            if (frameOf(*ui, frame).asScript && !pickers.count(ui->name)) {
                // Counts frames, while the set beside it counts documents: 13 scripted frames
                // spread over 8 animations. CurrencyIcon has a script on frame 1, so without the
                // exclusion of the pickers both numbers would be higher.
                ++uiScripts;
                uiWithScripts.insert(ui->name);
            }
    EXPECT_EQ(uiScripts, 13);
    EXPECT_EQ(uiWithScripts.size(), 8u);
}

TEST(AnimationCatalogueTest, DocumentsHaveTheirFramesHoldAndSoundField) {
    struct Header {
        std::string name;
        int frames;
        int slow;
        bool soundField;
    };
    // A slow of 0 is a real value in these documents, and the sound field varies independently of
    // it: BSCDRing has 0 with the field, CurrencyIcon 0 without it.
    const std::vector<Header> headers = {
        {"BSSwordmanAni", 55, 1, true},   {"BSMagicanAnimation", 66, 1, true},
        {"BSMonkAnimation", 66, 1, true}, {"BSFireGiant", 21, 3, false},
        {"BSWoodAni", 46, 2, false},      {"BSIceAdv", 30, 2, true},
        {"BSCDRing", 40, 0, true},        {"BSBurnState", 9, 4, false},
        {"BSFireHole", 9, 5, false},      {"BSLoginBGEffect", 49, 1, true},
        {"BsBattleWinFlag", 2, 0, true},  {"BSCampaignTitle", 9, 0, true},
        {"BSReadyGOUI", 9, 1, true},      {"CurrencyIcon", 6, 0, false},
        {"mcArenaTopIcon", 12, 0, true},
    };
    // Expectations let the remaining rows run after a mismatch, but a name the catalogue does not
    // know throws and ends the test.
    for (const Header& header : headers) {
        const AnimationSource& source = catalogue()[header.name];
        EXPECT_EQ(frameCount(source), header.frames) << header.name;
        EXPECT_EQ(source.document.slow, header.slow) << header.name;
        EXPECT_EQ(source.document.soundField, header.soundField) << header.name;
    }
}

/// The frames that depart from the common forms, on which the battle and the screens depend.
TEST(AnimationCatalogueTest, OddFramesAreKeptAsTheyAre) {
    // expected is compared with the whole text from describe, so a row also states what the frame
    // lacks: a bare label means no script and no sound.
    struct Frame {
        std::string document;
        int frame;
        std::string expected;
    };
    const std::vector<Frame> frames = {
        // The heroes: a dash that loops, the doubled phase labels, the monk's unlabelled scripts.
        {"BSSwordmanAni", 21, "script=gotoAndPlay 'skill_1'"},
        {"BSSwordmanAni", 34, "label=end_skill_3 script=gotoAndPlay 'skill_3'"},
        {"BSSwordmanAni", 16, "label=else_3 sound=BSSwordmanAniAttack4.mp3"},
        {"BSMagicanAnimation", 22, "label=attack_action4"},
        {"BSMagicanAnimation", 43, "label=attack_action4"},
        {"BSMagicanAnimation", 26, "label=end_skill_1 script=stop"},
        {"BSMonkAnimation", 18, "label=else_3 sound=BSMonkAnimationAttack4.mp3"},
        {"BSMonkAnimation", 27, "script=stop"},
        {"BSMonkAnimation", 31, "script=gotoAndPlay 'idle_1'"},
        {"BSMonkAnimation", 45, "label=else_3 script=gotoAndPlay 'skill_3'"},
        {"BSMonkAnimation", 46, "label=else_start_3 sound=BSMonkAnimationSkill3_2.mp3"},
        // BS3HeadsDog to BSFaerieDragon.
        {"BSAbaddon", 11, "label=end_skill_1 script=gotoAndPlay 'skill_1_action'"},
        {"BSAdder", 6, "label=attack_action1"},
        {"BS6EarsBoss", 2, "sound=6EarsBossSkill.mp3"},
        {"BSArmadillo", 10, "label=dead_1 sound=BS3HeadsDogHurt.mp3"},
        {"BSCrystal", 14, "label=end_dead_1 script=stop"},
        // BSFireAdv to BSIceAni.
        {"BSFireGiant", 10, "label=end_attack script=gotoAndPlay 'idle_1'"},
        {"BSFireGiant", 11, "label=end_attack script=gotoAndPlay 'idle_1'"},
        {"BSIceAdv", 1, "label=skill_1 sound=BSIceAniSkill.mp3"},
        {"BSIceAdv", 4, "label=skill_1"},
        {"BSIceAni", 4, "label=skill_1"},
        {"BSFireAngel", 16, "label=attack_action1"},
        {"BSGhost001", 15, "label=dead_1 sound=BSMechaHurt.mp3"},
        // BSKobolds to BSRedBloodWeaselAni.
        {"BSMecha", 17, "label=else_1 sound=BSMechaSkill.mp3"},
        {"BSMecha", 21, "label=fly"},
        {"BSMecha", 22, "label=end_skill_1 script=gotoAndPlay 'fly'"},
        {"BsMetalAdv", 8, ""},
        {"BsMetalAni", 9, "label=attack sound=MetalAniAttack.mp3"},
        {"BSKobolds", 9, "label=attack_action1"},
        {"BSNoFaceLion", 22, "sound=BSFireAniSkill.mp3"},
        // BSRockMan to BSSnowLeopard.
        {"BSRockMan", 13, "label=end_skill_1 script=gotoAndPlay 'skill_1_action'"},
        {"BSRockMan", 16, "label=attack_action1"},
        {"BSSnowLeopard", 13, "label=end_attack script=gotoAndPlay 'idle_1'"},
        {"BSRockTurtle", 15, "label=end_dead_1 script=stop"},
        {"BSScorpionAni", 13, "sound=BSShamanHurt.mp3"},
        // BSStoneAdv to BSWoodAni.
        {"BSTuskArgApeAni", 23, "label=end_idle_1 script=gotoAndPlay 'idle_1'"},
        {"BSTuskArgApeAni", 3, ""},
        {"BSTroll", 13, "sound=BSStoneAniSkill.mp3"},
        {"BSWoodAni", 30, "label=end_dead_1 script=stop"},
        // Battle effects.
        {"BSAirBall", 5, "label=end_fly script=gotoAndPlay 'fly'"},
        {"BSAirBall", 12, "label=end_jet script=stop"},
        {"BSRaidWheel", 3, "script=gotoAndPlay 'fly'"},
        {"BSMagicianSwirl", 10, "label=else_start_2 script=gotoAndPlay 'else_start_1'"},
        {"BSMagicianSwirl", 13, "label=else_end_1 script=stop"},
        {"BSFairyDragonSkillEffect", 2, "script=gotoAndPlay 'fly'"},
        {"BSFireBall2", 1, "script=stop"},
        {"BSFireBall2", 9, "label=end_explode script=stop"},
        {"BSGhost001SkillEffect", 3, "script=stop"},
        // UI animations: a number and the text '-1' for resetSlow, and a jump to a frame number.
        {"BSStageStars", 8, "label=else_1 script=resetSlow 10"},
        {"BSStageStars", 9, "script=resetSlow '-1'"},
        {"BSStageStars", 15, "script=gotoAndPlay 'else_1'"},
        {"BSWaitingMotion", 1, "script=resetSlow 24"},
        {"BSWaitingMotion", 10, "script=gotoAndPlay 3"},
        {"BSDiamondIncreaseEffect", 2, "sound=IncreaseDiamond.mp3"},
        {"BSDiamondIncreaseEffect", 10, "label=else_hide_1 script=stop"},
        {"BSCampaignStageFlag", 1, "script=stop"},
        // Built-in banners and the frame pickers.
        {"BSReadyGOUI", 5, "script=resetSlow 6"},
        {"BSReadyGOUI", 6, "script=resetSlow '-1'"},
        {"BSWudiWaveNext", 5, "label=else_end_1 script=stop"},
        {"BSWudiWaveNext", 6, "label=else_start_2"},
        {"CurrencyIcon", 1, "script=stop"},
        // Icon sheets: the doubled id, the unlabelled last item, the unit placeholder.
        {"BSItemIcons", 27, "label=150001"},
        {"BSItemIcons", 90, "label=150001"},
        {"BSItemIcons", 91, "label=150003"},
        {"BSItemIcons", 92, ""},
        {"BSItemIcons", 80, "label=110011"},
        {"BSSkillIcons", 33, "label=200001"},
        {"BSUnitIcons", 1, "label=1"},
        {"BSUnitIcons", 32, "label=500016"},
        {"BSUnitIcons", 36, "label=999993"},
    };
    for (const Frame& frame : frames)
        EXPECT_EQ(describe(frameOf(catalogue()[frame.document], frame.frame)), frame.expected)
            << frame.document << " frame " << frame.frame;
}

TEST(AnimationCatalogueTest, FixedOffsetsAreThoseTheScreensPlaceBy) {
    // x and y are the offsets stored in the frame record, and frame counts from 1.
    struct Offset {
        std::string document;
        int frame;
        int x;
        int y;
    };
    const std::vector<Offset> offsets = {
        {"BSReadyGOUI", 1, -173, -15},    {"BSReadyGOUI", 3, -173, -15},    {"BSReadyGOUI", 4, -173, -23},
        {"BSReadyGOUI", 6, -182, -50},    {"BSReadyGOUI", 9, -165, -48},    {"BSGOGOGOUI", 4, -267, 7},
        {"BSSkipHint", 1, -31, -92},      {"BSSkipHint", 3, -31, -106},     {"BSSkipHint", 5, -31, -95},
        {"mcArenaTopIcon", 12, -38, -44}, {"KUI_ItemBgWithColor", 5, 0, 0}, {"BSItemIcons", 5, 12, 3},
        {"BSItemIcons", 24, 2, 27},       {"BSItemIcons", 27, 7, 21},       {"BSItemIcons", 32, 0, 1},
        {"BSItemIcons", 4, 0, 0},         {"BSSkillIcons", 33, 2, 1},       {"BSSkillIcons", 43, 2, 2},
        {"BSSkillIcons", 1, 0, 0},        {"BSUnitIcons", 25, 1, 0},        {"BSUnitIcons", 36, 0, 0},
    };
    for (const Offset& offset : offsets) {
        const AnimationSource& source = catalogue()[offset.document];
        const BmpFrameRecord& record = frameOf(source, offset.frame);
        // fixedOffset runs parallel to the frames but is indexed from 0, hence the subtraction.
        // The flag is checked apart from the numbers, since an offset with the right values could
        // still be one that is not fixed.
        EXPECT_TRUE(source.fixedOffset[static_cast<std::size_t>(offset.frame - 1)])
            << offset.document << " frame " << offset.frame;
        // Comparing pairs puts both coordinates in the failure message.
        EXPECT_EQ(std::make_pair(record.x, record.y), std::make_pair(offset.x, offset.y))
            << offset.document << " frame " << offset.frame;
    }
    // The bobbing skip hint rises by 7 twice and sinks by 6, 5 and 3 back to where it began.
    const AnimationSource& hint = catalogue()["BSSkipHint"];
    // The remainder leads from the last frame back to the first: with 5 frames, 5 % 5 + 1 is 1.
    // From y -92 the steps give -99, -106, -100, -95 and -92 again, and a smaller y is higher on
    // the screen.
    std::vector<int> steps;
    for (int frame = 1; frame <= frameCount(hint); ++frame)
        steps.push_back(frameOf(hint, frame % frameCount(hint) + 1).y - frameOf(hint, frame).y);
    EXPECT_EQ(steps, (std::vector<int>{-7, -7, 6, 5, 3}));
    // The item sheet's other pictures follow their art, inside the sheet's bounds.
    EXPECT_FALSE(catalogue()["BSItemIcons"].fixedOffset[6]);
    // Each pair is the lowest and highest offset on its axis. Frame 24 of this sheet is fixed at y
    // 27, right on the upper limit.
    EXPECT_EQ(catalogue()["BSItemIcons"].xBounds, std::make_pair(0, 17));
    EXPECT_EQ(catalogue()["BSItemIcons"].yBounds, std::make_pair(0, 27));
}

TEST(AnimationCatalogueTest, OnlyTheWoodSpiritsActionFrameCarriesEdges) {
    // Collects name and frame number over documents of all kinds, so edges turning up anywhere
    // else fail the test and the message shows where.
    std::vector<std::string> withEdges;
    for (const AnimationSource& source : catalogue().all())
        for (int frame = 1; frame <= frameCount(source); ++frame)
            if (!frameOf(source, frame).edges.isNothing())
                withEdges.push_back(source.name + " " + std::to_string(frame));
    EXPECT_EQ(withEdges, std::vector<std::string>{"BSWoodAni 5"});
    // The reference points into the shared catalogue, which outlives the test. The order of the
    // two numbers under value is part of the check: 60 comes first, then -105.
    const rt::Value& edges = frameOf(catalogue()["BSWoodAni"], 5).edges;
    EXPECT_EQ(edges["type"].toInt(), 2);
    EXPECT_EQ(edges["value"][0u].toInt(), 60);
    EXPECT_EQ(edges["value"][1u].toInt(), -105);
}

} // namespace
} // namespace tq::content
