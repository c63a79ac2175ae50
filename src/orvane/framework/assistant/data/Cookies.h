#pragma once
// The framework's access to the device's local storage: named storage files, each a record of
// keys and values that outlives the application. Values are kept in AMF3, so flags, numbers,
// texts, plain objects and records travel as written, and a record of a class registered with a
// class alias comes back as an instance of its class. Every call opens its file anew and every
// change is on the device when the call returns. A file that cannot be read counts as empty, and a
// change that the device refuses is lost; both are logged, and neither stops the caller.
//
// A file "setting" is stored as COOKIES + "/so_setting": Tovalquist/so_setting, or
// Tovalquist/TQ418/so_setting once the sub-folder "TQ418" is set.

#include <string>
#include <string_view>

#include "runtime/core/Value.h"

namespace orvane {

class Cookies {
public:
    Cookies() = delete;

    static constexpr const char* ROOT = "Tovalquist";
    /// One set of files for the whole application.
    static constexpr const char* PATH = "/";
    /// Between the root folder and the file name.
    static constexpr const char* PRE = "/so_";

    /// The root folder of every storage file: ROOT, and the sub-folder once it is set.
    static const std::string& cookies();
    /// The root folder becomes ROOT + "/" + the value; setting it again replaces the sub-folder,
    /// and an empty value leaves ROOT alone.
    static void setSubDir(std::string_view subFolder);
    /// The storage name of a file.
    static std::string storageName(std::string_view file);

    /// Stores the value under the key; an empty key or a null or undefined value changes nothing.
    static void write(std::string_view key, const rt::Value& value, std::string_view file = {});
    /// The stored value, or undefined.
    static rt::Value read(std::string_view key, std::string_view file = {});
    static bool hasData(std::string_view key, std::string_view file = {});
    /// Removes the key and answers the value it held (undefined when none).
    static rt::Value deleteData(std::string_view key, std::string_view file = {});
    /// Removes the whole file.
    static void deleteFile(std::string_view file);
};

} // namespace orvane
