/*
 * Turns written sounds into checked orders, and an order into samples. Reading goes from the root
 * element to its sounds and on to their layers, and the first error throws, so no partial list
 * comes back. Each layer ends up with a pointer to its recipe and a full set of settings.
 * Rendering uses both without checking them again, so it relies on orders in the state that
 * reading leaves them.
 */
#include "tools/content/sound/SoundSource.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "tools/content/ContentError.h"
#include "tools/content/sound/SourceValues.h"

namespace tq::content::sound {
namespace {

constexpr std::string_view SOUNDS_TAG = "sounds";
constexpr std::string_view SOUND_TAG = "sound";
constexpr std::string_view LAYER_TAG = "layer";
/// Seconds over which every sound ends.
constexpr double FINAL_FADE = 0.012;

[[noreturn]] void failAt(const SourceAttribute& attribute, const std::string& what) {
    throw ContentError(*attribute.file, attribute.line, what);
}

} // namespace

double SoundOrder::seconds() const {
    double most = 0;
    for (const SoundLayer& layer : layers)
        most = std::max(most, layer.at + layer.settings("length"));
    return most;
}

std::vector<SoundOrder> SoundSource::read(const std::filesystem::path& file) {
    SourceNode document = SourceDocument::read(file);
    if (document.tag != SOUNDS_TAG)
        document.fail("a file of sounds is one <sounds> element, not <" + document.tag + ">");
    std::vector<SoundOrder> orders;
    for (const SourceNode& node : document.children) {
        if (node.tag != SOUND_TAG)
            node.fail("<sounds> holds <sound> elements, not <" + node.tag + ">");
        orders.push_back(readSound(node));
    }
    return orders;
}

SoundOrder SoundSource::readSound(const SourceNode& node) {
    SoundOrder order{node.required("file"), *node.file, node.line, LOUDEST, {}};
    if (!isMp3FileName(order.file))
        node.fail("file=\"" + order.file + "\" is not the name of an MP3 file");
    if (const SourceAttribute* level = node.attribute("level"))
        order.level = boundedNumber(*level, QUIETEST, LOUDEST);
    // In the short form the sound element doubles as its only layer.
    if (node.attribute("recipe")) {
        if (!node.children.empty())
            node.fail("a sound has a recipe or layers, not both");
        order.layers.push_back(readLayer(node, true));
    }
    for (const SourceNode& child : node.children) {
        if (child.tag != LAYER_TAG)
            child.fail("<sound> holds <layer> elements, not <" + child.tag + ">");
        order.layers.push_back(readLayer(child, false));
    }
    if (order.layers.empty())
        node.fail("the sound " + order.file + " has neither a recipe nor layers");
    // Checked on the finished stack, since a start and a length can each be in range and still end
    // too late together: 1 s and 0.3 s make 1.3 s.
    double seconds = order.seconds();
    if (seconds < SHORTEST || seconds > SoundRecipeBook::LONGEST)
        node.fail(fmt::format("the sound {} lasts {:.2f} s; a sound lasts {} to {} s", order.file, seconds,
                              SHORTEST, SoundRecipeBook::LONGEST));
    return order;
}

SoundLayer SoundSource::readLayer(const SourceNode& node, bool inSound) {
    const std::string& name = node.required("recipe");
    SoundLayer layer;
    layer.recipe = SoundRecipeBook::find(name);
    if (!layer.recipe) {
        std::string known;
        for (const SoundRecipe& recipe : SoundRecipeBook::all())
            known += (known.empty() ? "" : ", ") + recipe.name;
        failAt(*node.attribute("recipe"),
               "there is no sound recipe \"" + name + "\" (there are " + known + ")");
    }
    // Attributes overwrite the defaults one by one, so a parameter left out keeps its default.
    layer.settings = SoundRecipeBook::defaults(*layer.recipe);
    std::vector<RecipeParameter> parameters = SoundRecipeBook::parametersOf(*layer.recipe);
    for (const SourceAttribute& attribute : node.attributes) {
        if (attribute.name == "recipe" ||
            (inSound && (attribute.name == "file" || attribute.name == "level")))
            continue;
        // On a sound with its own recipe, at and gain fall through to the parameter lookup and are
        // refused unless the recipe has a parameter of that name.
        if (!inSound && attribute.name == "at") {
            layer.at = boundedNumber(attribute, 0, SoundRecipeBook::LONGEST);
            continue;
        }
        if (!inSound && attribute.name == "gain") {
            layer.gain = boundedNumber(attribute, 0, 1);
            continue;
        }
        auto parameter = std::find_if(parameters.begin(), parameters.end(),
                                      [&](const RecipeParameter& p) { return p.name == attribute.name; });
        if (parameter == parameters.end())
            failAt(attribute, "the recipe " + name + " has no parameter " + attribute.name);
        layer.settings.set(parameter->name, boundedNumber(attribute, parameter->least, parameter->most));
    }
    return layer;
}

SoundSignal SoundSource::render(const SoundOrder& order) {
    SoundSignal out(order.seconds());
    for (const SoundLayer& layer : order.layers)
        out.mix(SoundRecipeBook::render(*layer.recipe, layer.settings), layer.gain, layer.at);
    // The fade can lower the loudest sample, so it comes before the scaling; the peak then lies at
    // the ordered level however many layers add up. A level of -12 is about 0.25 of full scale.
    out.fadeOut(FINAL_FADE);
    out.limitPeak(order.level);
    return out;
}

} // namespace tq::content::sound
