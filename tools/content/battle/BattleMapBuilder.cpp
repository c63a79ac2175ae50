/*
 * Turns the XML sources of battle maps into map files and renders the drawings that they place.
 * build passes over maps whose output is at least as new as their sources and sends the others
 * through readMap, which mapOf uses as well. readMap fills a Reading from the root's attributes
 * and then its children, checking the layout as it goes. The Drawings cache gives those checks the
 * picture sizes, and afterwards gives build the PNGs to write.
 */
#include "tools/content/battle/BattleMapBuilder.h"

#include <algorithm>

#include <fmt/format.h>
#include <map>
#include <memory>

#include "tools/content/ContentError.h"
#include "tools/content/OutputFile.h"
#include "tools/content/PictureRenderer.h"
#include "tools/content/battle/BattleSource.h"

namespace tq::content::battle {
namespace {

namespace fs = std::filesystem;

constexpr const char* MAP_TAG = "battlemap";
constexpr const char* GROUND_TAG = "ground";
constexpr const char* BACK_TAG = "back";
constexpr const char* FORE_TAG = "fore";
constexpr const char* PICTURE_SUFFIX = ".png";
/// Where a PNG states its width and height (big-endian, in its first chunk).
constexpr std::size_t PNG_WIDTH_AT = 16;
constexpr std::size_t PNG_HEIGHT_AT = 20;

struct Picture {
    rt::Bytes png;
    int width = 0;
    int height = 0;
};

// Reads four bytes, so the buffer must reach at least at + 4. They are widened to unsigned before
// shifting, which keeps a high first byte out of a sign bit; 00 00 04 00 gives 1024.
int bigEndianAt(const rt::Bytes& png, std::size_t at) {
    return int((std::uint32_t(png[at]) << 24) | (std::uint32_t(png[at + 1]) << 16) |
               (std::uint32_t(png[at + 2]) << 8) | std::uint32_t(png[at + 3]));
}

/// The drawings of one map, each drawn once however often it is placed.
class Drawings {
public:
    explicit Drawings(fs::path folder) : folder_(std::move(folder)) {}

    // Renders a drawing when it is first asked for and returns the stored one after that. The
    // reference stays valid while more drawings are added, because a std::map doesn't move its
    // elements.
    const Picture& of(const SourceNode& node) {
        const std::string& name = node.required("picture");
        auto found = drawn_.find(name);
        if (found != drawn_.end())
            return found->second;
        fs::path drawing = folder_ / (name + ".svg");
        if (!fs::is_regular_file(drawing))
            node.fail("no drawing " + drawing.string());
        Picture picture;
        picture.png = PictureRenderer::renderPng(drawing);
        // The size is taken from the rendered PNG, so the layout checks work with the pixels that
        // are written out.
        picture.width = bigEndianAt(picture.png, PNG_WIDTH_AT);
        picture.height = bigEndianAt(picture.png, PNG_HEIGHT_AT);
        return drawn_.emplace(name, std::move(picture)).first->second;
    }
    const std::map<std::string, Picture>& all() const { return drawn_; }

private:
    fs::path folder_;
    std::map<std::string, Picture> drawn_;
};

std::uint32_t colourOf(const SourceNode& root) {
    const std::string& text = root.required("skyColor");
    // Everything is checked before std::stoul, which by itself would accept a sign or leading
    // blanks and stop quietly at the first character that isn't a digit. "#1a2b3c" passes and
    // gives 1715004.
    if (text.size() != 7 || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        root.fail("skyColor is a colour #rrggbb, not " + text);
    return std::uint32_t(std::stoul(text.substr(1), nullptr, 16));
}

rt::Value adornOf(const std::string& asset, int x, int y) {
    rt::Value adorn = rt::Value::object(BattleMapBuilder::ADORN_ALIAS);
    adorn.set("x", x);
    adorn.set("y", y);
    adorn.set("asset", asset);
    return adorn;
}

// An empty vector that already carries its element type, so a map without far or near pictures
// still gets both lists.
rt::Value adornVector() {
    auto vector = std::make_shared<rt::ValueVector>();
    vector->kind = rt::ValueVector::Kind::Object;
    vector->typeName = BattleMapBuilder::ADORN_ALIAS;
    return rt::Value(vector);
}

// What is gathered while one map is read. Both widths must be set before the children are visited,
// since the ground and near pictures are checked against groundWidth. The drawings belong to the
// caller and must outlive this.
struct Reading {
    std::string name;
    Drawings& drawings;
    int groundWidth = 0;
    int bgWidth = 0;
    rt::Value map = rt::Value::object(BattleMapBuilder::CONFIG_ALIAS);
    rt::Value back = adornVector();
    rt::Value fore = adornVector();
    /// The far layer's covered stretches, to find a bare one.
    std::vector<std::pair<int, int>> backSpans;
    bool groundSeen = false;
};

void readGround(Reading& reading, const SourceNode& node) {
    if (reading.groundSeen)
        node.fail("a battle map has one <ground>");
    reading.groundSeen = true;
    int count = intOf(node, "count");
    int cellWidth = intOf(node, "cellWidth");
    const Picture& tile = reading.drawings.of(node);
    if (cellWidth <= 0 || count <= 0)
        node.fail("the ground needs at least one tile and a cell width above 0");
    // A tile may be wider than its cell and overlap the next one, but not narrower.
    if (tile.width < cellWidth)
        node.fail("the ground tile is " + std::to_string(tile.width) + " px wide, less than its cell of " +
                  std::to_string(cellWidth) + ": the tiles would leave gaps");
    if (BattleMapBuilder::GROUND_Y + tile.height < BattleMapBuilder::MAP_HEIGHT)
        node.fail("the ground tile does not reach the map's bottom (y 768)");
    // The last tile starts at (count - 1) * cellWidth and counts with its full width: five tiles
    // 420 wide in cells of 400 reach 2020, enough for a map of 2000.
    if ((count - 1) * cellWidth + tile.width < reading.groundWidth)
        node.fail("the ground tiles end before the map's width of " + std::to_string(reading.groundWidth));
    reading.map.set("groundAsset", reading.name + "/" + node.required("picture") + PICTURE_SUFFIX);
    reading.map.set("groundAssetNum", count);
    reading.map.set("groundCellWidth", cellWidth);
}

void readPicture(Reading& reading, const SourceNode& node) {
    int x = intOf(node, "x");
    int y = intOf(node, "y");
    const Picture& picture = reading.drawings.of(node);
    std::string asset = reading.name + "/" + node.required("picture") + PICTURE_SUFFIX;
    // A far picture only notes the stretch it covers. Whether the layer has gaps can be judged
    // only after the last child, because the pictures may come in any order.
    if (node.tag == BACK_TAG) {
        reading.back.asVector()->items.push_back(adornOf(asset, x, y));
        reading.backSpans.emplace_back(x, x + picture.width);
        return;
    }
    // A lower edge exactly at FORE_LOWEST is still allowed.
    if (y + picture.height > BattleMapBuilder::FORE_LOWEST)
        node.fail("the near picture reaches down to y " + std::to_string(y + picture.height) +
                  ", into the road where the fighters stand (at most " +
                  std::to_string(BattleMapBuilder::FORE_LOWEST) + ")");
    // A picture that merely touches the map's left or right edge from outside counts as off it;
    // one visible column is enough to pass.
    if (x + picture.width <= 0 || x >= reading.groundWidth)
        node.fail("the near picture stands off the map");
    reading.fore.asVector()->items.push_back(adornOf(asset, x, y));
}

void checkBackCovered(const Reading& reading, const SourceNode& root) {
    std::vector<std::pair<int, int>> spans = reading.backSpans;
    // Sorted by left edge, the stretches can be swept once, with covered as the end of the
    // unbroken run from x 0. Stretches 0-500, 400-900 and 1000-1200 carry it to 900 and stop at
    // the gap, so a width of 1100 fails with x 900. Stretches that just touch leave no gap, and
    // without any the layer is bare from 0.
    std::sort(spans.begin(), spans.end());
    int covered = 0;
    for (const auto& [from, to] : spans) {
        if (from > covered)
            break;
        covered = std::max(covered, to);
    }
    if (covered < reading.bgWidth)
        root.fail("the far layer is bare from x " + std::to_string(covered) + " on, short of its width " +
                  std::to_string(reading.bgWidth));
}

rt::Value readMap(const fs::path& source, const std::string& name, Drawings& drawings) {
    Reading reading{name, drawings};
    fs::path file = source / BattleMapBuilder::SOURCE_FOLDER / (name + ".xml");
    SourceNode root = SourceDocument::read(file);
    if (root.tag != MAP_TAG)
        root.fail(std::string("a battle map is one <") + MAP_TAG + "> element");
    // Read ahead of the loop over the children, whose checks need it.
    reading.groundWidth = intOf(root, "groundWidth");
    reading.bgWidth = intOf(root, "bgWidth");
    if (reading.bgWidth > reading.groundWidth)
        root.fail("the far layer is wider than the map; it would scroll faster than the ground");
    reading.map.set("skyColor", double(colourOf(root)));
    for (const SourceNode& node : root.children) {
        if (node.tag == GROUND_TAG)
            readGround(reading, node);
        else if (node.tag == BACK_TAG || node.tag == FORE_TAG)
            readPicture(reading, node);
        else
            node.fail("a battle map holds <ground>, <back> and <fore>, not <" + node.tag + ">");
    }
    // These two checks wait until the children have been read: one needs to know that no ground
    // came, the other needs the full list of far pictures.
    if (!reading.groundSeen)
        root.fail("a battle map needs its <ground>");
    checkBackCovered(reading, root);
    reading.map.set("groundWidth", reading.groundWidth);
    reading.map.set("bgWidth", reading.bgWidth);
    reading.map.set("backGround", reading.back);
    reading.map.set("foreGround", reading.fore);
    return reading.map;
}

} // namespace

std::vector<std::string> BattleMapBuilder::mapNames(const fs::path& source) {
    return sourceNames(source / SOURCE_FOLDER);
}

rt::Value BattleMapBuilder::mapOf(const fs::path& source, const std::string& name) {
    // The drawings are rendered here too, for their sizes, but nothing is written. The map refers
    // to pictures by name, so the cache can go when this returns.
    Drawings drawings(source / SOURCE_FOLDER / name);
    return readMap(source, name, drawings);
}

rt::Bytes BattleMapBuilder::fileOf(const rt::Value& map) {
    return battleFile(HEADER, map);
}

BattleMapBuilder::Report BattleMapBuilder::build(const fs::path& source, const fs::path& output, bool force) {
    Report report;
    fs::path folder = source / SOURCE_FOLDER;
    for (const std::string& name : mapNames(source)) {
        std::string file = fmt::format("{}/{}{}", MAP_FOLDER, name, MAP_SUFFIX);
        fs::path target = output / file;
        // The newest of the XML and the map's drawing folder decides, so changing a drawing alone
        // also rebuilds the map. A map without such a folder goes by its XML.
        fs::file_time_type changed = fs::last_write_time(folder / (name + ".xml"));
        if (fs::is_directory(folder / name))
            changed = std::max(changed, newestIn(folder / name));
        // Equal times count as up to date. The test for existence comes before the time is read,
        // since last_write_time throws for a missing file.
        if (!force && fs::exists(target) && fs::last_write_time(target) >= changed) {
            report.upToDate.push_back(file);
            continue;
        }
        // Each map has its own cache: names are relative to its folder, and two maps may use the
        // same name for different drawings.
        Drawings drawings(folder / name);
        rt::Value map = readMap(source, name, drawings);
        std::string groundAsset = map["groundAsset"].toString();
        // The pictures first: a map file that exists says that its pictures do too.
        for (const auto& [picture, drawn] : drawings.all()) {
            std::string asset = name + "/" + picture + PICTURE_SUFFIX;
            // The ground tile is stored under a path with GROUND_PREFIX in front, while the map's
            // groundAsset keeps the name without it.
            std::string written = asset == groundAsset ? GROUND_PREFIX + asset : asset;
            writeAtomically(output / PICTURE_FOLDER / written, drawn.png);
        }
        // When writing a picture throws, this line isn't reached; the target stays missing or old,
        // and the next run builds the map again.
        writeAtomically(target, fileOf(map));
        report.built.push_back(file);
    }
    return report;
}

} // namespace tq::content::battle
