/*
 * The input hooks do nothing by default, so a subclass overrides just the ones it has use for.
 */
#include "runtime/display/InteractiveObject.h"

namespace rt {

void InteractiveObject::handleKeyDown(KeyboardEvent&) {}
void InteractiveObject::handleKeyUp(KeyboardEvent&) {}
void InteractiveObject::handleTextInput(const std::string&) {}
void InteractiveObject::handleComposition(const std::string&, int) {}
void InteractiveObject::handleFocusChange(bool) {}

} // namespace rt
