#pragma once
// The written form of the game's sounds and its reader. A file of sounds is one element:
//
//   <sounds>
//     <sound file="BSSwordmanAniAttack1.mp3" recipe="swish" pitch="1.1" length="0.22"/>
//     <sound file="BSSwordmanAniSkill4_2.mp3" level="-14">
//       <layer recipe="slash" ring="0.8"/>
//       <layer recipe="impact" at="0.06" gain="0.8" body="0.9"/>
//     </sound>
//   </sounds>
//
// A sound is one recipe with its parameters, or a stack of layers, each a recipe that starts `at`
// seconds in and sounds `gain` times as loud (at most 1). `level` is the peak in decibels below
// full scale, -12 at the loudest. The whole lasts 0.1 to 1.2 seconds.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/SourceDocument.h"
#include "tools/content/sound/SoundRecipeBook.h"

namespace tq::content::sound {

struct SoundLayer {
    const SoundRecipe* recipe = nullptr;
    RecipeSettings settings;
    double at = 0;
    double gain = 1;
};

struct SoundOrder {
    /// The file name that the sound tags use, such as "BSMechaAttack.mp3".
    std::string file;
    std::filesystem::path source;
    int line = 0;
    double level = -12;
    std::vector<SoundLayer> layers;

    double seconds() const;
};

class SoundSource {
public:
    static constexpr double LOUDEST = -12;
    static constexpr double QUIETEST = -30;
    static constexpr double SHORTEST = 0.1;

    /// Throws ContentError, with the file and line, for an unknown element, recipe or parameter,
    /// a value out of its range, or a sound that is too long or too short.
    static std::vector<SoundOrder> read(const std::filesystem::path& file);
    /// The sound at its peak level, ready to encode.
    static SoundSignal render(const SoundOrder& order);

private:
    static SoundOrder readSound(const SourceNode& node);
    static SoundLayer readLayer(const SourceNode& node, bool inSound);
};

} // namespace tq::content::sound
