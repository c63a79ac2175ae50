#include "orvane/framework/assistant/data/Cookies.h"

#include <algorithm>
#include <optional>

#include "runtime/bytes/Amf3Reader.h"
#include "runtime/bytes/Amf3Writer.h"
#include "runtime/core/ClassAlias.h"
#include "runtime/core/Log.h"
#include "runtime/host/Host.h"
#include "runtime/store/Storage.h"

namespace orvane {
namespace {

std::string& rootFolder() {
    static auto* folder = new std::string(Cookies::ROOT);
    return *folder;
}

rt::Storage& storage() {
    return rt::Host::current().storage();
}

/// The file's record of keys; a missing file is an empty one, and so is one whose bytes cannot
/// be read (logged), so that a damaged file is replaced by the next write instead of failing
/// every start. A device that cannot give the file at all is treated alike.
rt::Value openFile(std::string_view file) {
    std::string name = Cookies::storageName(file);
    std::optional<rt::Bytes> blob;
    try {
        blob = storage().read(name);
    } catch (const rt::StorageError& error) {
        rt::log("本地数据文件无法打开，按空文件处理:", name, error.what());
    }
    if (blob) {
        try {
            rt::Value record = rt::Amf3Reader::decode(*blob);
            if (record.isObject())
                return record;
            rt::log("本地数据文件格式不对，按空文件处理:", name);
        } catch (const std::exception& error) {
            rt::log("本地数据文件无法读取，按空文件处理:", name, error.what());
        }
    }
    return rt::Value::object();
}

/// A device that refuses the write (a full disk, a folder that cannot be made) loses the change,
/// logged: what is stored is a convenience, and the game goes on without it.
void flush(std::string_view file, const rt::Value& record) {
    rt::Bytes bytes = rt::Amf3Writer::encode(record);
    std::string name = Cookies::storageName(file);
    try {
        storage().write(name, bytes);
    } catch (const rt::StorageError& error) {
        rt::log("本地数据无法保存:", name, error.what());
    }
}

} // namespace

const std::string& Cookies::cookies() {
    return rootFolder();
}

void Cookies::setSubDir(std::string_view subFolder) {
    rootFolder() = subFolder.empty() ? std::string(ROOT) : std::string(ROOT) + "/" + std::string(subFolder);
}

std::string Cookies::storageName(std::string_view file) {
    return rootFolder() + PRE + std::string(file);
}

void Cookies::write(std::string_view key, const rt::Value& value, std::string_view file) {
    if (key.empty() || value.isNothing())
        return;
    rt::Value record = openFile(file);
    record.set(key, rt::toPlain(value));
    flush(file, record);
}

rt::Value Cookies::read(std::string_view key, std::string_view file) {
    rt::log("读取本地数据:", key, file);
    rt::Value record = openFile(file);
    const rt::Value* stored = record.asObject()->find(key);
    return stored ? rt::fromPlain(*stored) : rt::Value();
}

bool Cookies::hasData(std::string_view key, std::string_view file) {
    return openFile(file).asObject()->find(key) != nullptr;
}

rt::Value Cookies::deleteData(std::string_view key, std::string_view file) {
    rt::Value record = openFile(file);
    rt::ValueObject& members = *record.asObject();
    auto found = std::find_if(members.members.begin(), members.members.end(),
                              [&](const auto& member) { return member.first == key; });
    if (found == members.members.end())
        return rt::Value();
    rt::Value removed = rt::fromPlain(found->second);
    members.members.erase(found);
    members.sealedCount = 0;
    // Written at once: a removal that waited for the next write would come back after a crash.
    flush(file, record);
    return removed;
}

void Cookies::deleteFile(std::string_view file) {
    std::string name = storageName(file);
    try {
        storage().remove(name);
    } catch (const rt::StorageError& error) {
        rt::log("本地数据文件无法删除:", name, error.what());
    }
}

} // namespace orvane
