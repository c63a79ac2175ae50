/*
 * Parses a written number, list or ramp and interpolates linearly between its values. parse
 * guarantees at least one value, and exactly two for a ramp; at relies on that and indexes without
 * checking.
 */
#include "tools/content/anim/ui/Track.h"

#include <charconv>
#include <cmath>
#include <string>

#include "tools/content/anim/ArtPainter.h"

namespace tq::content::anim::ui {
namespace {

constexpr char RAMP = '>';

double numberOf(std::string_view word, std::string_view whole) {
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12px" is refused. Blanks aren't skipped either, which
    // means a ramp is written "0>1", without spaces around the sign.
    if (error != std::errc() || end != word.data() + word.size())
        throw ArtError("\"" + std::string(whole) + "\" is not a number, a list of numbers or a ramp a>b");
    return value;
}

std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos)
            break;
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos)
            end = text.size();
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

} // namespace

Track Track::parse(std::string_view text) {
    Track track;
    if (std::size_t ramp = text.find(RAMP); ramp != std::string_view::npos) {
        track.ramp_ = true;
        track.values_ = {numberOf(text.substr(0, ramp), text), numberOf(text.substr(ramp + 1), text)};
        return track;
    }
    for (std::string_view word : wordsOf(text))
        track.values_.push_back(numberOf(word, text));
    if (track.values_.empty())
        throw ArtError("an empty number");
    return track;
}

double Track::at(double progress, bool circular) const {
    if (ramp_)
        return values_[0] + (values_[1] - values_[0]) * progress;
    std::size_t count = values_.size();
    if (count == 1)
        return values_[0];
    // "1 1.4 1" at 0.25 has place 0.5 in a single pass, giving 1.2; as a circle it has three
    // steps, place 0.75, giving 1.3.
    double place = progress * static_cast<double>(circular ? count : count - 1);
    double whole = std::floor(place);
    // At progress 1 a circle wraps to its first value, while a single pass rests on its last,
    // where next is held too. Progress must not be negative.
    auto index = static_cast<std::size_t>(whole) % count;
    std::size_t next = circular ? (index + 1) % count : std::min(index + 1, count - 1);
    double within = place - whole;
    return values_[index] + (values_[next] - values_[index]) * within;
}

} // namespace tq::content::anim::ui
