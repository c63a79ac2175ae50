/*
 * Stores the class pointer as given, null included, and moves the parameter in.
 */
#include "game/common/vo/WindowVO.h"

namespace game {

WindowVO::WindowVO(const rt::ClassInfo* module, rt::Value param) : module(module), param(std::move(param)) {}

} // namespace game
