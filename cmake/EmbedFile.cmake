# cmake -DINPUT=<file> -DOUTPUT=<source> -DSYMBOL=<name> -P EmbedFile.cmake: writes a source that
# holds the file's bytes, reached through `std::string_view embedded::<name>()`. For files that
# the build itself makes; tq_embed serves the ones that stand in the sources.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT
"// Generated from ${INPUT}.
#include <string_view>

namespace embedded {
std::string_view ${SYMBOL}();
std::string_view ${SYMBOL}() {
    static const unsigned char bytes[] = {${bytes}0};
    return {reinterpret_cast<const char*>(bytes), ${size}};
}
} // namespace embedded
")
