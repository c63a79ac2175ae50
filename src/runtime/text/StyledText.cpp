/*
 * Keeps one string of characters beside a list of runs whose lengths add up to the string's
 * length. An edit over a range first splits the runs at both ends, changes the whole runs between
 * them, then joins equal neighbours again. Between calls no run is empty and no two neighbours
 * share a format; the defaulted comparison relies on this, since it compares the run lists as they
 * stand.
 */
#include "runtime/text/StyledText.h"

#include <algorithm>

namespace rt {

StyledText::StyledText(std::u32string_view text, const TextFormat& format) {
    append(text, format);
}

// With runs of 3 and 4 characters, index 5 cuts the second into 2 and 2 and answers 2; index 3 is
// already a boundary and answers 1. An index at or past the end answers the number of runs.
std::size_t StyledText::splitAt(std::size_t index) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        if (start == index)
            return i;
        std::size_t length = runs_[i].length;
        if (index < start + length) {
            Run tail{start + length - index, runs_[i].format};
            runs_[i].length = index - start;
            runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(tail));
            return i + 1;
        }
        start += length;
    }
    return runs_.size();
}

void StyledText::coalesce() {
    std::vector<Run> joined;
    joined.reserve(runs_.size());
    for (Run& run : runs_) {
        if (run.length == 0)
            continue;
        if (!joined.empty() && joined.back().format == run.format)
            joined.back().length += run.length;
        else
            joined.push_back(std::move(run));
    }
    runs_ = std::move(joined);
}

void StyledText::replace(std::size_t begin, std::size_t end, std::u32string_view text,
                         const TextFormat& format) {
    replace(begin, end, StyledText(text, format));
}

void StyledText::replace(std::size_t begin, std::size_t end, const StyledText& inserted) {
    begin = clamp(begin);
    end = std::max(begin, clamp(end));
    std::size_t first = splitAt(begin);
    // The end is split second: a cut there falls at or behind the first position, which therefore
    // stays valid.
    std::size_t last = splitAt(end);
    runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(first),
                runs_.begin() + static_cast<std::ptrdiff_t>(last));
    runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(first), inserted.runs_.begin(),
                 inserted.runs_.end());
    characters_.replace(begin, end - begin, inserted.characters_);
    // The seams on both sides of the insertion may now join runs of equal format.
    coalesce();
}

void StyledText::append(std::u32string_view text, const TextFormat& format) {
    if (text.empty())
        return;
    characters_ += text;
    // Only the last run can join the new one; markup appends many runs, so this stays linear.
    if (!runs_.empty() && runs_.back().format == format)
        runs_.back().length += text.size();
    else
        runs_.push_back({text.size(), format});
}

void StyledText::append(const StyledText& other) {
    replace(length(), length(), other);
}

void StyledText::applyFormat(std::size_t begin, std::size_t end, const TextFormat& over) {
    begin = clamp(begin);
    end = clamp(end);
    if (begin >= end)
        return;
    std::size_t first = splitAt(begin);
    std::size_t last = splitAt(end);
    for (std::size_t i = first; i < last; ++i)
        runs_[i].format.merge(over);
    coalesce();
}

TextFormat StyledText::formatAt(std::size_t index) const {
    // Without characters there is no last run to fall back on, so the answer is a format with
    // nothing set.
    if (runs_.empty())
        return {};
    std::size_t start = 0;
    for (const Run& run : runs_) {
        if (index < start + run.length)
            return run.format;
        start += run.length;
    }
    return runs_.back().format;
}

TextFormat StyledText::commonFormat(std::size_t begin, std::size_t end) const {
    begin = clamp(begin);
    end = clamp(end);
    if (begin >= end)
        return formatAt(begin);
    std::optional<TextFormat> common;
    std::size_t start = 0;
    for (const Run& run : runs_) {
        std::size_t runEnd = start + run.length;
        // A run counts when it overlaps the range by at least one character; the first such run
        // seeds the answer and later ones narrow it.
        if (runEnd > begin && start < end) {
            if (common)
                common->intersect(run.format);
            else
                common = run.format;
        }
        start = runEnd;
    }
    return common.value_or(TextFormat{});
}

StyledText StyledText::slice(std::size_t begin, std::size_t end) const {
    begin = clamp(begin);
    end = std::max(begin, clamp(end));
    StyledText out;
    std::size_t start = 0;
    for (const Run& run : runs_) {
        // The part of this run inside the range: runs of 3 and 4 sliced at [2, 5) give [2, 3) and
        // [3, 5).
        std::size_t from = std::max(start, begin);
        std::size_t to = std::min(start + run.length, end);
        if (from < to)
            out.append(std::u32string_view(characters_).substr(from, to - from), run.format);
        start += run.length;
    }
    return out;
}

} // namespace rt
