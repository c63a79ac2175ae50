/*
 * Decodes the UTF-8 bytes first and lets the runtime's markup escaper work on the decoded text.
 */
#include "orvane/framework/assistant/utils/Markup.h"

#include "runtime/text/TextMarkup.h"
#include "runtime/text/Utf8.h"

namespace orvane {

std::string Markup::escape(std::string_view text) {
    return rt::TextMarkup::escape(rt::decodeUtf8(text));
}

} // namespace orvane
