#pragma once
// The storage of a real device: one file per name below a folder of the application's, by default
// under $XDG_DATA_HOME (or ~/.local/share). Each write goes to a temporary file beside the target,
// reaches the disk, and then replaces the target by a rename, so a crash leaves the old blob or the
// new one, never a torn one.

#include <filesystem>

#include "runtime/store/Storage.h"

namespace rt {

class FileStorage : public Storage {
public:
    /// A storage whose files live below the folder (created on the first write).
    explicit FileStorage(std::filesystem::path folder);

    /// $XDG_DATA_HOME/<application>, or ~/.local/share/<application> when that is unset or not
    /// absolute. Throws StorageError when neither can be found or the application name is not a
    /// plain storage name.
    static std::filesystem::path defaultFolder(std::string_view application);

    std::optional<Bytes> read(std::string_view name) override;
    void write(std::string_view name, std::span<const std::uint8_t> data) override;
    bool remove(std::string_view name) override;

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path pathOf(std::string_view name) const;
    std::filesystem::path temporaryBeside(const std::filesystem::path& target);

    std::filesystem::path folder_;
    unsigned temporaries_ = 0;
};

} // namespace rt
