/*
 * Runs sounds and then music through the same path: list the XML files, read them into orders,
 * skip each order whose output is recent enough, and render, encode and write the others.
 * Freshness is judged by file times alone, taking the later of the source file and the running
 * program. Both passes fill one Report, which the caller gets back at the end.
 */
#include "tools/content/sound/SoundBuilder.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <system_error>

#include "tools/content/ContentError.h"
#include "tools/content/OutputFile.h"
#include "tools/content/sound/Mp3Encoder.h"
#include "tools/content/sound/MusicSource.h"
#include "tools/content/sound/SoundSource.h"

namespace tq::content::sound {
namespace {

namespace fs = std::filesystem;

constexpr const char* SOURCES_FOLDER = "sounds";
constexpr const char* SOUNDS_FOLDER = "assets/snd/sound";
constexpr const char* MUSIC_SOURCES_FOLDER = "music";
constexpr const char* MUSIC_FOLDER = "assets/snd/bgm";

/// When the running builder was made: a newer builder may make every sound differently.
fs::file_time_type builderTime() {
    std::error_code error;
    // On Linux this link leads to the running executable. Where it can't be read, the earliest
    // possible time is returned, so the source's time alone decides.
    fs::file_time_type time = fs::last_write_time("/proc/self/exe", error);
    return error ? fs::file_time_type::min() : time;
}

bool isUpToDate(const fs::path& target, fs::file_time_type sourceTime) {
    std::error_code error;
    fs::file_time_type targetTime = fs::last_write_time(target, error);
    // A missing target sets the error and so counts as out of date; equal times count as up to
    // date.
    return !error && targetTime >= sourceTime;
}

// File names must be unique across all the sound files together, not just within one, since they
// share an output folder.
std::vector<SoundOrder> readAll(const std::vector<fs::path>& files) {
    std::vector<SoundOrder> orders;
    std::map<std::string, const SoundOrder*> byFile;
    for (const fs::path& file : files) {
        std::vector<SoundOrder> read = SoundSource::read(file);
        orders.insert(orders.end(), std::make_move_iterator(read.begin()),
                      std::make_move_iterator(read.end()));
    }
    // A second pass, because the map holds pointers into orders and a growing vector could move
    // its elements. emplace keeps the first entry, so the message points from the later sound to
    // the earlier one.
    for (const SoundOrder& order : orders) {
        auto [found, added] = byFile.emplace(order.file, &order);
        if (!added)
            throw ContentError(order.source, order.line,
                               fmt::format("the sound {} is already made at {}:{}", order.file,
                                           found->second->source.string(), found->second->line));
    }
    return orders;
}

} // namespace

fs::path SoundBuilder::soundPath(const fs::path& output, const std::string& file) {
    return output / SOUNDS_FOLDER / file;
}

fs::path SoundBuilder::musicPath(const fs::path& output, const std::string& file) {
    return output / MUSIC_FOLDER / file;
}

std::vector<fs::path> SoundBuilder::sourceFiles(const fs::path& source) {
    return xmlFiles(source / SOURCES_FOLDER);
}

std::vector<fs::path> SoundBuilder::musicFiles(const fs::path& source) {
    return xmlFiles(source / MUSIC_SOURCES_FOLDER);
}

// Looks at the folder itself without descending into subfolders, and the extension must be lower
// case. A missing folder is not an error.
std::vector<fs::path> SoundBuilder::xmlFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".xml")
            files.push_back(entry.path());
    // Directory iteration has no defined order; sorting keeps the build order and the report the
    // same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

SoundBuilder::Report SoundBuilder::build(const fs::path& source, const fs::path& output, bool force) {
    std::vector<SoundOrder> orders = readAll(sourceFiles(source));
    fs::file_time_type programTime = builderTime();
    Report report;
    for (const SoundOrder& order : orders) {
        fs::path target = soundPath(output, order.file);
        // The time is that of the whole XML file, so editing one sound in it makes every sound of
        // that file out of date.
        fs::file_time_type sourceTime = std::max(fs::last_write_time(order.source), programTime);
        if (!force && isUpToDate(target, sourceTime)) {
            report.upToDate.push_back(order.file);
            continue;
        }
        // Each sound is finished before the next begins, so if a later one throws, those already
        // written stay and can be skipped on the next run.
        writeAtomically(target, Mp3Encoder::encode(SoundSource::render(order)));
        report.built.push_back(order.file);
    }
    buildMusic(source, output, force, report);
    return report;
}

void SoundBuilder::buildMusic(const fs::path& source, const fs::path& output, bool force, Report& report) {
    std::vector<MusicOrder> pieces;
    // Reads every piece before the first is rendered, so a faulty music file stops the build
    // before any music is written.
    for (const fs::path& file : musicFiles(source)) {
        std::vector<MusicOrder> read = MusicSource::read(file);
        pieces.insert(pieces.end(), std::make_move_iterator(read.begin()),
                      std::make_move_iterator(read.end()));
    }
    fs::file_time_type programTime = builderTime();
    for (const MusicOrder& piece : pieces) {
        fs::path target = musicPath(output, piece.file);
        // Sounds and music share the report's lists; the folder in front, as in
        // "music/BGM-login.mp3", tells them apart.
        std::string name = std::string(MUSIC_SOURCES_FOLDER) + "/" + piece.file;
        if (!force && isUpToDate(target, std::max(fs::last_write_time(piece.source), programTime))) {
            report.upToDate.push_back(name);
            continue;
        }
        writeAtomically(target, Mp3Encoder::encode(MusicSource::render(piece)));
        report.built.push_back(name);
    }
}

} // namespace tq::content::sound
