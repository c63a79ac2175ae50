/*
 * Synthesises short sounds from named recipes, each a function that layers tones, noise bursts and
 * ringing partials into one SoundSignal. A table ties each function to its name, default length
 * and echo, and the extra parameters it reads; it is built once and then searched by name. A
 * caller finds a recipe, takes its defaults, overwrites some values and renders, which runs the
 * function once per hit and lays the echo over the sum. The functions keep no state and read their
 * numbers by name, and a missing name throws, so table and functions must agree.
 */
#include "tools/content/sound/SoundRecipeBook.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <stdexcept>

namespace tq::content::sound {
namespace {

/// The shared start of every recipe: its pitch factor, length, brightness and seed.
struct Basics {
    // Multiplies the base frequencies written in the recipes, so 2 lifts a sound by an octave.
    double pitch;
    // In seconds. When the book plays several hits, this is the length of one hit and not of the
    // whole sound.
    double length;
    double bright;
    // Cut to a whole number, then spread by seedFor in 32-bit arithmetic that wraps on overflow.
    // Layers of one sound must pass different layer numbers, or they get the same noise and merely
    // add up to a louder copy.
    std::uint32_t seed;

    explicit Basics(const RecipeSettings& s)
        : pitch(s("pitch")), length(s("length")), bright(s("bright")),
          seed(static_cast<std::uint32_t>(s("seed"))) {}
    /// A seed of its own for each noisy layer of one sound.
    std::uint32_t seedFor(std::uint32_t layer) const { return seed * 2654435761u + layer * 40503u + 1; }
};

/// Noise shaped by a filter whose cut-off glides, as the body of swishes, fire and wind.
SoundSignal filteredNoise(double length, std::uint32_t seed, Envelope envelope, FilterKind kind, Glide cutoff,
                          double q = 0.7) {
    SoundSignal out(length);
    // The envelope shapes the noise before the filter runs, and the cut-off glides over the whole
    // signal, which here is as long as the tone.
    out.add({.wave = WaveForm::Noise, .length = length, .envelope = envelope, .seed = seed});
    out.filter(kind, cutoff, q);
    return out;
}

/// Struck metal or glass: inharmonic partials that ring out, the higher ones sooner.
void addPartials(SoundSignal& out, double base, std::span<const double> ratios, double start, double length,
                 double decay, double gain) {
    // The first partial keeps the full decay and gain. The second gets decay / 1.6 and gain / 1.7,
    // so a gain of 0.5 gives 0.5, 0.29, 0.21 and so on.
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        double partDecay = decay / (1 + 0.6 * static_cast<double>(i));
        double partGain = gain / (1 + 0.7 * static_cast<double>(i));
        // Each partial sags by 0.3 % until the signal ends. A start past the end makes the length
        // negative, which add turns into no samples: burst starts its glow at 0.01 s, so a hit of
        // 0.00625 s simply has none.
        out.add({.wave = WaveForm::Sine,
                 .pitch = {base * ratios[i], base * ratios[i] * 0.997},
                 .start = start,
                 .length = length - start,
                 .gain = partGain,
                 .envelope = {.attack = 0.001, .decay = partDecay, .release = 0.02}});
    }
}

/// A low thump whose pitch drops fast, under every blow.
void addThump(SoundSignal& out, double from, double to, double decay, double gain, double start = 0) {
    // The bend of 0.4 puts most of the drop at the front: from 150 to 42, the pitch is already
    // near 90 after a tenth of the way. The glide spans the rest of the signal, however short the
    // decay is.
    out.add({.wave = WaveForm::Sine,
             .pitch = {from, to, 0.4},
             .start = start,
             .length = out.seconds() - start,
             .gain = gain,
             .envelope = {.attack = 0.002, .decay = decay, .release = 0.02}});
}

/// The glide with every value times the factor.
Glide scaled(Glide glide, double factor) {
    // Bend and via position stay as they are, so the scaled glide moves in step with the first. A
    // via of 0 stays 0 and so remains unused.
    glide.from *= factor;
    glide.to *= factor;
    glide.via *= factor;
    return glide;
}

/// A voiced sound: a buzzing source through two formant bands, so that it reads as a throat. Its
/// roughness is breath (noise) and rattle (a fast flutter), each weighed by the caller.
SoundSignal throat(const Basics& b, Glide pitch, double formant1, double formant2, Envelope envelope,
                   double vibratoDepth, double rough, double breath = 1, double rattle = 1) {
    // Two saws and some noise form the raw source, which is then split into three filtered copies
    // and summed.
    SoundSignal source(b.length);
    source.add({.wave = WaveForm::Saw,
                .pitch = pitch,
                .length = b.length,
                .envelope = envelope,
                .vibratoRate = 5.5,
                .vibratoDepth = vibratoDepth});
    // Slightly sharp and with a slower vibrato than the first saw, so the two drift against each
    // other instead of fusing into one: at 230 Hz they lie about 2.8 Hz apart.
    source.add({.wave = WaveForm::Saw,
                .pitch = scaled(pitch, 1.012),
                .length = b.length,
                .gain = 0.6,
                .envelope = envelope,
                .vibratoRate = 4.3,
                .vibratoDepth = vibratoDepth});
    // Some breath stays even at rough 0. With rough 0.5 and breath 0.35 the gain is 0.35 * 0.325,
    // about 0.11.
    source.add({.wave = WaveForm::Noise,
                .length = b.length,
                .gain = breath * (0.15 + 0.35 * rough),
                .envelope = envelope,
                .seed = b.seedFor(1)});
    // A higher voice comes from a smaller throat, whose bands lie higher too.
    double throatSize = std::sqrt(b.pitch) * b.bright;
    // Both formant bands are cut from the unfiltered source. The filter works in place, so these
    // copies must be made before the low-pass below dulls the source itself. The square root above
    // makes the bands move less than the voice: a pitch of 4 only doubles them.
    SoundSignal low = source;
    low.filter(FilterKind::BandPass, {formant1 * throatSize, formant1 * throatSize}, 2.5);
    SoundSignal high = source;
    high.filter(FilterKind::BandPass, {formant2 * throatSize, formant2 * throatSize}, 3);
    // What is left of the source becomes the dark chest tone under the first formant.
    source.filter(FilterKind::LowPass, {formant1 * 0.8 * throatSize, formant1 * 0.8 * throatSize});
    SoundSignal out(b.length);
    out.mix(source, 0.5);
    out.mix(low, 1.6);
    out.mix(high, 1.1);
    // Roughness makes the flutter both faster and deeper: 0.5 gives 33 beats a second at a depth
    // of 0.35, before the caller's rattle weighs the depth.
    if (rough > 0)
        out.tremolo(24 + 18 * rough, 0.7 * rough * rattle);
    // Saturating also brings the peak to 1, whatever the layers summed to. Callers that add
    // further layers to the returned voice can therefore weigh them against a known level.
    out.saturate(1 + 1.2 * rough);
    return out;
}

// The blows.

SoundSignal swish(const RecipeSettings& s) {
    Basics b(s);
    double rise = s("rise");
    // The loudest point lies at the rise share of the length, and the decay is fitted to the rest,
    // falling to about 0.08 at the end even before the release. With rise 0.4 and 0.22 s the
    // attack is 0.088 s and the decay 0.053 s. A rise of 1 would make the decay 0, which the
    // envelope takes as holding full level.
    Envelope shape{
        .attack = rise * b.length, .decay = (1 - rise) * b.length / 2.5, .release = 0.3 * b.length};
    // The band sweeps upwards, quickly at first because the bend is below 1.
    SoundSignal out = filteredNoise(b.length, b.seedFor(0), shape, FilterKind::BandPass,
                                    {500 * b.pitch * b.bright, 2600 * b.pitch * b.bright, 0.6}, 1.6);
    // This ceiling sinks while the band climbs, so the swish ends duller than the sweep alone
    // would leave it.
    out.filter(FilterKind::LowPass, {7000 * b.bright, 1800 * b.bright});
    return out;
}

// Builds on swish with the same settings, so this recipe must list rise among its own parameters
// although the ring and the bite are what it adds.
SoundSignal slash(const RecipeSettings& s) {
    Basics b(s);
    SoundSignal out = swish(s);
    // The moment at which the swish is loudest, so metal and bite land on its crest: 0.3 * 0.3 s
    // is 0.09 s in.
    double strike = s("rise") * b.length;
    double ring = s("ring");
    static constexpr std::array<double, 4> BLADE{1, 1.59, 2.37, 3.11};
    // ring drives both how long and how loud the blade sounds; at 0 the gain is 0 and only swish
    // and bite are heard.
    addPartials(out, 2100 * b.pitch, BLADE, strike, b.length, 0.05 + 0.25 * ring, 0.35 * ring);
    // Layer 3 keeps this noise apart from layer 0, which swish has already used.
    SoundSignal bite = filteredNoise(0.04, b.seedFor(3), {.attack = 0.001, .decay = 0.008, .release = 0.005},
                                     FilterKind::HighPass, {2500 * b.bright, 2500 * b.bright});
    out.mix(bite, 0.8, strike);
    return out;
}

// A sinking thump and a noise burst share the signal, and body shifts the weight from one to the
// other.
SoundSignal impact(const RecipeSettings& s) {
    Basics b(s);
    double body = s("body");
    SoundSignal out(b.length);
    addThump(out, 150 * b.pitch, 42 * b.pitch, 0.03 + 0.15 * b.length, 1.2 * body);
    SoundSignal burst =
        filteredNoise(b.length, b.seedFor(0), {.attack = 0.001, .decay = 0.06, .release = 0.05},
                      FilterKind::LowPass, {3200 * b.bright, 260 * b.bright, 0.5});
    // Falls as body grows but does not reach 0 within the range: body 0.7 gives thump 0.84 and
    // noise 0.65, body 1 gives 1.2 and 0.26.
    out.mix(burst, 1.3 * (1.2 - body));
    // Runs last, so that thump and noise are bent together and the sum comes out with a peak of 1.
    out.saturate(1.5);
    return out;
}

// The decays are fixed times and do not scale with the length, so a longer punch gains a quiet
// tail and not a longer blow. body weighs the thump alone.
SoundSignal punch(const RecipeSettings& s) {
    Basics b(s);
    double body = s("body");
    SoundSignal out(b.length);
    addThump(out, 210 * b.pitch, 75 * b.pitch, 0.045, 1.1 * body);
    SoundSignal smack =
        filteredNoise(b.length, b.seedFor(0), {.attack = 0.001, .decay = 0.025, .release = 0.02},
                      FilterKind::LowPass, {2200 * b.bright, 600 * b.bright});
    out.mix(smack, 1.1);
    // A separate 30 ms signal, so that its high-pass leaves the thump untouched. It starts with
    // the smack and gives the blow its edge.
    SoundSignal snap = filteredNoise(0.03, b.seedFor(1), {.attack = 0.0005, .decay = 0.004, .release = 0.004},
                                     FilterKind::HighPass, {1800 * b.bright, 1800 * b.bright});
    out.mix(snap, 0.6);
    out.saturate(1.2);
    return out;
}

// Two sets of partials, a noise click and a short thump start together; ring lengthens only the
// partials.
SoundSignal clang(const RecipeSettings& s) {
    Basics b(s);
    double ring = s("ring");
    SoundSignal out(b.length);
    static constexpr std::array<double, 6> METAL{1, 1.93, 2.72, 3.86, 5.21, 6.83};
    addPartials(out, 640 * b.pitch, METAL, 0, b.length, 0.06 + 0.4 * ring * b.length, 0.5);
    // The same metal 0.6 % sharper and softer. At pitch 1 the lowest pair lies 640 against 643.84
    // Hz, which beats nearly four times a second, and higher pairs beat faster.
    addPartials(out, 640 * b.pitch * 1.006, METAL, 0, b.length, 0.05 + 0.3 * ring * b.length, 0.3);
    SoundSignal hit = filteredNoise(0.05, b.seedFor(0), {.attack = 0.0005, .decay = 0.01, .release = 0.01},
                                    FilterKind::HighPass, {2500 * b.bright, 2500 * b.bright});
    out.mix(hit, 0.9);
    addThump(out, 180 * b.pitch, 90 * b.pitch, 0.03, 0.4);
    return out;
}

// Grains, a grinding noise and a thump are stacked in that order, because the filter on the grains
// works on everything already in the signal.
SoundSignal crunch(const RecipeSettings& s) {
    Basics b(s);
    double grains = s("grains");
    SoundSignal out(b.length);
    // For crackle the pitch is a rate of clicks per second, not a tone: grains 0.5 starts at 420 a
    // second and thins out to 140. The pitch parameter does not touch this rate, only the filters
    // and the thump.
    out.add({.wave = WaveForm::Crackle,
             .pitch = {120 + 600 * grains, 40 + 200 * grains},
             .length = b.length,
             .gain = 1.4,
             .envelope = {.attack = 0.004, .decay = b.length / 2.5, .release = 0.2 * b.length},
             .seed = b.seedFor(0)});
    // Must stay ahead of the mixes below, or it would dull the grind and the thump as well.
    out.filter(FilterKind::LowPass, {2400 * b.pitch * b.bright, 700 * b.pitch * b.bright}, 1.2);
    SoundSignal grind = filteredNoise(
        b.length, b.seedFor(1), {.attack = 0.01, .decay = b.length / 3, .release = 0.3 * b.length},
        FilterKind::LowPass, {700 * b.pitch * b.bright, 250 * b.pitch * b.bright});
    out.mix(grind, 1.2);
    addThump(out, 110 * b.pitch, 45 * b.pitch, 0.08, 0.8);
    out.saturate(1.3);
    return out;
}

// The voices.

SoundSignal roar(const RecipeSettings& s) {
    Basics b(s);
    double rough = s("rough");
    // A decay of 0 holds full level between the attack and the release, here for the middle 30 %
    // of the length.
    Envelope swell{.attack = 0.25 * b.length, .decay = 0, .release = 0.45 * b.length};
    // The voice climbs to its height as the roar swells and sinks as it dies: the pitch is what
    // tells a roar from a rush of air. Roughness is mostly a voice an octave below, not noise.
    Glide voice{.from = 95 * b.pitch, .to = 70 * b.pitch, .via = 150 * b.pitch, .viaAt = 0.3};
    SoundSignal out = throat(b, voice, 560, 1250, swell, 0.01, rough, 0.35, 0.35);
    // The octave below follows the same glide and swell as the voice: 47.5 up to 75 and down to 35
    // at pitch 1. It is mixed in after throat has set the voice's peak to 1, so its share does not
    // hang on how loud the throat's layers were.
    SoundSignal under(b.length);
    under.add({.wave = WaveForm::Saw,
               .pitch = scaled(voice, 0.5),
               .length = b.length,
               .gain = 0.2 + 0.5 * rough,
               .envelope = swell,
               .vibratoRate = 5.5,
               .vibratoDepth = 0.025});
    under.filter(FilterKind::LowPass, {700 * b.bright, 700 * b.bright}, 1.2);
    out.mix(under, 0.35);
    // The mouth opens and closes with the voice: this cut-off peaks at 0.3 of the length, as the
    // pitch does. It covers both layers, so it comes after the mix.
    out.filter(FilterKind::LowPass,
               {.from = 1500 * b.bright, .to = 800 * b.bright, .via = 3200 * b.bright, .viaAt = 0.3}, 1.2);
    return out;
}

// Uses throat with breath and rattle at full weight, then darkens the result.
SoundSignal growl(const RecipeSettings& s) {
    Basics b(s);
    Envelope shape{.attack = 0.08 * b.length, .decay = 0, .release = 0.35 * b.length};
    SoundSignal out = throat(b, {78 * b.pitch, 66 * b.pitch}, 380, 820, shape, 0.05, s("rough"));
    // Exactly an octave under the voice at both ends, 39 against 78 and 33 against 66. Its gain is
    // small because the voice already peaks at 1.
    out.add({.wave = WaveForm::Square,
             .pitch = {39 * b.pitch, 33 * b.pitch},
             .length = b.length,
             .gain = 0.12,
             .envelope = shape});
    out.filter(FilterKind::LowPass, {1300 * b.bright, 900 * b.bright}, 1.2);
    return out;
}

// Two harsh tones roughly a fifth apart fall together through one band-pass. No throat is used, so
// pitch leaves the band where it is and only bright moves it.
SoundSignal screech(const RecipeSettings& s) {
    Basics b(s);
    double rough = s("rough");
    Envelope shape{.attack = 0.03, .decay = 0, .release = 0.5 * b.length};
    SoundSignal out(b.length);
    out.add({.wave = WaveForm::Saw,
             .pitch = {1250 * b.pitch, 780 * b.pitch, 0.7},
             .length = b.length,
             .envelope = shape,
             .vibratoRate = 11,
             .vibratoDepth = 0.035});
    // Its vibrato differs from the first tone's in rate and depth, so the two do not waver in
    // step.
    out.add({.wave = WaveForm::Square,
             .pitch = {1880 * b.pitch, 1150 * b.pitch, 0.7},
             .length = b.length,
             .gain = 0.3,
             .envelope = shape,
             .vibratoRate = 9,
             .vibratoDepth = 0.04});
    out.filter(FilterKind::BandPass, {2600 * b.bright, 1700 * b.bright}, 1.1);
    // At rough 0 the depth would be 0 and change no sample, so the pass is left out.
    if (rough > 0)
        out.tremolo(40, 0.6 * rough);
    out.saturate(1.5);
    return out;
}

SoundSignal hurt(const RecipeSettings& s) {
    Basics b(s);
    Envelope shape{.attack = 0.015, .decay = 0.5 * b.length, .release = 0.4 * b.length};
    // The end pitch as a share of the start: 0.7 falls from 230 to 161 Hz, while a value above 1
    // makes the cry rise instead.
    double fall = s("fall");
    return throat(b, {230 * b.pitch, 230 * b.pitch * fall, 0.8}, 720, 1250, shape, 0.02, s("rough"));
}

// A throat sound with a 6 ms attack, short enough to read as a burst of voice.
SoundSignal bark(const RecipeSettings& s) {
    Basics b(s);
    Envelope shape{.attack = 0.006, .decay = 0.45 * b.length, .release = 0.3 * b.length};
    SoundSignal out = throat(b, {170 * b.pitch, 120 * b.pitch, 0.6}, 560, 1050, shape, 0.02, s("rough"));
    // Added after throat has levelled the voice to a peak of 1, so 0.3 is its weight against that
    // peak.
    addThump(out, 130 * b.pitch, 70 * b.pitch, 0.03, 0.3);
    return out;
}

// A sine and a softer triangle an octave below it, with breath on the same envelope. The bend of
// 1.3 holds the pitch up early and lets it sink late.
SoundSignal wail(const RecipeSettings& s) {
    Basics b(s);
    double wobble = s("wobble");
    Envelope shape{.attack = 0.3 * b.length, .decay = 0, .release = 0.5 * b.length};
    SoundSignal out(b.length);
    out.add({.wave = WaveForm::Sine,
             .pitch = {540 * b.pitch, 360 * b.pitch, 1.3},
             .length = b.length,
             .envelope = shape,
             .vibratoRate = 4.5,
             .vibratoDepth = 0.06 * wobble});
    // Wavers more slowly than the sine above it, so the octave keeps shifting a little. With
    // wobble 0 both tones run straight.
    out.add({.wave = WaveForm::Triangle,
             .pitch = {270 * b.pitch, 180 * b.pitch, 1.3},
             .length = b.length,
             .gain = 0.35,
             .envelope = shape,
             .vibratoRate = 3.7,
             .vibratoDepth = 0.05 * wobble});
    SoundSignal breath = filteredNoise(b.length, b.seedFor(0), shape, FilterKind::BandPass,
                                       {1400 * b.bright, 900 * b.bright}, 2);
    out.mix(breath, 0.5);
    return out;
}

// A high-pass and a low-pass in a row leave a band of noise. pitch moves only the lower edge,
// bright moves both.
SoundSignal hiss(const RecipeSettings& s) {
    Basics b(s);
    double rise = s("rise");
    Envelope shape{.attack = rise * b.length, .decay = 0, .release = 0.5 * b.length};
    SoundSignal out = filteredNoise(b.length, b.seedFor(0), shape, FilterKind::HighPass,
                                    {3200 * b.pitch * b.bright, 4200 * b.pitch * b.bright}, 0.9);
    out.filter(FilterKind::LowPass, {10000 * b.bright, 8000 * b.bright});
    // A shallow flutter: the level swings between 0.75 and 1.
    out.tremolo(13, 0.25);
    return out;
}

// The spells and the elements.

SoundSignal chime(const RecipeSettings& s) {
    Basics b(s);
    // The fraction is dropped, so 2.9 plays two notes. The range starts at 1, which keeps the
    // division for the gap sound.
    int notes = static_cast<int>(s("notes"));
    static constexpr std::array<double, 6> STEPS{1, 1.25, 1.5, 2, 2.5, 3};
    static constexpr std::array<double, 3> BELL{1, 2.76, 5.4};
    SoundSignal out(b.length);
    // Note starts are spread over the first 55 % of the length, so the last one still has time to
    // ring: three notes in 0.6 s start at 0, 0.11 and 0.22 s.
    double gap = b.length * 0.55 / notes;
    // The steps repeat after six notes, so a seventh starts again from the lowest. Each note rings
    // on under the later ones until the signal ends.
    for (int i = 0; i < notes; ++i)
        addPartials(out, 880 * b.pitch * STEPS[static_cast<std::size_t>(i) % STEPS.size()], BELL, gap * i,
                    b.length, 0.12 + 0.2 * b.length, 0.5);
    out.filter(FilterKind::LowPass, {9000 * b.bright, 9000 * b.bright});
    return out;
}

// Quick notes climb a five-step scale, each a triangle with a fainter, shorter overtone.
SoundSignal sparkle(const RecipeSettings& s) {
    Basics b(s);
    int notes = static_cast<int>(s("notes"));
    static constexpr std::array<double, 5> PENTATONIC{1, 1.125, 1.25, 1.5, 1.667};
    SoundSignal out(b.length);
    double gap = b.length * 0.6 / notes;
    for (int i = 0; i < notes; ++i) {
        // A whole-number division: notes 0 to 4 get the factor 1, notes 5 to 9 get 2. This is a
        // true octave only because the range stops at ten notes; an eleventh would get 3.
        double octave = 1 + static_cast<double>(i / 5);
        // The seventh note, i = 6, gives 1760 * 2 * 1.125 = 3960 Hz at pitch 1.
        double frequency =
            1760 * b.pitch * octave * PENTATONIC[static_cast<std::size_t>(i) % PENTATONIC.size()];
        out.add({.wave = WaveForm::Triangle,
                 .pitch = {frequency, frequency},
                 .start = gap * i,
                 .length = b.length - gap * i,
                 .gain = 0.6,
                 .envelope = {.attack = 0.002, .decay = 0.07, .release = 0.02}});
        // A hair above twice the note, so it shimmers against it, and gone sooner, so that it
        // colours mainly the onset.
        out.add({.wave = WaveForm::Sine,
                 .pitch = {frequency * 2.01, frequency * 2.01},
                 .start = gap * i,
                 .length = b.length - gap * i,
                 .gain = 0.25,
                 .envelope = {.attack = 0.001, .decay = 0.04, .release = 0.02}});
    }
    out.filter(FilterKind::HighPass, {1000 * b.bright, 1000 * b.bright});
    return out;
}

// Closing noise, a thump and a ringing glow are driven together through one saturation; body
// weighs only the thump.
SoundSignal burst(const RecipeSettings& s) {
    Basics b(s);
    double body = s("body");
    SoundSignal out = filteredNoise(b.length, b.seedFor(0),
                                    {.attack = 0.004, .decay = 0.3 * b.length, .release = 0.3 * b.length},
                                    FilterKind::LowPass, {6500 * b.bright, 300 * b.bright, 0.5});
    addThump(out, 120 * b.pitch, 38 * b.pitch, 0.12, 1.3 * body);
    static constexpr std::array<double, 3> GLOW{1, 1.34, 2.01};
    // The glow enters 10 ms after the blast and lasts in proportion to the length, with a decay of
    // 0.15 s for 0.6 s.
    addPartials(out, 1150 * b.pitch, GLOW, 0.01, b.length, 0.25 * b.length, 0.22);
    out.saturate(1.4);
    return out;
}

SoundSignal swirl(const RecipeSettings& s) {
    Basics b(s);
    double turns = s("turns");
    Envelope shape{.attack = 0.2 * b.length, .decay = 0, .release = 0.35 * b.length};
    SoundSignal out = filteredNoise(b.length, b.seedFor(0), shape, FilterKind::BandPass,
                                    {700 * b.pitch * b.bright, 1500 * b.pitch * b.bright}, 1.8);
    // Runs before the tone is added, so only the noise swells and fades. The tone wavers in pitch
    // at the same rate and from the same phase instead, highest when the noise is loudest. Six
    // turns a second over 0.6 s make 3.6 passes.
    out.tremolo(turns, 0.75);
    out.add({.wave = WaveForm::Sine,
             .pitch = {600 * b.pitch, 900 * b.pitch},
             .length = b.length,
             .gain = 0.25,
             .envelope = shape,
             .vibratoRate = turns,
             .vibratoDepth = 0.12});
    return out;
}

// Three layers on one envelope: a hiss that opens up, a low roar beneath and crackling pops.
SoundSignal fire(const RecipeSettings& s) {
    Basics b(s);
    double crackle = s("crackle");
    Envelope shape{.attack = 0.15 * b.length, .decay = 0, .release = 0.5 * b.length};
    SoundSignal out = filteredNoise(b.length, b.seedFor(0), shape, FilterKind::LowPass,
                                    {700 * b.pitch * b.bright, 2600 * b.pitch * b.bright, 0.7}, 1.1);
    // Follows pitch but not bright, so a darker fire keeps its low roar.
    SoundSignal roarOfIt = filteredNoise(b.length, b.seedFor(1), shape, FilterKind::LowPass,
                                         {220 * b.pitch, 320 * b.pitch}, 1.5);
    out.mix(roarOfIt, 1.5);
    SoundSignal pops(b.length);
    // crackle sets both how dense and how loud the pops are: 0.5 gives 190 a second at gain 0.75,
    // and 0 silences them.
    pops.add({.wave = WaveForm::Crackle,
              .pitch = {40 + 300 * crackle, 40 + 300 * crackle},
              .length = b.length,
              .gain = 1.5 * crackle,
              .envelope = shape,
              .seed = b.seedFor(2)});
    // The pops have a signal of their own so that this high-pass does not strip the low layers.
    pops.filter(FilterKind::HighPass, {1200 * b.bright, 1200 * b.bright});
    out.mix(pops, 1);
    out.saturate(1.2);
    return out;
}

// The crack comes first, as dense clicks that thin out, then a snap, glassy partials and a small
// thump are laid over it.
SoundSignal ice(const RecipeSettings& s) {
    Basics b(s);
    double shimmer = s("shimmer");
    SoundSignal out(b.length);
    out.add({.wave = WaveForm::Crackle,
             .pitch = {900, 150},
             .length = b.length,
             .gain = 1.6,
             .envelope = {.attack = 0.0005, .decay = 0.06, .release = 0.02},
             .seed = b.seedFor(0)});
    // Has to run while only the clicks are in the signal; later it would take away the thump,
    // which lies at 320 Hz and below.
    out.filter(FilterKind::HighPass, {2200 * b.bright, 2200 * b.bright});
    SoundSignal snap = filteredNoise(0.06, b.seedFor(1), {.attack = 0.0005, .decay = 0.012, .release = 0.01},
                                     FilterKind::HighPass, {3800 * b.bright, 3800 * b.bright});
    out.mix(snap, 1);
    static constexpr std::array<double, 4> GLASS{1, 1.5, 2.02, 2.98};
    // shimmer changes only the loudness of the ring; its decay follows the length, 0.225 s for 0.5
    // s.
    addPartials(out, 2400 * b.pitch, GLASS, 0.005, b.length, 0.1 + 0.25 * b.length, 0.35 * shimmer);
    addThump(out, 320 * b.pitch, 160 * b.pitch, 0.025, 0.35);
    return out;
}

SoundSignal flight(const RecipeSettings& s) {
    Basics b(s);
    double rise = s("rise");
    double tone = s("tone");
    // The band and the tone both climb by this factor, the band's top a little further.
    double climb = s("climb");
    // Attack and release together fill the whole length, so the level rises to one point and falls
    // straight away: rise 0.5 over 0.4 s gives 0.2 s each way.
    Envelope shape{.attack = rise * b.length, .decay = 0, .release = (1 - rise) * b.length};
    // With climb 1.5 the band goes from 650 to 1500 while the tone goes from 700 to 1050. A climb
    // of 0.5 makes both sink.
    SoundSignal out = filteredNoise(b.length, b.seedFor(0), shape, FilterKind::BandPass,
                                    {650 * b.pitch * b.bright, 1000 * climb * b.pitch * b.bright, 0.8}, 1.4);
    if (tone > 0)
        out.add({.wave = WaveForm::Triangle,
                 .pitch = {700 * b.pitch, 700 * climb * b.pitch, 0.8},
                 .length = b.length,
                 .gain = 0.5 * tone,
                 .envelope = shape,
                 .vibratoRate = 14,
                 .vibratoDepth = 0.04});
    return out;
}

// A square and a saw a little over an octave above it spin up together while the low-pass opens.
SoundSignal whirr(const RecipeSettings& s) {
    Basics b(s);
    double rough = s("rough");
    Envelope shape{.attack = 0.1 * b.length, .decay = 0, .release = 0.3 * b.length};
    SoundSignal out(b.length);
    out.add({.wave = WaveForm::Square,
             .pitch = {90 * b.pitch, 200 * b.pitch, 0.6},
             .length = b.length,
             .envelope = shape});
    out.add({.wave = WaveForm::Saw,
             .pitch = {181 * b.pitch, 402 * b.pitch, 0.6},
             .length = b.length,
             .gain = 0.5,
             .envelope = shape});
    out.filter(FilterKind::LowPass, {900 * b.bright, 2400 * b.bright}, 2);
    // The buzz rate scales with pitch, so a machine tuned higher also rattles faster.
    if (rough > 0)
        out.tremolo(32 * b.pitch, 0.6 * rough);
    // Mixed in after the low-pass and the tremolo, so it stays bright and steady over the buzz.
    SoundSignal servo = filteredNoise(b.length, b.seedFor(0), shape, FilterKind::HighPass,
                                      {3000 * b.bright, 3000 * b.bright});
    out.mix(servo, 0.15);
    return out;
}

SoundSignal gust(const RecipeSettings& s) {
    Basics b(s);
    Envelope shape{.attack = 0.35 * b.length, .decay = 0, .release = 0.45 * b.length};
    SoundSignal out = filteredNoise(b.length, b.seedFor(0), shape, FilterKind::BandPass,
                                    {450 * b.pitch * b.bright, 1300 * b.pitch * b.bright, 1.2}, 1.3);
    // Only the whistling band comes and goes, down to 0.45 of its level. The low layer is mixed in
    // afterwards and carries the wind through the lulls; its cut-off is fixed and follows neither
    // pitch nor bright.
    out.tremolo(s("turns"), 0.55);
    SoundSignal low = filteredNoise(b.length, b.seedFor(1), shape, FilterKind::LowPass, {300, 300});
    out.mix(low, 0.8);
    return out;
}

// Low noise, a wavering sine and sparse clicks share one envelope. body weighs only the sine.
SoundSignal rumble(const RecipeSettings& s) {
    Basics b(s);
    double body = s("body");
    Envelope shape{.attack = 0.08 * b.length, .decay = 0, .release = 0.35 * b.length};
    SoundSignal out = filteredNoise(b.length, b.seedFor(0), shape, FilterKind::LowPass,
                                    {220 * b.pitch * b.bright, 160 * b.pitch * b.bright}, 1.2);
    out.add({.wave = WaveForm::Sine,
             .pitch = {58 * b.pitch, 48 * b.pitch},
             .length = b.length,
             .gain = 0.7 * body,
             .envelope = shape,
             .vibratoRate = 7,
             .vibratoDepth = 0.1});
    SoundSignal pebbles(b.length);
    // Fifty clicks a second, whatever the pitch parameter says.
    pebbles.add({.wave = WaveForm::Crackle,
                 .pitch = {50, 50},
                 .length = b.length,
                 .gain = 1.2,
                 .envelope = shape,
                 .seed = b.seedFor(1)});
    pebbles.filter(FilterKind::LowPass, {1100 * b.bright, 1100 * b.bright});
    out.mix(pebbles, 1);
    // Comes after the mixes so that the layers roll as one, and before the saturation, which
    // flattens the swing a little.
    out.tremolo(9, 0.4);
    out.saturate(1.3);
    return out;
}

// The description is stored as a view and not copied, so it must point at text that outlives the
// table. The string literals used here do.
RecipeParameter own(std::string name, double fallback, double least, double most, std::string_view says) {
    return {std::move(name), fallback, least, most, says};
}

// Each row gives name, description, length, echo, own parameters and function, in that order. A
// function may read only the common parameters and those in its row, or it throws when rendered.
// Names must differ, since find stops at the first match.
std::vector<SoundRecipe> makeRecipes() {
    // Shared parameters with their usual fallbacks. Rows that need another fallback build their
    // own and borrow only the description.
    const RecipeParameter rise = own("rise", 0.4, 0.05, 0.95, "where along the sound it is loudest");
    const RecipeParameter ring = own("ring", 0.5, 0, 1, "how long struck metal rings");
    const RecipeParameter body = own("body", 0.7, 0, 1, "the weight of the low thump against the noise");
    const RecipeParameter rough = own("rough", 0.4, 0, 1, "how rough and rattling the voice is");
    const RecipeParameter notes = own("notes", 3, 1, 10, "how many notes ring one after another");
    return {
        {"swish", "a blade or a limb cutting the air", 0.22, 0, {rise}, swish},
        {"slash",
         "a blade that cuts and rings",
         0.3,
         0,
         {own("rise", 0.3, 0.05, 0.95, rise.says), ring},
         slash},
        {"impact", "a heavy blow landing, a deep thump", 0.35, 0, {body}, impact},
        {"punch",
         "a fist or a kick landing, short and dry",
         0.18,
         0,
         {own("body", 0.6, 0, 1, body.says)},
         punch},
        {"clang", "metal struck on metal", 0.45, 0.15, {own("ring", 0.7, 0, 1, ring.says)}, clang},
        {"crunch",
         "stone that breaks and grinds",
         0.4,
         0,
         {own("grains", 0.5, 0, 1, "how dense the grit is")},
         crunch},
        {"roar",
         "a great beast's roar, swelling and falling",
         0.8,
         0.1,
         {own("rough", 0.5, 0, 1, rough.says)},
         roar},
        {"growl", "a low, rough, threatening voice", 0.5, 0, {own("rough", 0.7, 0, 1, rough.says)}, growl},
        {"screech",
         "a shrill cry of a bird, a bat or a fiend",
         0.4,
         0.1,
         {own("rough", 0.3, 0, 1, rough.says)},
         screech},
        {"hurt",
         "a cry of pain that falls away",
         0.4,
         0,
         {own("rough", 0.3, 0, 1, rough.says),
          own("fall", 0.7, 0.3, 1.2, "where the pitch ends, as a share of the start")},
         hurt},
        {"bark", "a short bark or snarl", 0.18, 0, {rough}, bark},
        {"wail",
         "a hollow ghostly moan",
         0.8,
         0.3,
         {own("wobble", 0.5, 0, 1, "how much the voice wavers")},
         wail},
        {"hiss", "a snake's hiss", 0.45, 0, {own("rise", 0.25, 0.05, 0.95, rise.says)}, hiss},
        {"chime", "a spell: bell-like notes rising", 0.6, 0.35, {notes}, chime},
        {"sparkle",
         "coins or gems: quick high glints",
         0.5,
         0.3,
         {own("notes", 5, 1, 10, notes.says)},
         sparkle},
        {"burst", "a magic blast: a boom with a glow", 0.6, 0.1, {own("body", 0.6, 0, 1, body.says)}, burst},
        {"swirl",
         "a whirl of wind or magic spinning around",
         0.6,
         0.1,
         {own("turns", 6, 0.5, 20, "how many times a second it spins past")},
         swirl},
        {"fire",
         "flames that flare up and crackle",
         0.6,
         0,
         {own("crackle", 0.5, 0, 1, "how much it crackles")},
         fire},
        {"ice",
         "ice that cracks, with a glassy shimmer",
         0.5,
         0.2,
         {own("shimmer", 0.6, 0, 1, "how much the ice rings after the crack")},
         ice},
        {"flight",
         "something flying past, a missile's whoosh",
         0.4,
         0,
         {own("rise", 0.5, 0.05, 0.95, rise.says), own("tone", 0, 0, 1, "a singing tone over the whoosh"),
          own("climb", 1.5, 0.5, 4, "how far its pitch climbs as it flies, as a factor")},
         flight},
        {"whirr", "a machine spinning up with a buzz", 0.5, 0, {rough}, whirr},
        {"gust",
         "a gust of wind",
         0.6,
         0,
         {own("turns", 2.5, 0.5, 12, "how fast the gusts come and go")},
         gust},
        {"rumble", "a deep rolling rumble", 0.6, 0, {own("body", 0.6, 0, 1, body.says)}, rumble},
    };
}

} // namespace

double RecipeSettings::operator()(std::string_view name) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    auto found = values_.find(name);
    if (found == values_.end())
        throw std::out_of_range("a recipe asked for the parameter " + std::string(name) + ", which it lacks");
    return found->second;
}

// The table is built on the first call and not changed afterwards, so the references and pointers
// handed out stay valid until the program shuts down.
const std::vector<SoundRecipe>& SoundRecipeBook::all() {
    static const std::vector<SoundRecipe> recipes = makeRecipes();
    return recipes;
}

// Compares names exactly, upper and lower case included, and points into the shared table, so the
// caller must not delete the result.
const SoundRecipe* SoundRecipeBook::find(std::string_view name) {
    for (const SoundRecipe& recipe : all())
        if (recipe.name == name)
            return &recipe;
    return nullptr;
}

// Builds a fresh list on each call, with the recipe's own length and echo as fallbacks. The least
// and most values only travel along as data here: render does not look at them, so settings must
// already lie within them.
std::vector<RecipeParameter> SoundRecipeBook::parametersOf(const SoundRecipe& recipe) {
    std::vector<RecipeParameter> out{
        {"pitch", 1, 0.25, 4, "all pitches and bands, as a factor"},
        {"length", recipe.length, SHORTEST, LONGEST, "seconds"},
        {"bright", 1, 0.25, 4, "the filters' cut-offs, as a factor"},
        {"seed", 1, 1, 1e6, "which of the many noises of its kind"},
        {"hits", 1, 1, 8, "how many times it sounds within its length"},
        {"echo", recipe.echo, 0, 0.8, "how loud the echo is"},
        {"delay", 0.09, 0.02, 0.4, "the echo's delay in seconds"},
    };
    out.insert(out.end(), recipe.own.begin(), recipe.own.end());
    return out;
}

// If a recipe's own parameter had the name of a common one, the later entry, its own, would win.
RecipeSettings SoundRecipeBook::defaults(const SoundRecipe& recipe) {
    RecipeSettings settings;
    for (const RecipeParameter& parameter : parametersOf(recipe))
        settings.set(parameter.name, parameter.fallback);
    return settings;
}

SoundSignal SoundRecipeBook::render(const SoundRecipe& recipe, const RecipeSettings& settings) {
    double length = settings("length");
    // Fractions are dropped, so 2.9 means two hits; anything below 2 renders the recipe once at
    // its full length.
    int hits = static_cast<int>(settings("hits"));
    SoundSignal out(length);
    if (hits <= 1) {
        out.mix(recipe.render(settings), 1);
    } else {
        // Each hit a little different, so that a flurry does not sound like a machine.
        static constexpr std::array<double, 4> DETUNE{1, 1.06, 0.95, 1.03};
        // The hits share the length without overlapping: three in 0.6 s last 0.2 s each and start
        // at 0, 0.2 and 0.4 s. Recipe times written as a share of the length shrink along, fixed
        // ones do not.
        double step = length / hits;
        for (int i = 0; i < hits; ++i) {
            // A copy for each hit, changed from the caller's values and not from the previous hit,
            // so that the detuning does not pile up. The fifth hit is back at factor 1, but with
            // another seed.
            RecipeSettings one = settings;
            one.set("length", step);
            one.set("seed", settings("seed") + i);
            one.set("pitch", settings("pitch") * DETUNE[static_cast<std::size_t>(i) % DETUNE.size()]);
            out.mix(recipe.render(one), 1, step * i);
        }
    }
    // Laid over the finished sequence, so it can run across hits, and cut off at the sound's end.
    // With echo 0.2 and delay 0.09 the repeats come at 0.09 s with 0.2, at 0.18 s with 0.07, and
    // so on.
    if (settings("echo") > 0)
        out.echo(settings("delay"), 0.35, settings("echo"));
    return out;
}

} // namespace tq::content::sound
