#pragma once
// A mono sound as it is being made: its samples at the one rate of the game's sounds, and the steps
// of a small synthesiser that write and shape them (tones of the common wave forms, envelopes,
// gliding pitches and cut-offs, filters, an echo, mixing and the peak limit).

#include <cstdint>
#include <vector>

namespace tq::content::sound {

/// A value that moves from `from` to `to` along a sound: `from * (to / from) ^ (t ^ bend)` at the
/// fraction t of its length, so that pitches and cut-offs glide evenly to the ear. With a `via`
/// it passes through that value at the fraction `viaAt`, gliding the same way on either side: a
/// voice that swells up to its height and falls away.
struct Glide {
    double from = 1;
    double to = 1;
    /// Above 1 the move comes late, below 1 early.
    double bend = 1;
    /// None when 0.
    double via = 0;
    double viaAt = 0.5;

    double at(double t) const;
};

/// The loudness of a tone along its length: a straight rise over `attack` seconds, then an
/// exponential fall with the time constant `decay` (none when 0), then a straight fade to silence
/// over the last `release` seconds.
struct Envelope {
    double attack = 0.005;
    double decay = 0;
    double release = 0.02;

    double at(double time, double length) const;
};

enum class WaveForm { Sine, Triangle, Saw, Square, Noise, Crackle };

/// One voice written into a signal. For noise the pitch is meaningless; for crackle it is the
/// number of clicks a second.
struct Tone {
    WaveForm wave = WaveForm::Sine;
    Glide pitch{440, 440};
    double start = 0;
    double length = 0.1;
    double gain = 1;
    Envelope envelope;
    /// A slow wobble of the pitch: its rate in hertz and its depth as a fraction of the pitch.
    double vibratoRate = 0;
    double vibratoDepth = 0;
    std::uint32_t seed = 1;
};

enum class FilterKind { LowPass, HighPass, BandPass };

class SoundSignal {
public:
    static constexpr int SAMPLE_RATE = 44100;

    explicit SoundSignal(double seconds);

    double seconds() const { return static_cast<double>(samples_.size()) / SAMPLE_RATE; }
    const std::vector<float>& samples() const { return samples_; }

    /// Adds the tone; whatever of it falls past the end of the signal is cut.
    void add(const Tone& tone);
    /// A resonant filter whose cut-off glides over the whole signal; q near 0.7 is plain.
    void filter(FilterKind kind, Glide cutoff, double q = 0.7);
    /// Multiplies the loudness by 1 - depth + depth * (a wave of `rate` hertz between 0 and 1):
    /// at a few tens of hertz it makes a voice rough.
    void tremolo(double rate, double depth);
    /// Repeats the sound `delay` seconds later, each repeat `feedback` times as loud, mixed in.
    void echo(double delay, double feedback, double mix);
    /// Adds the other signal, `gain` times as loud, starting `start` seconds in.
    void mix(const SoundSignal& other, double gain, double start = 0);
    /// A soft saturation that thickens a voice: the peak is brought to 1 and bent by the drive.
    void saturate(double drive);
    /// Fades the last `seconds` to silence, so that whatever rings on (an echo) ends without a click.
    void fadeOut(double seconds);
    /// Adds whatever lies past `seconds` onto the start and cuts the signal there: the notes that
    /// ring on past the end of a loop sound again over its beginning, so that the loop joins.
    void foldInto(double seconds);

    double peak() const;
    /// Scales the whole signal so that its peak lies at the given level in decibels below full
    /// scale; a silent signal stays silent.
    void limitPeak(double decibels);

private:
    std::vector<float> samples_;
};

} // namespace tq::content::sound
