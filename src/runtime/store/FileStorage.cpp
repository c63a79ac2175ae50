/*
 * Stores each named blob as a file and reports failures as StorageError, while a name with nothing
 * stored is an ordinary answer: nullopt from read(), false from remove(). write() fills a
 * temporary file, flushes and closes it, and only then renames it over the target, so the order of
 * these steps is what protects the old content. Descriptors are owned by a small guard class, so
 * they are closed when an exception leaves a method.
 */
#include "runtime/store/FileStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>

namespace rt {
namespace {

// Read and write for the owner only; stored data is not open to other users of the machine.
constexpr mode_t filePermissions = 0600;

// Reads errno, so it has to be called straight after the failed system call, before another call
// can change it.
std::string systemError(std::string_view what, const std::filesystem::path& path) {
    return fmt::format("{} {}: {}", what, path.string(), std::strerror(errno));
}

/// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    /// Closes now and answers whether the close succeeded (a late write error shows here).
    bool close() {
        int fd = fd_;
        // Given up before the close, even if that fails, so the destructor cannot close the same
        // number again.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

void writeAll(int fd, std::span<const std::uint8_t> data, const std::filesystem::path& path) {
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw StorageError(systemError("cannot write", path));
        }
        // write() may take only part of the data. If 4096 of 10000 bytes go out, the next turn
        // offers the remaining 5904 from offset 4096.
        done += static_cast<std::size_t>(n);
    }
}

Bytes readAll(int fd, std::size_t size, const std::filesystem::path& path) {
    Bytes data(size);
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::read(fd, data.data() + done, size - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw StorageError(systemError("cannot read", path));
        }
        if (n == 0)
            break; // shrank while we read; keep what is there
        done += static_cast<std::size_t>(n);
    }
    data.resize(done);
    return data;
}

/// Makes a rename in the folder durable.
void syncFolder(const std::filesystem::path& folder) {
    // Best effort: a failure here is not reported, as the change in the folder has already been
    // made.
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

} // namespace

FileStorage::FileStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path FileStorage::defaultFolder(std::string_view application) {
    checkName(application);
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome && std::filesystem::path(dataHome).is_absolute())
        return std::filesystem::path(dataHome) / application;
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        throw StorageError("neither XDG_DATA_HOME nor HOME is set, so there is no place for stored data");
    return std::filesystem::path(home) / ".local" / "share" / application;
}

std::filesystem::path FileStorage::pathOf(std::string_view name) const {
    // Checked before the join, because joining an absolute path would replace folder_ altogether.
    checkName(name);
    return folder_ / std::filesystem::path(name);
}

// For a target "save", process 512 and counter 3 the name is ".save~512-3". It lies in the
// target's own folder because a rename cannot cross file systems.
std::filesystem::path FileStorage::temporaryBeside(const std::filesystem::path& target) {
    // '~' is not allowed in a storage name, so no stored blob can be mistaken for a temporary.
    return target.parent_path() / fmt::format(".{}~{}-{}", target.filename().string(),
                                              static_cast<long>(::getpid()), temporaries_++);
}

std::optional<Bytes> FileStorage::read(std::string_view name) {
    std::filesystem::path path = pathOf(name);
    // With O_NOFOLLOW a symbolic link in place of the file makes the open fail, which ends in a
    // StorageError below.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (fd.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        throw StorageError(systemError("cannot open", path));
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the checks concern the very file that is
    // then read.
    if (::fstat(fd.get(), &info) != 0)
        throw StorageError(systemError("cannot examine", path));
    if (!S_ISREG(info.st_mode))
        throw StorageError(fmt::format("{} is not a plain file", path.string()));
    // Comes before readAll(), which allocates the whole size at once.
    checkSize(static_cast<std::size_t>(info.st_size), name);
    return readAll(fd.get(), static_cast<std::size_t>(info.st_size), path);
}

void FileStorage::write(std::string_view name, std::span<const std::uint8_t> data) {
    checkSize(data.size(), name);
    std::filesystem::path target = pathOf(name);
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    if (error)
        throw StorageError(
            fmt::format("cannot make the folder {}: {}", target.parent_path().string(), error.message()));

    std::filesystem::path temporary = temporaryBeside(target);
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, filePermissions));
    if (fd.get() < 0)
        throw StorageError(systemError("cannot create", temporary));
    // From here on the temporary exists, so a failure in any step must remove it; the target is
    // then still the old one.
    try {
        writeAll(fd.get(), data, temporary);
        // Without this flush a crash after the rename could leave the target's name on content
        // that never reached the disk.
        if (::fsync(fd.get()) != 0)
            throw StorageError(systemError("cannot flush", temporary));
        if (!fd.close())
            throw StorageError(systemError("cannot close", temporary));
        if (::rename(temporary.c_str(), target.c_str()) != 0)
            throw StorageError(systemError("cannot replace", target));
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    syncFolder(target.parent_path());
}

bool FileStorage::remove(std::string_view name) {
    std::filesystem::path path = pathOf(name);
    if (::unlink(path.c_str()) == 0) {
        syncFolder(path.parent_path());
        return true;
    }
    if (errno == ENOENT || errno == ENOTDIR)
        return false;
    throw StorageError(systemError("cannot remove", path));
}

} // namespace rt
