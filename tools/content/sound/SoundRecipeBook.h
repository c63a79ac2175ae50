#pragma once
// The named recipes of the game's sounds: each one a small synthesiser patch for one kind of noise
// (a swish, a roar, a magic chime...) that a sound source picks by name and tunes by a few numbered
// parameters. Every recipe takes the common parameters; some add their own.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content/sound/SoundSignal.h"

namespace tq::content::sound {

struct RecipeParameter {
    std::string name;
    double fallback = 0;
    double least = 0;
    double most = 1;
    /// What it changes, for the reader of the sources.
    std::string_view says;
};

/// The values of a recipe's parameters, every one present (given or its fallback).
class RecipeSettings {
public:
    void set(const std::string& name, double value) { values_[name] = value; }
    /// Throws std::out_of_range for a parameter that the recipe does not have.
    double operator()(std::string_view name) const;

private:
    std::map<std::string, double, std::less<>> values_;
};

struct SoundRecipe {
    std::string name;
    std::string_view says;
    double length = 0.3;
    double echo = 0;
    /// Its own parameters; the common ones are added by the book.
    std::vector<RecipeParameter> own;
    SoundSignal (*render)(const RecipeSettings&) = nullptr;
};

class SoundRecipeBook {
public:
    static constexpr double SHORTEST = 0.05;
    static constexpr double LONGEST = 1.2;

    /// Null for a name that no recipe has.
    static const SoundRecipe* find(std::string_view name);
    static const std::vector<SoundRecipe>& all();
    /// The recipe's parameters: the common ones (pitch, length, bright, seed, hits, echo, delay)
    /// and its own, with the recipe's fallbacks.
    static std::vector<RecipeParameter> parametersOf(const SoundRecipe& recipe);
    /// Every parameter at its fallback, for the given ones to overwrite.
    static RecipeSettings defaults(const SoundRecipe& recipe);
    /// Renders the recipe, repeated `hits` times over its length and with its echo.
    static SoundSignal render(const SoundRecipe& recipe, const RecipeSettings& settings);
};

} // namespace tq::content::sound
