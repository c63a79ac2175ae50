#pragma once
// One loadable file of the configuration: the id by which modules, sounds and the preloader ask
// for it, its type, its address, the text the loading panel shows, and whether it is preloaded.

#include <string>

#include "runtime/core/Describe.h"

namespace game {

class ConfigFileVO : public rt::Object {
    RT_CLASS(ConfigFileVO, rt::Object, "game.modules.config.models.vo")

public:
    std::string id;
    /// One of FileType.
    std::string type;
    /// The directory of the type followed by the file's own address.
    std::string url;
    std::string description;
    bool isPreload = false;
    /// Comma-separated platform types, "*" for every platform.
    std::string platform;
    /// The file's own version; empty when it has none.
    std::string version;

    static void declare(rt::Describer<ConfigFileVO>& d);
};

} // namespace game
