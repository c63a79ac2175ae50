#pragma once
// A number that moves over a pass of an animation, as a look writes it: "4" stays, "1 1.4 1" runs
// through its values at even steps, and "0>1" climbs steadily. Looks of looping animations read
// their lists as a circle, so that the last value leads back into the first and the loop joins.

#include <string_view>
#include <vector>

namespace tq::content::anim::ui {

class Track {
public:
    /// Throws ArtError for a text that is not such a number.
    static Track parse(std::string_view text);

    /// The value at a place in the pass, from 0 to 1; a circular track wraps after its last value.
    double at(double progress, bool circular) const;

private:
    std::vector<double> values_;
    bool ramp_ = false;
};

} // namespace tq::content::anim::ui
