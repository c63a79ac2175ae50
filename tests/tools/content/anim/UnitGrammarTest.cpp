/*
 * Holds the grammar of unit documents to its exact sentences. Five segment strings make up a sound
 * unit of 23 frames; a case swaps one of them, leaves one out or appends frame elements, and the
 * result is wrapped in XML, parsed and handed to UnitGrammar. One test lists unusual forms that
 * must bring no problem at all, the other broken forms that must each bring a given sentence. The
 * sentences are compared whole, so a change of wording in the grammar has to be made here too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "orvane/assets/bmpMC/AnimationSource.h"
#include "tools/content/anim/UnitGrammar.h"

namespace tq::content::anim {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

// The attributes of a sound unit. The frame count must match the segments below, which end at
// frame 23.
constexpr const char* HEADER =
    R"(frames="23" slow="3" stem="Bmpd_1399971678121_4336951" x="-113 -7" y="-228 -44")";

// The five segments join without a gap: 1-4, 5-9, 10-16, 17-19 and 20-23. A replacement should
// cover the same frames unless the gap is what the case is about, or it would break further rules.
constexpr const char* IDLE = R"(<segment label="idle_1" frames="1-4"/>)";
constexpr const char* SKILL = R"(<segment label="skill_1" frames="5-9" action="7"/>)";
// The action stands 2 frames after the start, inside the 1 to 4 that the grammar allows.
constexpr const char* ATTACK = R"(<segment label="attack" frames="10-16" action="12"/>)";
constexpr const char* DEAD = R"(<segment label="dead_1" frames="17-19"/>)";
constexpr const char* RUSH = R"(<segment label="rush" frames="20-23"/>)";

/// The parts one after the other.
std::string join(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts)
        out.append(part);
    return out;
}

/// A unit "BSTestTroll" of the given header attributes and body.
std::vector<std::string> problemsOf(const std::string& body, const std::string& header = HEADER) {
    // Header and body are pasted in as raw XML. A case that breaks a header attribute therefore
    // passes a complete header of its own.
    std::string xml =
        join({R"(<animations kind="unit" folder="assets/res/units"><animation name="BSTestTroll" )", header,
              ">", body, "</animation></animations>"});
    return UnitGrammar::problems(orvane::AnimationSource::parse(xml).at(0));
}

// The extra elements follow the last segment, yet their frame numbers may point back into any
// segment, as at="6" does into skill_1.
std::string withAll(std::string_view extra = "") {
    return join({IDLE, SKILL, ATTACK, DEAD, RUSH, extra});
}

TEST(UnitGrammarTest, TheDeparturesOfTheFamilyAreAllowedForms) {
    struct Form {
        const char* what;
        std::string body;
    };
    // Each body departs from the plain unit in one respect and still covers the 23 frames. In the
    // last form the attack segment ends at frame 15, frame 16 carries a further end_attack with
    // its own script, and skill_1 is set a second time on frame 8.
    const std::vector<Form> forms = {
        {"the plain form with its tags", withAll(R"(<frame at="6" sound="BSTrollSkill.mp3"/>)"
                                                 R"(<frame at="17" sound="BSTrollHurt.mp3"/>)")},
        {"a skill that runs on into the attack",
         join({IDLE, R"(<segment label="skill_1" frames="5-9" action="7" close="none"/>)", ATTACK, DEAD,
               RUSH})},
        {"a skill whose tail loops", join({IDLE,
                                           R"(<segment label="skill_1" frames="5-9" action="7")"
                                           R"( close="gotoAndPlay skill_1_action"/>)",
                                           ATTACK, DEAD, RUSH})},
        {"a skill held by a stop, without an action frame",
         join({IDLE, R"(<segment label="skill_1" frames="5-9" close="stop"/>)", ATTACK, DEAD, RUSH})},
        {"an attack whose action label is numbered", join({IDLE, SKILL,
                                                           R"(<segment label="attack" frames="10-16"/>)"
                                                           R"(<frame at="11" label="attack_action1"/>)",
                                                           DEAD, RUSH})},
        {"a doubled label and a second end frame",
         join(
             {IDLE, SKILL, R"(<segment label="attack" frames="10-15" action="12"/>)",
              R"(<frame at="16" label="end_attack" script="gotoAndPlay idle_1"/><frame at="8" label="skill_1"/>)",
              DEAD, RUSH})},
    };
    for (const Form& form : forms)
        EXPECT_THAT(problemsOf(form.body), IsEmpty()) << form.what;
}

TEST(UnitGrammarTest, EachBrokenRuleIsNamedWithTheDocumentAndFrame) {
    struct Broken {
        std::string body;
        std::string header;
        std::string sentence;
    };
    // Lacks the frames 20 to 23. The first case fills them with an idle_2, so that the missing
    // rush is not mixed up with missing frames.
    const std::string noRush = join({IDLE, SKILL, ATTACK, DEAD});
    // Each row gives the body, the header and the sentence expected. The numbers in a sentence
    // follow from its row: an action on frame 15 of an attack that starts at 10 is 5 frames in,
    // over the limit of 4; idle_1 on frames 1-3 has 3 frames, under the least of 4; an upper y of
    // 4 lies beyond the family's -7. Where a rule concerns the document as a whole, the sentence
    // names no frame.
    const std::vector<Broken> cases = {
        {join({noRush, R"(<segment label="idle_2" frames="20-23" close="gotoAndPlay idle_1"/>)"}), HEADER,
         R"(BSTestTroll: there is no "rush" segment)"},
        {join({IDLE, SKILL, ATTACK, DEAD,
               R"(<segment label="rush" frames="20-23" close="gotoAndPlay idle_1"/>)"}),
         HEADER,
         R"(BSTestTroll frame 23: "end_rush" must close with "gotoAndPlay rush", not "gotoAndPlay idle_1")"},
        {join({IDLE, SKILL, R"(<segment label="attack" frames="10-16" action="15"/>)", DEAD, RUSH}), HEADER,
         R"(BSTestTroll frame 15: "attack_action" must stand 1 to 4 frames after "attack" (frame 10))"},
        {withAll(R"(<frame at="2" sound="BSTrollAttack.mp3"/>)"), HEADER,
         R"(BSTestTroll frame 2: a sound tag stands in "idle_1" or "rush")"},
        {withAll(R"(<frame at="23" sound="BSTrollAttack.mp3"/>)"), HEADER,
         "BSTestTroll frame 23: a sound tag stands on the last frame"},
        {withAll(R"(<frame at="18" sound="BSTrollHurt.mp3"/>)"), HEADER,
         R"(BSTestTroll frame 18: a sound of "dead_1" stands only on its first frame, the hurt cry)"},
        {withAll(R"(<frame at="6" script="resetSlow 6"/>)"), HEADER,
         R"(BSTestTroll frame 6: "resetSlow 6" is no script of a unit: only gotoAndPlay with a label, and stop)"},
        {withAll(R"(<frame at="6" script="gotoAndPlay leap"/>)"), HEADER,
         R"(BSTestTroll frame 6: "gotoAndPlay" goes to "leap", which no frame carries)"},
        {join({IDLE, SKILL, ATTACK, R"(<segment label="dead_1" frames="17-17" close="none"/>)",
               R"(<frame at="18-19" label="end_dead_1"/>)", RUSH}),
         HEADER, R"(BSTestTroll frame 18: "end_dead_1" closes nothing: the frame has no script)"},
        {join({R"(<segment label="idle_1" frames="1-3"/><frame at="4" label="else_1"/>)", SKILL, ATTACK, DEAD,
               RUSH}),
         HEADER, R"(BSTestTroll frame 1: "idle_1" has 3 frames, not 4 to 8)"},
        {withAll(R"(<frame at="3" label="jump"/>)"), HEADER,
         R"(BSTestTroll frame 3: "jump" is no label of a unit)"},
        {withAll(), R"(frames="23" slow="5" stem="Bmpd_1399971678121_4336951" x="-113 -7" y="-228 -44")",
         "BSTestTroll: slow 5 lies outside 1 to 3"},
        {withAll(), R"(frames="23" slow="3" stem="Bmpd_1399971678121_4336951" x="-113 -7" y="-228 4")",
         "BSTestTroll: y from -228 to 4 leaves the family's -516 to -7: every figure stands above its ground "
         "point"},
        {withAll(), R"(frames="23" slow="3" stem="Bmpd_1399971678121_4336951")",
         "BSTestTroll: the bounds of the offsets (x and y) are missing"},
        {join({R"(<segment label="idle_1" frames="2-4"/>)", SKILL, ATTACK, DEAD, RUSH}), HEADER,
         "BSTestTroll frame 1: the first frame carries no segment label"},
        {join({IDLE, SKILL, ATTACK, DEAD, R"(<segment label="rush" frames="20-22"/>)"}), HEADER,
         "BSTestTroll frame 23: the last frame must be an end frame with a closing script"},
        {join({IDLE, R"(<segment label="skill_2" frames="5-9" action="7"/>)", ATTACK, DEAD, RUSH}), HEADER,
         R"(BSTestTroll frame 5: "skill_2" stands without "skill_1")"},
        {join({IDLE, R"(<segment label="skill_1" frames="5-9" close="gotoAndPlay rush"/>)", ATTACK, DEAD,
               RUSH}),
         HEADER,
         R"(BSTestTroll frame 9: "end_skill_1" must close with a stop, at "idle_1" or inside the skill, not "gotoAndPlay rush")"},
        {join({IDLE, SKILL, R"(<segment label="attack" frames="10-16"/>)",
               R"(<frame at="11" label="attack_action1"/><frame at="12" label="else_1"/>)"
               R"(<frame at="13" label="attack_action2"/>)",
               DEAD, RUSH}),
         HEADER, R"(BSTestTroll: the attack in phases has no "else_2")"},
    };
    // Contains, not equality, because one fault may break several rules at once. Further problems
    // in the list are therefore not noticed here.
    for (const Broken& broken : cases)
        EXPECT_THAT(problemsOf(broken.body, broken.header), Contains(broken.sentence)) << broken.sentence;
}

} // namespace
} // namespace tq::content::anim
