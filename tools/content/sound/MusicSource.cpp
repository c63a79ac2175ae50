/*
 * Turns an XML list of music pieces into sound signals in two stages. Reading parses each element
 * into a MusicOrder, resolving chord and note names to frequencies and checking ranges and total
 * length, so the rendering stage can use an order without checking it again. Rendering lays pad,
 * bass and melody into one signal that is longer than the loop, folds the excess back onto the
 * start and then sets the peak. The three layers share nothing but that signal and the tempo.
 */
#include "tools/content/sound/MusicSource.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "tools/content/ContentError.h"
#include "tools/content/sound/SourceValues.h"

namespace tq::content::sound {
namespace {

// Tag names are compared exactly, so case matters.
constexpr std::string_view MUSIC_TAG = "music";
constexpr std::string_view PIECE_TAG = "piece";
constexpr double A4 = 440;
constexpr int A4_OCTAVE = 4;
constexpr int SEMITONES = 12;
/// The octave of a chord's root in the pad; the bass plays an octave lower.
constexpr int PAD_OCTAVE = 3;
// Intervals in semitones above the chord's root.
constexpr int MAJOR_THIRD = 4;
constexpr int MINOR_THIRD = 3;
constexpr int FIFTH = 7;
/// What rings past the end of the loop and is folded onto its start.
constexpr double TAIL = 4;
/// How far a pad chord reaches into the next bar, so that chords cross-fade.
constexpr double PAD_OVERLAP = 0.35;
// As long as PAD_OVERLAP: a chord rises during the same 0.35 s in which the one before it still
// sounds.
constexpr double PAD_ATTACK = 0.35;
constexpr double PAD_RELEASE = 0.5;
/// Two voices a note, apart by this share of the pitch: the slow beating of a string section.
constexpr double PAD_DETUNE = 0.003;
// In beats, so it follows the tempo; MELODY_RING below is in seconds and stays the same at any
// tempo.
constexpr double BASS_BEATS = 1.8;
constexpr double MELODY_RING = 0.25;
constexpr double VIBRATO_RATE = 5;
constexpr double VIBRATO_DEPTH = 0.004;
constexpr double OVERTONE_GAIN = 0.15;
// The echo's delay in beats, which keeps the repeats in rhythm: at tempo 80 a beat is 0.75 s and
// the delay 0.5625 s.
constexpr double ECHO_BEATS = 0.75;
constexpr double ECHO_FEEDBACK = 0.3;
constexpr double ECHO_MIX = 0.25;

// node.fail must not return here: coming back from a [[noreturn]] function is undefined behaviour.
[[noreturn]] void failAt(const SourceNode& node, const std::string& what) {
    node.fail(what);
}

// The fallback is returned as it stands, without a range check, so each caller has to pass one
// that lies within its own bounds.
double number(const SourceNode& node, std::string_view name, double fallback, double least, double most) {
    const SourceAttribute* attribute = node.attribute(name);
    return attribute ? boundedNumber(*attribute, least, most) : fallback;
}

// Reports the attribute's own file and line rather than the element's, which matters when an
// element is spread over several lines.
void onlyAttributes(const SourceNode& node, std::initializer_list<std::string_view> known) {
    for (const SourceAttribute& attribute : node.attributes)
        if (std::find(known.begin(), known.end(), attribute.name) == known.end())
            throw ContentError(*attribute.file, attribute.line,
                               "<" + node.tag + "> has no attribute " + attribute.name);
}

WaveForm waveOf(const SourceNode& node, WaveForm fallback) {
    static const std::map<std::string, WaveForm, std::less<>> WAVES = {{"sine", WaveForm::Sine},
                                                                       {"triangle", WaveForm::Triangle},
                                                                       {"saw", WaveForm::Saw},
                                                                       {"square", WaveForm::Square}};
    const SourceAttribute* attribute = node.attribute("wave");
    if (!attribute)
        return fallback;
    auto found = WAVES.find(attribute->value);
    if (found == WAVES.end())
        throw ContentError(*attribute->file, attribute->line,
                           "wave=\"" + attribute->value + "\" is none of sine, triangle, saw and square");
    return found->second;
}

/// The semitone of a note name against A of the same octave; false for a name that is none.
bool semitoneOf(std::string_view name, std::size_t& used, int& semitone) {
    // Octave numbers change at C, not at A, so C to G lie below the A of their octave and B lies
    // above it. Letters are upper case; a lower-case b counts just as a flat sign after a letter.
    static const std::map<char, int> LETTERS = {{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
                                                {'G', -2}, {'A', 0},  {'B', 2}};
    if (name.empty() || !LETTERS.contains(name[0]))
        return false;
    // The outputs are set on success alone. "Bb" gives 2 - 1 = 1 with two characters used; "F"
    // gives -4 with one.
    semitone = LETTERS.at(name[0]);
    used = 1;
    if (name.size() > 1 && name[1] == '#') {
        ++semitone;
        ++used;
    } else if (name.size() > 1 && name[1] == 'b') {
        --semitone;
        ++used;
    }
    return true;
}

// Equal temperament counted from A4. C5 has semitone -9 and is one octave up, so -9 + 12 = 3 and
// 440 * 2^(3/12) is about 523.25 Hz.
double frequencyOf(int semitone, int octave) {
    return A4 * std::pow(2.0, static_cast<double>(semitone + (octave - A4_OCTAVE) * SEMITONES) / SEMITONES);
}

// The root comes first in the result, and renderBass relies on that. "Dm" has root -7 and a third
// of 3 semitones, which in octave 3 gives about 146.8, 174.6 and 220 Hz.
std::vector<double> chordOf(const SourceNode& node, const std::string& name) {
    std::size_t used = 0;
    int root = 0;
    if (!semitoneOf(name, used, root))
        failAt(node, "the chord " + name + " has no root");
    std::string_view rest = std::string_view(name).substr(used);
    // Whatever follows the root must be nothing or a single m, so a name such as D7 is refused
    // instead of being played as plain D.
    if (rest != "" && rest != "m")
        failAt(node, "the chord " + name + " is neither major nor minor (m)");
    int third = rest == "m" ? MINOR_THIRD : MAJOR_THIRD;
    return {frequencyOf(root, PAD_OCTAVE), frequencyOf(root + third, PAD_OCTAVE),
            frequencyOf(root + FIFTH, PAD_OCTAVE)};
}

// Splits at the first colon and reads the length before the name, so a rest needs a valid length
// too. "C#5:1.5" becomes semitone -8 in octave 5 for 1.5 beats.
MusicNote noteOf(const SourceNode& node, const std::string& token) {
    std::size_t colon = token.find(':');
    if (colon == std::string::npos)
        failAt(node, "the note " + token + " has no length (such as A4:1)");
    std::string name = token.substr(0, colon);
    std::string length = token.substr(colon + 1);
    MusicNote note;
    auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), note.beats);
    // from_chars stops at the first character it can't use, so the end is compared as well;
    // otherwise "1x" would pass as 1.
    if (error != std::errc() || end != length.data() + length.size() || note.beats <= 0)
        failAt(node, "the note " + token + " has no length in beats");
    // A rest keeps the default frequency of 0, by which renderMelody knows it.
    if (name == "r")
        return note;
    std::size_t used = 0;
    int semitone = 0;
    int octave = 0;
    // Exactly one character must remain after the letter and its sign. The length is tested before
    // name[used] is read, which keeps the index in range.
    if (!semitoneOf(name, used, semitone) || used + 1 != name.size() ||
        !std::isdigit(static_cast<unsigned char>(name[used])))
        failAt(node, "the note " + token + " is no note name with its octave, such as C#5");
    octave = name[used] - '0';
    note.frequency = frequencyOf(semitone, octave);
    return note;
}

// Splits at any run of white space, line breaks included, so a melody may be written over several
// lines; blank text gives an empty list.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        out.push_back(word);
    return out;
}

} // namespace

// The pad alone sets the length: 8 chords at tempo 72 last 8 * 4 * 60 / 72, about 26.7 s.
double MusicOrder::seconds() const {
    return static_cast<double>(chords.size()) * MusicSource::BEATS_PER_BAR * beatSeconds();
}

MusicOrder MusicSource::readPiece(const SourceNode& node) {
    if (node.tag != PIECE_TAG)
        failAt(node, "<music> holds <piece> elements, not <" + node.tag + ">");
    onlyAttributes(node, {"file", "tempo", "level"});
    MusicOrder order;
    order.file = node.required("file");
    if (!isMp3FileName(order.file))
        failAt(node, "file=\"" + order.file + "\" is not the name of an MP3 file");
    // The source path stays with the order because the builder compares that file's time with the
    // output's.
    order.source = *node.file;
    order.line = node.line;
    order.tempo = number(node, "tempo", 80, 40, 200);
    order.level = number(node, "level", -18, QUIETEST, LOUDEST);
    // Parts may come in any order. Chords and notes are appended while the other settings are
    // overwritten, so with two pads the later one's wave, cut-off and gain hold for both.
    for (const SourceNode& part : node.children) {
        if (part.tag == "pad") {
            onlyAttributes(part, {"chords", "wave", "cutoff", "gain"});
            for (const std::string& chord : words(part.required("chords")))
                order.chords.push_back(chordOf(part, chord));
            order.pad.wave = waveOf(part, WaveForm::Saw);
            order.pad.cutoff = number(part, "cutoff", 900, 100, 8000);
            order.pad.gain = number(part, "gain", 0.5, 0, 1);
        } else if (part.tag == "bass") {
            onlyAttributes(part, {"wave", "gain"});
            order.hasBass = true;
            order.bass.wave = waveOf(part, WaveForm::Sine);
            order.bass.gain = number(part, "gain", 0.5, 0, 1);
        } else if (part.tag == "melody") {
            onlyAttributes(part, {"wave", "decay", "gain"});
            order.melody.wave = waveOf(part, WaveForm::Triangle);
            order.melody.decay = number(part, "decay", 0.8, 0.05, 4);
            order.melody.gain = number(part, "gain", 0.7, 0, 1);
            for (const std::string& token : words(part.text))
                order.notes.push_back(noteOf(part, token));
        } else {
            failAt(part, "<piece> holds <pad>, <bass> and <melody>, not <" + part.tag + ">");
        }
    }
    // Needed before rendering, since renderPad takes the first chord to work out its gain.
    if (order.chords.empty())
        failAt(node, "the piece has no <pad> of chords");
    double beats = 0;
    for (const MusicNote& note : order.notes)
        beats += note.beats;
    double wanted = static_cast<double>(order.chords.size() * BEATS_PER_BAR);
    // A piece without notes is allowed and plays pad and bass alone. The small tolerance absorbs
    // rounding when fractional lengths such as 0.1 are added up.
    if (!order.notes.empty() && std::abs(beats - wanted) > 1e-9)
        failAt(node, fmt::format("the melody lasts {} beats where the {} chords last {}", beats,
                                 order.chords.size(), wanted));
    if (order.seconds() < SHORTEST || order.seconds() > LONGEST)
        failAt(node, fmt::format("the piece lasts {:.1f} s; a loop lasts {} to {} s", order.seconds(),
                                 SHORTEST, LONGEST));
    return order;
}

std::vector<MusicOrder> MusicSource::read(const std::filesystem::path& file) {
    SourceNode document = SourceDocument::read(file);
    if (document.tag != MUSIC_TAG)
        document.fail("a file of music is one <music> element, not <" + document.tag + ">");
    std::vector<MusicOrder> orders;
    for (const SourceNode& node : document.children)
        orders.push_back(readPiece(node));
    return orders;
}

void MusicSource::renderPad(const MusicOrder& order, SoundSignal& out) {
    double bar = BEATS_PER_BAR * order.beatSeconds();
    // The pad gets its own signal so that the low-pass filter leaves bass and melody untouched.
    SoundSignal pad(out.seconds());
    // Shares the gain among the voices sounding together: three notes of two voices each, so a
    // gain of 0.5 gives each about 0.083.
    double voiceGain = order.pad.gain / static_cast<double>(order.chords.front().size() * 2);
    for (std::size_t b = 0; b < order.chords.size(); ++b)
        for (double frequency : order.chords[b])
            for (double detune : {1 - PAD_DETUNE, 1 + PAD_DETUNE})
                pad.add({.wave = order.pad.wave,
                         .pitch = {frequency * detune, frequency * detune},
                         .start = static_cast<double>(b) * bar,
                         .length = bar + PAD_OVERLAP,
                         .gain = voiceGain,
                         .envelope = {.attack = PAD_ATTACK, .decay = 0, .release = PAD_RELEASE}});
    pad.filter(FilterKind::LowPass, {order.pad.cutoff, order.pad.cutoff});
    out.mix(pad, 1);
}

void MusicSource::renderBass(const MusicOrder& order, SoundSignal& out) {
    double beat = order.beatSeconds();
    for (std::size_t b = 0; b < order.chords.size(); ++b)
        for (int onBeat : {0, BEATS_PER_BAR / 2}) {
            // Relies on the root being the chord's first frequency; half of it is the octave
            // below.
            double root = order.chords[b].front() / 2;
            out.add({.wave = order.bass.wave,
                     .pitch = {root, root},
                     .start = (static_cast<double>(b) * BEATS_PER_BAR + onBeat) * beat,
                     .length = BASS_BEATS * beat,
                     .gain = order.bass.gain,
                     .envelope = {.attack = 0.01, .decay = 0.6, .release = 0.1}});
        }
}

void MusicSource::renderMelody(const MusicOrder& order, SoundSignal& out) {
    double beat = order.beatSeconds();
    // Kept apart from the mix so that the echo repeats the melody alone.
    SoundSignal melody(out.seconds());
    double at = 0;
    for (const MusicNote& note : order.notes) {
        if (note.frequency > 0) {
            Tone tone{.wave = order.melody.wave,
                      .pitch = {note.frequency, note.frequency},
                      .start = at,
                      .length = note.beats * beat + MELODY_RING,
                      .gain = order.melody.gain,
                      .envelope = {.attack = 0.012, .decay = order.melody.decay, .release = 0.08},
                      .vibratoRate = VIBRATO_RATE,
                      .vibratoDepth = VIBRATO_DEPTH};
            melody.add(tone);
            // The same tone again as a quiet sine an octave higher, with start, length, envelope
            // and vibrato carried over.
            tone.wave = WaveForm::Sine;
            tone.pitch = {note.frequency * 2, note.frequency * 2};
            tone.gain = order.melody.gain * OVERTONE_GAIN;
            melody.add(tone);
        }
        // Rests advance the time as well, or the notes after them would start too early.
        at += note.beats * beat;
    }
    melody.echo(ECHO_BEATS * beat, ECHO_FEEDBACK, ECHO_MIX);
    out.mix(melody, 1);
}

SoundSignal MusicSource::render(const MusicOrder& order) {
    // The extra seconds give the last chord's overlap and the melody's ring and echo somewhere to
    // go until they are folded back.
    SoundSignal out(order.seconds() + TAIL);
    renderPad(order, out);
    if (order.hasBass)
        renderBass(order, out);
    renderMelody(order, out);
    out.foldInto(order.seconds());
    // Comes after the fold, because adding the tail to the start can raise the peak.
    out.limitPeak(order.level);
    return out;
}

} // namespace tq::content::sound
