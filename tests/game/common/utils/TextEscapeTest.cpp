// Text from the server or the player goes into markup as plain characters and reads back as typed.

#include <gtest/gtest.h>

#include "game/common/utils/TextEscape.h"
#include "runtime/text/TextMarkup.h"
#include "runtime/text/Utf8.h"

namespace game {
namespace {

TEST(TextEscape, AnyNameReadsBackFromMarkupAsItWasWritten) {
    for (const char* name :
         {"勇者", "<font color='#FF0000'>王</font>", "a & b", "<b>粗</b>", "\"引号\"", "1 < 2 > 0"}) {
        std::string markup = "删除“" + TextEscape::forMarkup(name) + "”？";
        rt::StyledText read = rt::TextMarkup::read(markup);
        EXPECT_EQ(read.characters(), rt::decodeUtf8(std::string("删除“") + name + "”？")) << name;
        EXPECT_EQ(read.runs().size(), 1u) << "no styling crept in: " << name;
    }
}

} // namespace
} // namespace game
