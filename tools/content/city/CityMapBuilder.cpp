/*
 * Builds the city map file and the PNG pictures that it refers to. mapOf reads and checks the
 * source and returns the record; build compares times, calls mapOf, renders one picture per part
 * from that record and writes the record last. The map file's time therefore stands for the whole
 * output, pictures included.
 */
#include "tools/content/city/CityMapBuilder.h"

#include <algorithm>
#include <charconv>

#include "runtime/bytes/Amf3Writer.h"
#include "tools/content/ContentError.h"
#include "tools/content/OutputFile.h"
#include "tools/content/PictureRenderer.h"
#include "tools/content/SourceDocument.h"

namespace tq::content::city {
namespace {

namespace fs = std::filesystem;

constexpr const char* ROOT_TAG = "citymap";
constexpr const char* PART_TAG = "part";

// Accepts fractions such as "12.5" but no trailing text, so "12px" is refused although its start
// is a number.
double numberOf(const SourceNode& node, std::string_view name) {
    const std::string& text = node.required(name);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        node.fail(std::string(name) + " is not a number: " + text);
    return value;
}

int layerOf(const SourceNode& part) {
    const std::string& layer = part.required("layer");
    if (layer == "fore")
        return CityMapBuilder::FORE_TYPE;
    if (layer == "back")
        return CityMapBuilder::BACK_TYPE;
    part.fail("layer is \"fore\" or \"back\", not \"" + layer + "\"");
}

// Finds a part's drawing and reports a missing one at the part's line, before the renderer is
// asked for it.
fs::path drawingOf(const fs::path& folder, const SourceNode& part) {
    fs::path drawing = folder / (part.required("picture") + ".svg");
    if (!fs::is_regular_file(drawing))
        part.fail("no drawing " + drawing.string());
    return drawing;
}

} // namespace

// Reads and checks the source without writing or rendering.
rt::Value CityMapBuilder::mapOf(const fs::path& source) {
    fs::path folder = source / SOURCE_FOLDER;
    SourceNode root = SourceDocument::read(folder / SOURCE_FILE);
    if (root.tag != ROOT_TAG)
        root.fail(std::string("the city map is one <") + ROOT_TAG + "> element");
    // An array, as the order of the parts decides how they are stacked.
    rt::Value group = rt::Value::array();
    for (const SourceNode& part : root.children) {
        if (part.tag != PART_TAG)
            part.fail("a city map holds <part> elements, not <" + part.tag + ">");
        // Called for its check alone; the record keeps the bare picture name, from which build
        // forms both the SVG and the PNG path.
        drawingOf(folder, part);
        rt::Value record = rt::Value::object();
        record.set("fileId", part.required("picture"));
        record.set("x", numberOf(part, "x"));
        record.set("y", numberOf(part, "y"));
        record.set("type", layerOf(part));
        group.push(record);
    }
    rt::Value map = rt::Value::object();
    map.set("group", group);
    map.set("fgWidth", numberOf(root, "fgWidth"));
    map.set("bgWidth", numberOf(root, "bgWidth"));
    return map;
}

CityMapBuilder::Report CityMapBuilder::build(const fs::path& source, const fs::path& output, bool force) {
    Report report;
    fs::path folder = source / SOURCE_FOLDER;
    if (!fs::is_regular_file(folder / SOURCE_FILE))
        return report;
    fs::path target = output / MAP_FILE;
    // Starting from the folder's own time also notices a drawing that was removed or renamed,
    // which leaves no newer file behind.
    fs::file_time_type changed = fs::last_write_time(folder);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        changed = std::max(changed, entry.last_write_time());
    // Equal times count as up to date.
    if (!force && fs::exists(target) && fs::last_write_time(target) >= changed) {
        report.upToDate.push_back(MAP_FILE);
        return report;
    }
    // The whole source is checked before the first picture is written, so a wrong part stops the
    // build with the output unchanged.
    rt::Value map = mapOf(source);
    // The pictures first: a map file that exists says that its pictures do too.
    for (const rt::Value& part : map["group"].asArray()->dense) {
        std::string picture = part["fileId"].toString();
        rt::Bytes png = PictureRenderer::renderPng(folder / (picture + ".svg"));
        writeAtomically(output / PICTURES / (picture + ".png"), png);
    }
    writeAtomically(target, rt::Amf3Writer::encode(map));
    report.built.push_back(MAP_FILE);
    return report;
}

} // namespace tq::content::city
