/*
 * Renders recipes of the SoundRecipeBook through SoundSource and judges the resulting samples,
 * either one by one or through the figures of SoundMeasure. A recipe's default settings, with a
 * few overridden, become an order of one recipe at the loudest level allowed, and the rendered
 * signal is then measured. The tests move from bounds that hold for the whole book to the
 * character of each recipe, the effect of single parameters, the voice of the roar, repeatability
 * and the spacing of hits.
 */
#include <gtest/gtest.h>

#include "tests/tools/content/sound/SoundMeasure.h"
#include "tools/content/sound/SoundRecipeBook.h"
#include "tools/content/sound/SoundSource.h"

namespace tq::content::sound {
namespace {

using test::SoundMeasure;

// Starts from the recipe's defaults and lays the given values over them, so a test names just the
// settings it is about. The order holds the address of the recipe, which must therefore live until
// the render is done.
SoundSignal renderAt(const SoundRecipe& recipe,
                     std::initializer_list<std::pair<std::string, double>> given = {}) {
    RecipeSettings settings = SoundRecipeBook::defaults(recipe);
    for (const auto& [name, value] : given)
        settings.set(name, value);
    SoundOrder order{"x.mp3", "x.xml", 1, SoundSource::LOUDEST, {{&recipe, settings, 0, 1}}};
    return SoundSource::render(order);
}

// Dereferences what find returns without a check, so the name must stand in the book; the table
// test below asserts that before it calls this.
SoundMeasure measure(std::string_view recipe,
                     std::initializer_list<std::pair<std::string, double>> given = {}) {
    return SoundMeasure::of(renderAt(*SoundRecipeBook::find(recipe), given));
}

TEST(SoundRecipeTest, EveryRecipeRendersToTheLengthAskedAndPeaksAtTheLimit) {
    for (const SoundRecipe& recipe : SoundRecipeBook::all()) {
        // The two ends of the allowed range and the recipe's own length, since fades and envelopes
        // are most likely to go wrong at the extremes.
        for (double length : {SoundSource::SHORTEST, recipe.length, SoundRecipeBook::LONGEST}) {
            SCOPED_TRACE(recipe.name + " at " + std::to_string(length) + " s");
            SoundSignal signal = renderAt(recipe, {{"length", length}, {"hits", 2}});
            EXPECT_EQ(signal.samples().size(),
                      static_cast<std::size_t>(std::round(length * SoundSignal::SAMPLE_RATE)));
            double peak = SoundMeasure::of(signal).peakDecibels;
            // The hundredth of a decibel leaves room for rounding. The lower bound also catches
            // silence, for which SoundMeasure leaves the peak at -200 dB.
            EXPECT_LE(peak, SoundSource::LOUDEST + 0.01);
            EXPECT_GT(peak, SoundSource::LOUDEST - 0.5) << "silent";
            // No click at the end: the last millisecond has faded out.
            const std::vector<float>& s = signal.samples();
            // The subtraction is unsigned, so the signal must hold at least 44 samples. The
            // assertion inside ends the whole test at the first loud sample instead of reporting
            // up to 44 of them.
            for (std::size_t i = s.size() - 44; i < s.size(); ++i)
                ASSERT_LT(std::abs(s[i]), 0.05) << "sample " << i;
        }
    }
}

/// Where a sound is loudest: at its very start (a blow) or later (a swell).
enum class Onset { Strike, Swell, Either };

// Each recipe's numbers match its name: a thump is low, a hiss is high, a blow is loudest at once
// and a roar swells.
TEST(SoundRecipeTest, EveryRecipeSoundsLikeItsName) {
    // The bounds of one recipe at its default settings: its spectral centroid in Hz, and the share
    // of its energy below 250 Hz as a fraction from 0 to 1.
    struct Case {
        const char* recipe;
        double leastCentroid;
        double mostCentroid;
        double leastLow;
        double mostLow;
        Onset onset;
    };
    // Read the row of "impact" as: centroid at most 400 Hz, at least 70 % of the energy below 250
    // Hz, and loudest before 0.06 s.
    const Case cases[] = {
        {"swish", 900, 3500, 0, 0.1, Onset::Swell},     {"slash", 2000, 8000, 0, 0.1, Onset::Swell},
        {"impact", 0, 400, 0.7, 1, Onset::Strike},      {"punch", 0, 600, 0.5, 1, Onset::Strike},
        {"clang", 600, 4000, 0, 0.2, Onset::Strike},    {"crunch", 0, 1200, 0.3, 1, Onset::Strike},
        {"roar", 250, 1200, 0, 0.5, Onset::Swell},      {"growl", 150, 800, 0.1, 0.7, Onset::Either},
        {"screech", 1200, 4000, 0, 0.05, Onset::Swell}, {"hurt", 500, 1500, 0, 0.3, Onset::Strike},
        {"bark", 300, 1200, 0, 0.5, Onset::Strike},     {"wail", 250, 900, 0, 0.3, Onset::Swell},
        {"hiss", 4000, 12000, 0, 0.02, Onset::Swell},   {"chime", 900, 4000, 0, 0.02, Onset::Swell},
        {"sparkle", 2000, 8000, 0, 0.01, Onset::Swell}, {"burst", 0, 900, 0.4, 1, Onset::Strike},
        {"swirl", 600, 2500, 0, 0.1, Onset::Swell},     {"fire", 500, 2500, 0.05, 0.6, Onset::Swell},
        {"ice", 2000, 8000, 0, 0.1, Onset::Strike},     {"flight", 800, 3000, 0, 0.05, Onset::Swell},
        {"whirr", 150, 1500, 0.2, 0.9, Onset::Swell},   {"gust", 500, 2500, 0, 0.4, Onset::Swell},
        {"rumble", 0, 200, 0.8, 1, Onset::Swell},
    };
    // Keeps the table in step with the book: a recipe added without a row here fails at once, and
    // the find in the loop catches a row whose recipe is gone.
    ASSERT_EQ(std::size(cases), SoundRecipeBook::all().size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        ASSERT_TRUE(SoundRecipeBook::find(c.recipe));
        SoundMeasure m = measure(c.recipe);
        EXPECT_GE(m.centroid, c.leastCentroid);
        EXPECT_LE(m.centroid, c.mostCentroid);
        EXPECT_GE(m.lowShare, c.leastLow);
        EXPECT_LE(m.lowShare, c.mostLow);
        // The time of the loudest stretch is the middle of a 2048-sample window, so even a blow at
        // the very start reports 1024 / SAMPLE_RATE and not 0. Either leaves the onset unchecked.
        if (c.onset == Onset::Strike) {
            EXPECT_LT(m.loudestAt, 0.06);
        } else if (c.onset == Onset::Swell) {
            EXPECT_GT(m.loudestAt, 0.06);
        }
    }
}

// Compares two renders of the same recipe instead of fixed figures, so retuning a recipe does not
// upset it while the parameter still pulls the right way. The rise must move the loudest moment by
// more than 0.15 s; for body, any gain in low weight will do.
TEST(SoundRecipeTest, ParametersMoveTheSoundTheWayTheySay) {
    EXPECT_GT(measure("growl", {{"pitch", 2}}).centroid, 1.3 * measure("growl").centroid);
    EXPECT_GT(measure("swish", {{"bright", 2}}).centroid, 1.3 * measure("swish").centroid);
    EXPECT_GT(measure("flight", {{"rise", 0.8}}).loudestAt,
              measure("flight", {{"rise", 0.2}}).loudestAt + 0.15);
    EXPECT_GT(measure("impact", {{"body", 1}}).lowShare, measure("impact", {{"body", 0.1}}).lowShare);
}

// A roar is a voice, not a rush of noise: it has a pitch that climbs as it swells and sinks as it
// dies, at any roughness.
TEST(SoundRecipeTest, ARoarIsAVoiceThatClimbsToItsHeightAndFalls) {
    const SoundRecipe& roar = *SoundRecipeBook::find("roar");
    for (double rough : {0.0, 0.5, 1.0}) {
        SCOPED_TRACE("rough " + std::to_string(rough));
        SoundSignal signal = renderAt(roar, {{"rough", rough}});
        std::vector<double> pitches;
        // The track runs in the order of time, so the first and last pitches kept are those of the
        // start and the end. Stretches that are mostly noise, or where no period stood out and the
        // pitch stayed 0, would distort the curve and are dropped.
        for (const SoundMeasure::Voice& voice : SoundMeasure::voiceTrack(signal))
            if (voice.voicing > 0.5 && voice.pitch > 0)
                pitches.push_back(voice.pitch);
        // Must stop the test here, because front, back and the dereferenced maximum below need a
        // list that is not empty.
        ASSERT_GE(pitches.size(), 10u);
        double height = *std::max_element(pitches.begin(), pitches.end());
        // With a height of 260 Hz the first pitch must lie below 200 Hz and the last below 162.5
        // Hz.
        EXPECT_GT(height, 1.3 * pitches.front());
        EXPECT_GT(height, 1.6 * pitches.back());
        EXPECT_GT(SoundMeasure::voicingOf(signal), 0.6);
    }
    // The counterpart that gives the 0.6 above its meaning: sounds made of noise must score
    // clearly lower on the same measure.
    for (const char* noise : {"gust", "hiss", "flight"})
        EXPECT_LT(SoundMeasure::voicingOf(renderAt(*SoundRecipeBook::find(noise))), 0.3) << noise;
}

TEST(SoundRecipeTest, ASoundIsTheSameOnEveryBuildAndItsSeedChoosesAnother) {
    const SoundRecipe& fire = *SoundRecipeBook::find("fire");
    // Exact equality of every sample, with no tolerance: any random part of the recipe has to
    // follow from its settings alone.
    EXPECT_EQ(renderAt(fire).samples(), renderAt(fire).samples());
    EXPECT_NE(renderAt(fire).samples(), renderAt(fire, {{"seed", 2}}).samples());
}

TEST(SoundRecipeTest, HitsRepeatTheSoundEvenlyOverItsLength) {
    SoundSignal signal = renderAt(*SoundRecipeBook::find("punch"), {{"length", 0.6}, {"hits", 3}});
    const std::vector<float>& s = signal.samples();
    // Each third starts with a blow: its loudest sample lies in its first tenth.
    std::size_t third = s.size() / 3;
    // Integer division may leave up to two samples at the end outside the three parts. Loudness is
    // compared by absolute value, since a blow may peak on the negative side. If a third is 8000
    // samples long, its peak must come before sample 800.
    for (std::size_t part = 0; part < 3; ++part) {
        auto begin = s.begin() + static_cast<std::ptrdiff_t>(part * third);
        auto loudest = std::max_element(begin, begin + static_cast<std::ptrdiff_t>(third),
                                        [](float a, float b) { return std::abs(a) < std::abs(b); });
        EXPECT_LT(loudest - begin, static_cast<std::ptrdiff_t>(third / 10)) << "hit " << part;
    }
}

} // namespace
} // namespace tq::content::sound
