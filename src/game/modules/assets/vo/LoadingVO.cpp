/*
 * Builds a progress record in one call and registers its fields under their names with the
 * describer.
 */
#include "game/modules/assets/vo/LoadingVO.h"

namespace game {

// The two panel frames are no parameters: a record made here keeps 0 and 100, the whole bar, until
// its sender sets them.
LoadingVO::LoadingVO(double loaded, double total, std::string url, std::string description, std::string type,
                     rt::Value others)
    : loaded(loaded), total(total), url(std::move(url)), description(std::move(description)),
      type(std::move(type)), others(std::move(others)) {}

void LoadingVO::declare(rt::Describer<LoadingVO>& d) {
    d.variable("loaded", &LoadingVO::loaded);
    d.variable("total", &LoadingVO::total);
    d.variable("url", &LoadingVO::url);
    d.variable("description", &LoadingVO::description);
    d.variable("type", &LoadingVO::type);
    d.variable("others", &LoadingVO::others);
    d.variable("panelStartFrame", &LoadingVO::panelStartFrame);
    d.variable("panelEndFrame", &LoadingVO::panelEndFrame);
}

} // namespace game
