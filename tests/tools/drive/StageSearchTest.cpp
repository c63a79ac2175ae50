// Finding shown objects by a tail of their path: whole names only, names that hold a dot
// themselves, unnamed levels left out, hidden branches passed over.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "tools/drive/StageSearch.h"

namespace drive {
namespace {

rt::Ref<rt::Sprite> add(rt::DisplayObjectContainer& parent, const std::string& name) {
    auto child = rt::make<rt::Sprite>();
    child->setName(name);
    parent.addChild(child);
    return child;
}

class StageSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage = rt::make<rt::Stage>(400, 300);
        add(*add(*add(*stage, "layer"), "win"), "bnOK");
        add(*add(*stage, "box.v2"), "bnOK");
        add(*add(*stage, ""), "txtName");
        auto hidden = add(*stage, "hidden");
        add(*hidden, "bnOK");
        hidden->setVisible(false);
    }

    std::vector<std::string> pathsFound(const std::string& tail) {
        std::vector<std::string> paths;
        for (rt::DisplayObject* object : findAllShown(*stage, tail))
            paths.push_back(pathOf(*object));
        return paths;
    }

    rt::Ref<rt::Stage> stage;
};

TEST_F(StageSearchTest, FindsWholeNamesAndTailsOfPathsAmongShownObjects) {
    struct Case {
        std::string tail;
        std::vector<std::string> paths;
    };
    const std::vector<Case> cases{
        {"bnOK", {"layer.win.bnOK", "box.v2.bnOK"}},
        {"win.bnOK", {"layer.win.bnOK"}},
        {"layer.win", {"layer.win"}},
        {"OK", {}},
        {"n.bnOK", {}},
        // A tail may begin or end inside a name that holds a dot.
        {"v2.bnOK", {"box.v2.bnOK"}},
        {"v2", {"box.v2"}},
        {"box.v2", {"box.v2"}},
        {"txtName", {"txtName"}},
        {"hidden.bnOK", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pathsFound(c.tail), c.paths) << c.tail;
    EXPECT_EQ(pathOf(*findShown(*stage, "bnOK")), "box.v2.bnOK"); // the topmost
    EXPECT_EQ(findShown(*stage, "nothing"), nullptr);
}

} // namespace
} // namespace drive
