/*
 * Registers the seven fields of a configuration file's entry with the runtime description under
 * their own names, so that generic code can reach them by name.
 */
#include "game/modules/config/models/vo/ConfigFileVO.h"

namespace game {

void ConfigFileVO::declare(rt::Describer<ConfigFileVO>& d) {
    d.variable("id", &ConfigFileVO::id);
    d.variable("type", &ConfigFileVO::type);
    d.variable("url", &ConfigFileVO::url);
    d.variable("description", &ConfigFileVO::description);
    d.variable("isPreload", &ConfigFileVO::isPreload);
    d.variable("platform", &ConfigFileVO::platform);
    d.variable("version", &ConfigFileVO::version);
}

} // namespace game
