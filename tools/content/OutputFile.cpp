/*
 * Both functions fill a neighbouring file and rename it as their last step, so a failure before
 * that leaves the old target as it was.
 */
#include "tools/content/OutputFile.h"

#include <fstream>

#include "tools/content/ContentError.h"

namespace tq::content {
namespace fs = std::filesystem;

namespace {
// Adds to the whole name, so shop.pkg becomes shop.pkg.partial, in the same folder and thus on the
// file system where a rename can replace the target.
fs::path partialOf(const fs::path& target) {
    fs::path partial = target;
    partial += ".partial";
    return partial;
}
} // namespace

void writeAtomically(const fs::path& target, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(target.parent_path());
    const fs::path partial = partialOf(target);
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            throw ContentError(target, 0, "cannot be written");
    }
    fs::rename(partial, target);
}

void copyAtomically(const fs::path& source, const fs::path& target) {
    fs::create_directories(target.parent_path());
    const fs::path partial = partialOf(target);
    // A partial file left by an interrupted run must not block the copy.
    fs::copy_file(source, partial, fs::copy_options::overwrite_existing);
    fs::rename(partial, target);
}

} // namespace tq::content
