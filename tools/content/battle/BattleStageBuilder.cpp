/*
 * Turns stage sources into binary stage files and refuses a source that does not fit the tables or
 * maps. build walks two source folders, skips stages whose output is new enough and sends the
 * others through stageOf and fileOf to an atomic write. stageOf loads the key sets of both tables,
 * then hands each unit with its wave number to unitOf, which checks it and fills one record,
 * leaving the gift fields to setGifts. No state is kept between stages, so the tables are read
 * again for each one built.
 */
#include "tools/content/battle/BattleStageBuilder.h"

#include <algorithm>

#include <fmt/format.h>
#include <set>

#include "tools/content/ContentError.h"
#include "tools/content/OutputFile.h"
#include "tools/content/battle/BattleMapBuilder.h"
#include "tools/content/battle/BattleSource.h"
#include "tools/content/tables/TableSource.h"

namespace tq::content::battle {
namespace {

namespace fs = std::filesystem;

constexpr const char* STAGE_TAG = "stage";
constexpr const char* WAVE_TAG = "wave";
constexpr const char* UNIT_TAG = "unit";
constexpr const char* TABLES_FOLDER = "tables";
constexpr const char* WAVE_UNITS = "CWaveUnit.csv";
constexpr const char* GIFT_RULES = "CGiftRule.csv";
constexpr const char* NO_GIFTS_TEXT = "none";
constexpr const char* BATTLE_GIFTS_TEXT = "battle";

/// The record keys of a table of the data base.
std::set<int> keysOf(const fs::path& source, const char* table) {
    std::set<int> keys;
    fs::path file = source / TABLES_FOLDER / table;
    // A missing table gives an empty set, so the first unit or gift rule that needs it is refused
    // at its own line of the stage source.
    if (!fs::is_regular_file(file))
        return keys;
    tables::TableSourceData data = tables::TableSource::read(file);
    for (const tables::TableRow& row : data.rows)
        keys.insert(std::stoi(data.recordKey(row)));
    return keys;
}

// The ids that a stage may refer to, loaded once per stage and passed down to the unit checks.
struct Tables {
    std::set<int> waveUnits;
    std::set<int> giftRules;
};

bool flagOf(const SourceNode& node, std::string_view name) {
    const SourceAttribute* attribute = node.attribute(name);
    if (!attribute)
        return false;
    if (attribute->value == "true")
        return true;
    // Other spellings such as "1" or "TRUE" are refused, so a typing error cannot pass for false.
    if (attribute->value != "false")
        node.fail(std::string(name) + " is \"true\" or \"false\", not \"" + attribute->value + "\"");
    return false;
}

int faceOf(const SourceNode& unit) {
    const SourceAttribute* face = unit.attribute("face");
    if (!face || face->value == "left")
        return BattleStageBuilder::FACE_LEFT;
    if (face->value == "right")
        return BattleStageBuilder::FACE_RIGHT;
    // The function has no return after this, so it relies on fail never coming back.
    unit.fail("face is \"left\" or \"right\", not \"" + face->value + "\"");
}

// Sets the three gift fields in each case, so the reader of a record finds them whatever the
// source says: "none" gives -1, 0, 0, an absent attribute or "battle" gives 0, 0, 0, and "3:1:2"
// gives rule 3 rolled 1 to 2 times.
void setGifts(rt::Value& record, const SourceNode& unit, const Tables& tables) {
    const SourceAttribute* gifts = unit.attribute("gifts");
    int rule = BattleStageBuilder::BATTLE_GIFT_RULE, fewest = 0, most = 0;
    if (gifts && gifts->value == NO_GIFTS_TEXT) {
        rule = BattleStageBuilder::NO_GIFTS;
    } else if (gifts && gifts->value != BATTLE_GIFTS_TEXT) {
        std::vector<std::string> parts;
        std::size_t start = 0;
        // Cuts the text at each colon. In "3:1:2" the colons stand at 1 and 3, so the loop takes
        // "3" and "1" and leaves start at 4 for the last part, "2", which has no colon after it.
        for (std::size_t colon; (colon = gifts->value.find(':', start)) != std::string::npos;
             start = colon + 1)
            parts.push_back(gifts->value.substr(start, colon - start));
        parts.push_back(gifts->value.substr(start));
        bool read = parts.size() == 3;
        // std::stoi throws for an empty part, as in "3::2", and for a number beyond int; catching
        // that here lets the author see the expected form with the line of the unit.
        try {
            if (read) {
                rule = std::stoi(parts[0]);
                fewest = std::stoi(parts[1]);
                most = std::stoi(parts[2]);
            }
        } catch (const std::exception&) {
            read = false;
        }
        if (!read)
            unit.fail("gifts is \"none\", \"battle\" or \"rule:fewest:most\", not \"" + gifts->value + "\"");
        // A written rule must be above 0 because 0 and -1 already stand for the battle's own rule
        // and for no gifts.
        if (rule <= 0 || !tables.giftRules.count(rule))
            unit.fail("no gift rule " + std::to_string(rule) + " in tables/" + GIFT_RULES);
        if (fewest < 0 || most < fewest)
            unit.fail("the gift rolls run from fewest to most, at least 0");
    }
    record.set("giftRule", rule);
    record.set("giftTimesMin", fewest);
    record.set("giftTimesMax", most);
}

// Checks one unit and builds its record. The wave is counted from 0 and matters just for the x
// position.
rt::Value unitOf(const SourceNode& unit, int wave, const Tables& tables) {
    int id = intOf(unit, "id");
    if (!tables.waveUnits.count(id))
        unit.fail("no wave unit " + std::to_string(id) + " in tables/" + WAVE_UNITS);
    int x = intOf(unit, "x");
    int y = intOf(unit, "y");
    // Both ends are left out for x, whereas y below may lie exactly on 468 or 768.
    if (x <= 0 || x >= BattleStageBuilder::BATTLE_AREA_WIDTH)
        unit.fail("x lies within the wave's battle area, between 0 and 1536 (both left out), not at " +
                  std::to_string(x));
    if (y < BattleStageBuilder::ROAD_TOP || y > BattleStageBuilder::MAP_HEIGHT)
        unit.fail("y lies on the road, from 468 to 768, not at " + std::to_string(y));
    int level = intOf(unit, "level");
    if (level < 1)
        unit.fail("level is 1 or more");
    bool boss = flagOf(unit, "boss");
    const SourceAttribute* name = unit.attribute("name");
    if (boss && !name)
        unit.fail("a boss needs the name that its symbol shows");
    rt::Value record = rt::Value::object();
    record.set("id", id);
    // Moves x from the wave's stretch to the whole field: x 900 in the second wave (wave 1)
    // becomes 2048 + 900 = 2948. As x stays below 1536, units of different waves cannot fall on
    // the same x.
    record.set("x", wave * BattleStageBuilder::STRETCH_WIDTH + x);
    record.set("y", y);
    record.set("face", faceOf(unit));
    record.set("level", level);
    record.set("isBoss", boss);
    // A boss shows its symbol in any case, and its symbol attribute is then not even read.
    record.set("isShowSymbol", boss || flagOf(unit, "symbol"));
    setGifts(record, unit, tables);
    record.set("name", name ? name->value : std::string());
    return record;
}

} // namespace

std::vector<std::string> BattleStageBuilder::stageNames(const fs::path& source) {
    return sourceNames(source / SOURCE_FOLDER);
}

rt::Value BattleStageBuilder::stageOf(const fs::path& source, const std::string& name) {
    // The braces fill the fields in the order in which Tables declares them; swapping the two
    // calls would check units against gift rules without a compile error.
    Tables tables{keysOf(source, WAVE_UNITS), keysOf(source, GIFT_RULES)};
    SourceNode root = SourceDocument::read(source / SOURCE_FOLDER / (name + ".xml"));
    if (root.tag != STAGE_TAG)
        root.fail(std::string("a battle stage is one <") + STAGE_TAG + "> element");
    const std::string& map = root.required("map");
    // Just the existence of the map's source is checked here; the map itself is not read.
    std::vector<std::string> maps = BattleMapBuilder::mapNames(source);
    if (std::find(maps.begin(), maps.end(), map) == maps.end())
        root.fail("no battle map " + map + " under " + BattleMapBuilder::SOURCE_FOLDER);
    rt::Value units = rt::Value::array();
    int wave = 0;
    for (const SourceNode& node : root.children) {
        if (node.tag != WAVE_TAG)
            node.fail("a battle stage holds <wave> elements, not <" + node.tag + ">");
        if (node.children.empty())
            node.fail("a wave places at least one enemy");
        for (const SourceNode& unit : node.children) {
            if (unit.tag != UNIT_TAG)
                unit.fail("a wave holds <unit> elements, not <" + unit.tag + ">");
            units.push(unitOf(unit, wave, tables));
        }
        // Counted after the wave's units, so the first wave keeps its positions and the count ends
        // as the number of waves.
        ++wave;
    }
    if (wave == 0)
        root.fail("a battle stage has at least one wave");
    rt::Value stage = rt::Value::object();
    stage.set("mapName", map);
    stage.set("units", units);
    return stage;
}

rt::Bytes BattleStageBuilder::fileOf(const rt::Value& stage) {
    return battleFile(HEADER, stage);
}

BattleStageBuilder::Report BattleStageBuilder::build(const fs::path& source, const fs::path& output,
                                                     bool force) {
    Report report;
    fs::path folder = source / SOURCE_FOLDER;
    // The earliest possible time lets a missing table drop out of the comparison with the stage's
    // own time.
    fs::file_time_type tablesChanged = fs::file_time_type::min();
    for (const char* table : {WAVE_UNITS, GIFT_RULES})
        if (fs::exists(source / TABLES_FOLDER / table))
            tablesChanged = std::max(tablesChanged, fs::last_write_time(source / TABLES_FOLDER / table));
    // The campaigns' stages, then the beast cave's waves from their own folder into theirs.
    struct Kind {
        // The prefix leads from SOURCE_FOLDER to the kind's folder, because stageOf takes names
        // relative to SOURCE_FOLDER. The output path leaves it out: cave source 1_2.xml is read as
        // "wudishouxue/1_2" and written as assets/res/wudishouxue/1_2.tq418BattleStage.
        fs::path from;
        std::string prefix;
        const char* into;
    };
    for (const Kind& kind :
         {Kind{folder, "", STAGE_FOLDER},
          Kind{folder / CAVE_SUBFOLDER, std::string(CAVE_SUBFOLDER) + "/", CAVE_STAGE_FOLDER}})
        for (const std::string& name : sourceNames(kind.from)) {
            std::string file = fmt::format("{}/{}{}", kind.into, name, STAGE_SUFFIX);
            fs::path target = output / file;
            // A newer table makes each stage out of date, since its ids must be checked again.
            fs::file_time_type changed =
                std::max(tablesChanged, fs::last_write_time(kind.from / (name + ".xml")));
            if (!force && fs::exists(target) && fs::last_write_time(target) >= changed) {
                report.upToDate.push_back(file);
                continue;
            }
            // The stage is read and checked in full before its file is touched, so a refused
            // source leaves its old file standing. Stages written earlier in the same run stay
            // written.
            writeAtomically(target, fileOf(stageOf(source, kind.prefix + name)));
            report.built.push_back(file);
        }
    return report;
}

} // namespace tq::content::battle
