/*
 * Decodes the UTF-8 bytes first, because the markup escape takes decoded text.
 */
#include "game/common/utils/TextEscape.h"

#include "runtime/text/TextMarkup.h"
#include "runtime/text/Utf8.h"

namespace game::TextEscape {

std::string forMarkup(std::string_view text) {
    return rt::TextMarkup::escape(rt::decodeUtf8(text));
}

} // namespace game::TextEscape
