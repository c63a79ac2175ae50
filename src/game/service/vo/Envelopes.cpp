/*
 * Describes the request and answer envelopes and the small carriers to the runtime; a command's
 * own record sits in the data property of either envelope.
 */
#include "game/service/vo/Envelopes.h"

namespace game {

void HTTPRequestVO::declare(rt::Describer<HTTPRequestVO>& d) {
    d.variable("data", &HTTPRequestVO::data);
    d.variable("token", &HTTPRequestVO::token);
}

void HTTPResponseVO::declare(rt::Describer<HTTPResponseVO>& d) {
    d.variable("state", &HTTPResponseVO::state);
    d.variable("data", &HTTPResponseVO::data);
    d.variable("taskList", &HTTPResponseVO::taskList);
}

void IntVO::declare(rt::Describer<IntVO>& d) {
    d.variable("value", &IntVO::value);
}

void StringVO::declare(rt::Describer<StringVO>& d) {
    d.variable("value", &StringVO::value);
}

// The carriers share the property name "value", so the class, not the property, tells a list from
// a number, a text or a moment.
void ArrayVO::declare(rt::Describer<ArrayVO>& d) {
    d.variable("value", &ArrayVO::value);
}

void DateVO::declare(rt::Describer<DateVO>& d) {
    d.variable("value", &DateVO::value);
}

} // namespace game
