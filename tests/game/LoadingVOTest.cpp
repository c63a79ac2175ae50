/*
 * Checks that a loading record made without a range of its own spans the panel's frames 0 to 100
 * and carries no extra data.
 */
#include <gtest/gtest.h>

#include "game/modules/assets/vo/LoadingVO.h"

namespace game {
namespace {

TEST(LoadingVOTest, ANewRecordMayUseTheWholeBar) {
    LoadingVO vo(0, 1, "assets/ui/uiLib.pkg", "共享UI库", "KUI_PreloadingPanel");
    EXPECT_EQ(vo.panelStartFrame, 0);
    EXPECT_EQ(vo.panelEndFrame, 100);
    EXPECT_TRUE(vo.others.isNothing());
}

} // namespace
} // namespace game
