/*
 * Defines the field that Logger writes to. writeLoggerLine() dereferences it unchecked, so
 * hasLoggerOutput() must have answered true before.
 */
#include "game/common/utils/Logger.h"

#include "game/common/utils/LoggerOutput.h"

namespace game {

rt::Ref<rt::TextField> LoggerOutput::textFiled;

namespace detail {

bool hasLoggerOutput() {
    return static_cast<bool>(LoggerOutput::textFiled);
}

void writeLoggerLine(const std::string& line) {
    rt::TextField& field = *LoggerOutput::textFiled;
    field.appendText(line + "\n");
    // Read after the append, so that the new line counts.
    field.setScrollV(field.maxScrollV());
}

} // namespace detail
} // namespace game
