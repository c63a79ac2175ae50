#pragma once
// The written form of the game's music loops and its reader. A file of music is one element:
//
//   <music>
//     <piece file="BGM-login.mp3" tempo="72" level="-18">
//       <pad chords="Dm Bb F C" wave="saw" cutoff="900" gain="0.5"/>
//       <bass gain="0.6"/>
//       <melody wave="triangle" decay="0.8" gain="0.7">D5:1.5 E5:0.5 F5:1 A5:1 ...</melody>
//     </piece>
//   </music>
//
// A piece is one bar of four beats per chord of its pad, at `tempo` beats a minute. The pad holds
// each chord (a root such as D, F# or Bb, then m for minor) for its bar; the bass plays the root
// on the first and third beat; the melody is a row of notes, each a name and octave (A4 is 440 Hz)
// or r for a rest, then a colon and its length in beats, and it must fill the piece exactly.
// The piece is a seamless loop: what rings past its end sounds again over its start.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/SourceDocument.h"
#include "tools/content/sound/SoundSignal.h"

namespace tq::content::sound {

struct MusicNote {
    /// 0 for a rest.
    double frequency = 0;
    double beats = 1;
};

struct MusicPart {
    WaveForm wave = WaveForm::Triangle;
    double gain = 0.5;
    /// The pad's low-pass cut-off in hertz; the melody's fall in seconds.
    double cutoff = 1000;
    double decay = 0.8;
};

struct MusicOrder {
    /// The file name under the music folder, such as "BGM-login.mp3".
    std::string file;
    std::filesystem::path source;
    int line = 0;
    double tempo = 80;
    double level = -18;
    /// The chords of the pad, each three frequencies, one chord a bar.
    std::vector<std::vector<double>> chords;
    MusicPart pad;
    MusicPart bass;
    bool hasBass = false;
    MusicPart melody;
    std::vector<MusicNote> notes;

    double beatSeconds() const { return 60 / tempo; }
    double seconds() const;
};

class MusicSource {
public:
    static constexpr int BEATS_PER_BAR = 4;
    static constexpr double SHORTEST = 20;
    static constexpr double LONGEST = 40;
    /// Music stays under the sounds of the interface and the battle.
    static constexpr double LOUDEST = -16;
    static constexpr double QUIETEST = -30;

    /// Throws ContentError, with the file and line, for an unknown element or attribute, a chord
    /// or note that does not read, a melody that does not fill its piece, or a piece too short or
    /// too long.
    static std::vector<MusicOrder> read(const std::filesystem::path& file);
    /// The loop at its peak level, ready to encode.
    static SoundSignal render(const MusicOrder& order);

private:
    static MusicOrder readPiece(const SourceNode& node);
    static void renderPad(const MusicOrder& order, SoundSignal& out);
    static void renderBass(const MusicOrder& order, SoundSignal& out);
    static void renderMelody(const MusicOrder& order, SoundSignal& out);
};

} // namespace tq::content::sound
