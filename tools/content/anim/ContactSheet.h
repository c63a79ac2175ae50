#pragma once
// Contact sheets of the built animations, for people to judge the art at a glance: one picture
// per document with every frame at its offset around a marked registration point, the box in
// which the document's bounds keep the pictures' corners, and the frame's number, label, script
// and sound under it; and one index per kind of document with a frame of each.

#include <filesystem>
#include <vector>

#include "tools/content/anim/AnimationBuilder.h"

namespace tq::content::anim {

class ContactSheet {
public:
    /// The widest a sheet grows before its frames wrap into another row.
    static constexpr int MAX_WIDTH = 2400;
    static constexpr int MAX_COLUMNS = 10;
    /// The most pixels a sheet holds; the pictures of a bigger one are drawn smaller.
    static constexpr double MAX_AREA = 2400.0 * 2400.0;
    /// The side of a document's square in an index.
    static constexpr int INDEX_CELL = 180;
    static constexpr int INDEX_COLUMNS = 8;

    /// Writes <sheets>/<kind>/<document>.png for every document built into the output (again only
    /// when its file is newer than its sheet) and <sheets>/<kind>.png; returns the sheets written.
    static std::vector<std::filesystem::path> writeAll(const std::vector<AnimationEntry>& entries,
                                                       const std::filesystem::path& output,
                                                       const std::filesystem::path& sheets);
};

} // namespace tq::content::anim
