#pragma once
// Builds the game's sounds: every file <source>/sounds/*.xml lists sounds by the file names that
// the animations' sound tags use, and each becomes <output>/assets/snd/sound/<file>, synthesised and
// encoded as MP3. A sound is written again only when its source file or the builder itself is
// newer than it. Every source is read and checked before anything is written. The music loops of
// <source>/music/*.xml become <output>/assets/snd/bgm/<file> in the same way.

#include <filesystem>
#include <string>
#include <vector>

namespace tq::content::sound {

class SoundBuilder {
public:
    struct Report {
        std::vector<std::string> built;
        std::vector<std::string> upToDate;
    };

    /// Throws ContentError for a source that cannot be built, or for a file named twice.
    static Report build(const std::filesystem::path& source, const std::filesystem::path& output, bool force);

    static std::filesystem::path soundPath(const std::filesystem::path& output, const std::string& file);
    static std::filesystem::path musicPath(const std::filesystem::path& output, const std::string& file);
    /// The files of sounds under the source, in name order; none when it has no folder of sounds.
    static std::vector<std::filesystem::path> sourceFiles(const std::filesystem::path& source);
    /// The files of music under the source (see MusicSource.h), in name order.
    static std::vector<std::filesystem::path> musicFiles(const std::filesystem::path& source);

private:
    static std::vector<std::filesystem::path> xmlFiles(const std::filesystem::path& folder);
    static void buildMusic(const std::filesystem::path& source, const std::filesystem::path& output,
                           bool force, Report& report);
};

} // namespace tq::content::sound
