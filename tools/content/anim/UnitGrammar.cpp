/*
 * Checks one unit animation against the family's rules and returns every breach as a sentence that
 * starts with the unit's name. UnitGrammar::problems turns away a document without frames, then
 * hands the rest to a GrammarCheck, which first indexes the labels by frame number and then runs
 * its checks in turn. The checks share that index and one list of problems, and none stops the
 * others, so a single run reports all that they find. Frames are counted from 1 throughout, in the
 * messages as well as in the lookups.
 */
#include "tools/content/anim/UnitGrammar.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <optional>
#include <set>

namespace tq::content::anim {
namespace {

constexpr std::string_view END_PREFIX = "end_";
constexpr std::string_view SKILL_PREFIX = "skill_";
constexpr std::string_view GOTO = "gotoAndPlay";
constexpr std::string_view STOP = "stop";
constexpr std::string_view IDLE = "idle_1";
constexpr std::string_view ATTACK = "attack";
constexpr std::string_view DEAD = "dead_1";
constexpr std::string_view RUSH = "rush";
constexpr std::string_view SOUND_EXTENSION = ".mp3";

// Both ends of the range are allowed, so a slow of 1, 2 or 3 passes.
constexpr int LEAST_SLOW = 1;
constexpr int GREATEST_SLOW = 3;
constexpr int MOST_SKILLS = 4;
constexpr int MOST_ATTACK_PHASES = 4;
/// How far after its segment's first frame an action frame may stand.
constexpr int ATTACK_ACTION_REACH = 4;
// Skills get a longer wind-up than the attack: with "skill_1" on frame 30, its action frame may
// stand on 31 to 36.
constexpr int SKILL_ACTION_REACH = 6;
/// The offsets of the whole family: every figure stands above its ground point.
constexpr int LEAST_X = -309;
constexpr int GREATEST_X = 20;
constexpr int LEAST_Y = -516;
constexpr int GREATEST_Y = -7;

/// A base segment, the script that closes it and how many frames it may have: enough to
/// breathe, run, strike and fall, and the long attacks in phases of the heroes.
struct BaseSegment {
    std::string_view label;
    // Compared as a whole with what scriptText makes of the end frame, so it has to be spelt in
    // that form: the function, one space, the argument.
    std::string_view close;
    // Both limits count the label's frame and the end frame too.
    int leastFrames;
    int mostFrames;
};

// Idle and rush loop on themselves, the attack falls back to idle, and death stops where it ends.
// All four are compulsory; skills are optional and have their own check.
constexpr std::array<BaseSegment, 4> BASE_SEGMENTS = {{
    {IDLE, "gotoAndPlay idle_1", 4, 8},
    {RUSH, "gotoAndPlay rush", 4, 8},
    {ATTACK, "gotoAndPlay idle_1", 4, 16},
    {DEAD, "stop", 2, 8},
}};

std::string skillLabel(int number) {
    return std::string(SKILL_PREFIX) + std::to_string(number);
}

std::string endOf(std::string_view label) {
    return std::string(END_PREFIX) + std::string(label);
}

/// Every label that the battle, the city and the windows know a unit by.
const std::set<std::string>& familyLabels() {
    // Built on the first call and kept from then on, since checkLabels asks for the set again at
    // every labelled frame.
    static const std::set<std::string> labels = [] {
        std::set<std::string> out;
        for (const BaseSegment& base : BASE_SEGMENTS) {
            out.insert(std::string(base.label));
            out.insert(endOf(base.label));
        }
        // An attack with one strike uses the bare label, an attack in phases the numbered ones;
        // both spellings belong to the family.
        out.insert("attack_action");
        for (int phase = 1; phase <= MOST_ATTACK_PHASES; ++phase)
            out.insert("attack_action" + std::to_string(phase));
        for (int number = 1; number <= MOST_SKILLS; ++number) {
            out.insert(skillLabel(number));
            out.insert(endOf(skillLabel(number)));
            out.insert(skillLabel(number) + "_action");
        }
        // One fewer than the phases, because the first phase opens at "attack" itself: four phases
        // are parted by else_1, else_2 and else_3.
        for (int phase = 1; phase < MOST_ATTACK_PHASES; ++phase)
            out.insert("else_" + std::to_string(phase));
        // This label and "fly" are merely permitted: no other check asks for them or limits where
        // they stand.
        out.insert("else_start_3");
        out.insert("fly");
        return out;
    }();
    return labels;
}

// Tells a label that opens a segment from one that marks a point within it. The skill prefix alone
// is not enough, as "skill_1_action" shares it with "skill_1"; the search for "_action" rules the
// former out.
bool startsSegment(const std::string& label) {
    for (const BaseSegment& base : BASE_SEGMENTS)
        if (label == base.label)
            return true;
    return label.rfind(SKILL_PREFIX, 0) == 0 && label.find("_action") == std::string::npos;
}

// Puts a frame's script into one line, both for messages and for the comparison with
// BaseSegment::close. A frame without a script yields "no script", which equals none of the closes
// and so fails that comparison without a special case.
std::string scriptText(const orvane::BmpFrameRecord& record) {
    if (!record.asScript)
        return "no script";
    if (record.asPara.isNothing())
        return *record.asScript;
    return *record.asScript + " " + record.asPara.toString();
}

class GrammarCheck {
public:
    // emplace leaves an existing entry alone, so a label that occurs twice keeps its earliest
    // frame. The index is shifted by one to give frame numbers: the label of arFrames[0] is stored
    // as frame 1.
    explicit GrammarCheck(const orvane::AnimationSource& unit) : unit_(unit) {
        const auto& frames = unit.document.arFrames;
        for (std::size_t at = 0; at < frames.size(); ++at)
            if (frames[at].frameLabel)
                first_.emplace(*frames[at].frameLabel, static_cast<int>(at + 1));
    }

    // Needs a document with at least one frame, because checkEnds reads the first and the last
    // without asking. The order of the calls is also the order of the messages.
    std::vector<std::string> run() {
        checkDelay();
        checkLabels();
        checkBaseSegments();
        checkSkills();
        checkEnds();
        checkScripts();
        checkActionFrames();
        checkSounds();
        checkOffsets();
        // Moves the list out of the object, so a GrammarCheck is good for one run.
        return std::move(problems_);
    }

private:
    // For a breach that belongs to the document as a whole, such as a missing segment; problemAt
    // is for one that can be pinned to a frame.
    template <class... Args>
    void problem(fmt::format_string<Args...> text, Args&&... args) {
        problems_.push_back(unit_.name + ": " + fmt::format(text, std::forward<Args>(args)...));
    }
    template <class... Args>
    void problemAt(int frame, fmt::format_string<Args...> text, Args&&... args) {
        problems_.push_back(fmt::format("{} frame {}: ", unit_.name, frame) +
                            fmt::format(text, std::forward<Args>(args)...));
    }

    int frameCount() const { return static_cast<int>(unit_.document.arFrames.size()); }
    // Takes a frame number from 1 to frameCount() and does not test it; the subtraction turns it
    // into an index.
    const orvane::BmpFrameRecord& record(int frame) const {
        return unit_.document.arFrames[static_cast<std::size_t>(frame - 1)];
    }
    /// The frame a label stands for: the first that carries it.
    std::optional<int> frameOf(std::string_view label) const {
        auto found = first_.find(std::string(label));
        if (found == first_.end())
            return std::nullopt;
        return found->second;
    }
    /// The frames from a segment's label to its end label, when it has both in that order.
    std::optional<std::pair<int, int>> spanOf(std::string_view label) const {
        // With "idle_1" on frame 1 and "end_idle_1" on frame 6 the span is 1 to 6, both included.
        // A missing label, a missing end and an end that comes too early all give nullopt, so
        // callers that need to tell them apart ask frameOf as well.
        std::optional<int> first = frameOf(label);
        std::optional<int> last = frameOf(endOf(label));
        if (!first || !last || *last <= *first)
            return std::nullopt;
        return std::make_pair(*first, *last);
    }

    void checkDelay() {
        int slow = unit_.document.slow;
        if (slow < LEAST_SLOW || slow > GREATEST_SLOW)
            problem("slow {} lies outside {} to {}", slow, LEAST_SLOW, GREATEST_SLOW);
    }

    void checkLabels() {
        for (int frame = 1; frame <= frameCount(); ++frame) {
            const auto& label = record(frame).frameLabel;
            // Frames without a label are fine; most of a segment's inner frames need none.
            if (label && !familyLabels().count(*label))
                problemAt(frame, "\"{}\" is no label of a unit", *label);
        }
    }

    void checkBaseSegments() {
        for (const BaseSegment& base : BASE_SEGMENTS) {
            // A missing label or end is reported once and the segment is left there, since its
            // closing script and its length can only be judged on a full span.
            if (!frameOf(base.label)) {
                problem("there is no \"{}\" segment", base.label);
                continue;
            }
            std::optional<std::pair<int, int>> span = spanOf(base.label);
            if (!span) {
                problem("\"{}\" (frame {}) has no \"{}\" after it", base.label, *frameOf(base.label),
                        endOf(base.label));
                continue;
            }
            std::string close = scriptText(record(span->second));
            if (close != base.close)
                problemAt(span->second, "\"{}\" must close with \"{}\", not \"{}\"", endOf(base.label),
                          base.close, close);
            // Plus one because both ends count: a span from frame 1 to 6 is 6 frames long, which
            // suits idle's 4 to 8.
            int length = span->second - span->first + 1;
            if (length < base.leastFrames || length > base.mostFrames)
                problemAt(span->first, "\"{}\" has {} frames, not {} to {}", base.label, length,
                          base.leastFrames, base.mostFrames);
        }
    }

    /// skill_1 to skill_4 in turn; a skill that ends closes by a stop, at "idle_1" or back
    /// inside itself, and one without an end runs on into what follows it.
    void checkSkills() {
        for (int number = 1; number <= MOST_SKILLS; ++number) {
            std::string label = skillLabel(number);
            if (!frameOf(label))
                continue;
            // Looks only one number back. If a unit has skill_1 and skill_4 alone, the single
            // complaint is that skill_4 stands without skill_3.
            if (number > 1 && !frameOf(skillLabel(number - 1)))
                problemAt(*frameOf(label), "\"{}\" stands without \"{}\"", label, skillLabel(number - 1));
            std::optional<int> end = frameOf(endOf(label));
            if (!end)
                continue;
            // Both labels are known to exist by now, so an empty span can only mean that they
            // stand in the wrong order.
            std::optional<std::pair<int, int>> span = spanOf(label);
            if (!span) {
                problemAt(*end, "\"{}\" stands before \"{}\"", endOf(label), label);
                continue;
            }
            checkSkillClose(label, *span);
        }
    }

    // Accepts three closes: a stop, a jump to "idle_1", or a jump to a label within the skill's
    // own span, which makes it loop. Anything else, a missing script included, falls through to
    // the message at the bottom.
    void checkSkillClose(const std::string& label, std::pair<int, int> span) {
        const orvane::BmpFrameRecord& end = record(span.second);
        if (end.asScript && *end.asScript == STOP)
            return;
        // Null when the argument is not a string, hence the test of the pointer before it is
        // followed.
        const std::string* target = end.asPara.asString();
        if (end.asScript && *end.asScript == GOTO && target) {
            if (*target == IDLE)
                return;
            // An unknown target gives no frame and is refused here; checkScripts then reports the
            // same frame again for the label that does not exist.
            std::optional<int> frame = frameOf(*target);
            if (frame && *frame >= span.first && *frame <= span.second)
                return;
        }
        problemAt(span.second, "\"{}\" must close with a stop, at \"idle_1\" or inside the skill, not \"{}\"",
                  endOf(label), scriptText(end));
    }

    /// Playback never wraps from the last frame to the first.
    void checkEnds() {
        // The first frame has to open a base segment or a skill; a label such as "fly" or
        // "attack_action" does not count.
        const auto& firstLabel = record(1).frameLabel;
        if (!firstLabel || !startsSegment(*firstLabel))
            problemAt(1, "the first frame carries no segment label");
        int last = frameCount();
        const orvane::BmpFrameRecord& end = record(last);
        // Any stop or gotoAndPlay will do at this point. Whether it is the right one for its
        // segment is settled by checkBaseSegments and checkSkillClose.
        bool closes = end.asScript && (*end.asScript == STOP || *end.asScript == GOTO);
        if (!end.frameLabel || end.frameLabel->rfind(END_PREFIX, 0) != 0 || !closes)
            problemAt(last, "the last frame must be an end frame with a closing script");
        for (int frame = 1; frame <= frameCount(); ++frame) {
            const orvane::BmpFrameRecord& at = record(frame);
            // Covers the end labels in the middle of the document too: without a script there,
            // playback would run on into the next segment.
            if (at.frameLabel && at.frameLabel->rfind(END_PREFIX, 0) == 0 && !at.asScript)
                problemAt(frame, "\"{}\" closes nothing: the frame has no script", *at.frameLabel);
        }
    }

    void checkScripts() {
        for (int frame = 1; frame <= frameCount(); ++frame) {
            const orvane::BmpFrameRecord& at = record(frame);
            if (!at.asScript)
                continue;
            // A stop is finished with here, so that the test for a jump below does not take it for
            // an unknown script.
            if (*at.asScript == STOP) {
                if (!at.asPara.isNothing())
                    problemAt(frame, "\"stop\" takes no argument");
                continue;
            }
            const std::string* target = at.asPara.asString();
            if (*at.asScript != GOTO || !target) {
                problemAt(frame, "\"{}\" is no script of a unit: only gotoAndPlay with a label, and stop",
                          scriptText(at));
                continue;
            }
            // The target may be any label in the document, in any segment; this check only makes
            // sure that the jump lands somewhere.
            if (!frameOf(*target))
                problemAt(frame, "\"gotoAndPlay\" goes to \"{}\", which no frame carries", *target);
        }
    }

    void checkActionFrames() {
        checkAttackActions();
        for (int number = 1; number <= MOST_SKILLS; ++number) {
            std::string label = skillLabel(number);
            // The test is also what lets checkActionFrame look up the segment's label without
            // checking it.
            if (frameOf(label))
                checkActionFrame(label, label + "_action", SKILL_ACTION_REACH);
        }
    }

    /// The attack's action frame stands inside it, and so does every phase label of an attack
    /// in phases (a hero's, which strikes at attack_action1 to attack_action4).
    void checkAttackActions() {
        std::optional<std::pair<int, int>> span = spanOf(ATTACK);
        // Not reported, because checkBaseSegments has already named the missing label or end.
        if (!span)
            return;
        // The bare "attack_action" marks an attack with one strike and takes precedence. Without
        // it the first phase's action frame is held to the same reach.
        bool single = frameOf("attack_action").has_value();
        checkActionFrame(ATTACK, single ? "attack_action" : "attack_action1", ATTACK_ACTION_REACH);
        // "attack_action2" is the sign of an attack in phases. With "attack_action1" alone the
        // attack counts as a single strike and owes no further labels.
        if (single || !frameOf("attack_action2"))
            return;
        std::vector<std::string> phaseLabels;
        // Yields seven labels, attack_action1, else_1, attack_action2 and so on to attack_action4,
        // and from here on all of them are compulsory.
        for (int phase = 1; phase <= MOST_ATTACK_PHASES; ++phase) {
            phaseLabels.push_back("attack_action" + std::to_string(phase));
            if (phase < MOST_ATTACK_PHASES)
                phaseLabels.push_back("else_" + std::to_string(phase));
        }
        for (const std::string& label : phaseLabels) {
            std::optional<int> frame = frameOf(label);
            if (!frame)
                problem("the attack in phases has no \"{}\"", label);
            else if (*frame <= span->first || *frame >= span->second)
                problemAt(*frame, "\"{}\" lies outside the attack (frames {} to {})", label, span->first,
                          span->second);
        }
    }

    // An action frame is optional, so its absence passes. With "attack" on frame 20 and a reach of
    // 4 it may stand on 21 to 24, never on the label's own frame. The segment's label must exist,
    // as it is looked up without a test.
    void checkActionFrame(std::string_view segment, const std::string& action, int reach) {
        std::optional<int> frame = frameOf(action);
        if (!frame)
            return;
        int first = *frameOf(segment);
        if (*frame <= first || *frame > first + reach)
            problemAt(*frame, "\"{}\" must stand 1 to {} frames after \"{}\" (frame {})", action, reach,
                      segment, first);
    }

    void checkSounds() {
        std::optional<std::pair<int, int>> idle = spanOf(IDLE);
        std::optional<std::pair<int, int>> rush = spanOf(RUSH);
        std::optional<std::pair<int, int>> dead = spanOf(DEAD);
        // A segment without a valid span contains no frame, so it simply puts no limit on the
        // sounds.
        auto inside = [](const std::optional<std::pair<int, int>>& span, int frame) {
            return span && frame >= span->first && frame <= span->second;
        };
        for (int frame = 1; frame <= frameCount(); ++frame) {
            const auto& sound = record(frame).sound;
            if (!sound)
                continue;
            // The size is tested first so that the subtraction cannot wrap below zero on a short
            // name; "or equal" also refuses a bare ".mp3" with no name before it.
            if (sound->size() <= SOUND_EXTENSION.size() ||
                sound->compare(sound->size() - SOUND_EXTENSION.size(), SOUND_EXTENSION.size(),
                               SOUND_EXTENSION) != 0)
                problemAt(frame, "the sound tag \"{}\" is no {} file", *sound, SOUND_EXTENSION);
            // The tests are independent of one another, so one misplaced tag can draw several
            // messages.
            if (inside(idle, frame) || inside(rush, frame))
                problemAt(frame, "a sound tag stands in \"idle_1\" or \"rush\"");
            if (frame == frameCount())
                problemAt(frame, "a sound tag stands on the last frame");
            if (inside(dead, frame) && frame != dead->first)
                problemAt(frame, "a sound of \"dead_1\" stands only on its first frame, the hurt cry");
        }
    }

    void checkOffsets() {
        // Everything below measures against these bounds, so without them the check ends here, the
        // test for keys included.
        if (!unit_.xBounds || !unit_.yBounds) {
            problem("the bounds of the offsets (x and y) are missing");
            return;
        }
        auto [leastX, greatestX] = *unit_.xBounds;
        auto [leastY, greatestY] = *unit_.yBounds;
        // Two layers of limits: the document's bounds must fit within the family's, and each fixed
        // offset must then fit within the document's.
        if (leastX < LEAST_X || greatestX > GREATEST_X)
            problem("x from {} to {} leaves the family's {} to {}", leastX, greatestX, LEAST_X, GREATEST_X);
        if (leastY < LEAST_Y || greatestY > GREATEST_Y)
            problem(
                "y from {} to {} leaves the family's {} to {}: every figure stands above its ground point",
                leastY, greatestY, LEAST_Y, GREATEST_Y);
        for (int frame = 1; frame <= frameCount(); ++frame) {
            const orvane::BmpFrameRecord& at = record(frame);
            if (!at.key)
                problemAt(frame, "the frame has no key");
            // fixedOffset runs parallel to arFrames and needs an entry for each frame. Where it is
            // false, the frame's x and y are not compared.
            if (!unit_.fixedOffset[static_cast<std::size_t>(frame - 1)])
                continue;
            if (at.x < leastX || at.x > greatestX || at.y < leastY || at.y > greatestY)
                problemAt(frame, "the offset ({}, {}) lies outside the document's bounds", at.x, at.y);
        }
    }

    // Held by reference, so the source must outlive the check; problems() uses the check within a
    // single expression.
    const orvane::AnimationSource& unit_;
    // The first frame of each label, counted from 1; filled by the constructor and only read after
    // that.
    std::map<std::string, int> first_;
    std::vector<std::string> problems_;
};

} // namespace

std::vector<std::string> UnitGrammar::problems(const orvane::AnimationSource& unit) {
    // Has to come before the checks, which rely on a first frame being there.
    if (unit.document.arFrames.empty())
        return {unit.name + ": the document has no frames"};
    return GrammarCheck(unit).run();
}

} // namespace tq::content::anim
