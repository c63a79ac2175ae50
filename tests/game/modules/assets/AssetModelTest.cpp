/*
 * Checks how AssetModel shares downloads: requests for one path wait at one pooled loader, are
 * answered in the order they came, and the loader leaves the pool after the last answer. A test
 * writes the package or leaves it out, calls load, runs frames until the pool is empty and then
 * compares the journal. All requesters write into that one journal, so a single vector shows who
 * was called, how and in what order.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/modules/assets/models/AssetModel.h"
#include "runtime/display/DisplayObject.h"
#include "tests/game/modules/assets/AssetsFixture.h"
#include "tests/orvane/support/LayoutLibrary.h"

namespace game {
namespace {

constexpr const char* PACKAGE = "assets/res/icon.pkg";

/// A requester whose callbacks write down what they got.
class Requester : public rt::Object {
public:
    explicit Requester(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}

    void onAsset(const rt::Ref<rt::DisplayObject>& asset) {
        journal_.push_back(name_);
        assets.push_back(asset);
    }
    void onNothing() { journal_.push_back(name_ + " without arguments"); }
    void onThrow(const rt::Ref<rt::DisplayObject>&) {
        // Written before the throw, so that the journal shows the call even though the callback
        // does not return normally.
        journal_.push_back(name_ + " throws");
        throw std::runtime_error("broken requester");
    }
    void onFailed() { journal_.push_back(name_ + " failed"); }

    // Each call builds a new callback object. The first test relies on two of them, for the same
    // requester and method, counting as one waiting entry.
    AssetModel::AssetCallback asset() { return AssetModel::AssetCallback::of(this, &Requester::onAsset); }
    AssetModel::FailureCallback failed() {
        return AssetModel::FailureCallback::of(this, &Requester::onFailed);
    }

    std::vector<rt::Ref<rt::DisplayObject>> assets;

private:
    // Refers to the fixture's journal, which must outlive the requester.
    std::vector<std::string>& journal_;
    std::string name_;
};

class AssetModelTest : public test::AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        model = orvane::MVCCharge::Instance().fetchSingleton<AssetModel>();
    }
    // The references held here go before the base tears down, since its check that nothing is left
    // would otherwise meet a model and requesters that the test itself keeps alive.
    void tearDownContent() override {
        model = nullptr;
        requesters.clear();
        AssetsFixture::tearDownContent();
    }
    void writePackage() { writeFile(PACKAGE, orvane::test::LayoutLibrary().picture("icon", 4, 4).write()); }
    // The list owns the requester. The returned reference stays good when the list grows, because
    // the list holds references to the requesters and not the objects themselves.
    Requester& requester(const std::string& name) {
        requesters.push_back(rt::make<Requester>(journal, name));
        return *requesters.back();
    }
    /// Frames until nothing is pooled any more, at most a few.
    void settle() {
        // The bound keeps a loader that never leaves the pool from hanging the run; the
        // expectations after it then fail instead.
        for (int i = 0; i < 20 && model->poolSize() > 0; ++i)
            frames(1);
    }

    rt::Ref<AssetModel> model;
    std::vector<rt::Ref<Requester>> requesters;
    std::vector<std::string> journal;
};

TEST_F(AssetModelTest, RequestsWhileItDownloadsShareOneDownloadAndEachGetsItsOwnInstanceInOrder) {
    writePackage();
    Requester& a = requester("a");
    Requester& b = requester("b");
    Requester& c = requester("c");
    model->load(PACKAGE, a.asset());
    model->load(PACKAGE, b.asset());
    model->load(PACKAGE, a.asset()); // waiting already: one entry, one answer
    model->load(PACKAGE, c.asset());
    EXPECT_EQ(model->poolSize(), 1u);
    EXPECT_EQ(model->pooledLoader(PACKAGE)->waiting(), 3u);
    settle();

    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_EQ(a.assets.size(), 1u);
    // Compares the objects, not their pictures: one package gives each requester an instance of
    // its own.
    EXPECT_NE(a.assets[0], b.assets[0]);
    EXPECT_NE(b.assets[0], c.assets[0]);
    EXPECT_EQ(model->poolSize(), 0u) << "released after the last answer";

    model->load(PACKAGE, a.asset());
    rt::Ref<AssetLoader> second = model->pooledLoader(PACKAGE);
    ASSERT_TRUE(second) << "a new download";
    EXPECT_FALSE(second->loaded());
    settle();
    EXPECT_EQ(a.assets.size(), 2u);
}

TEST_F(AssetModelTest, ACallbackWithoutParametersGetsNoneAndOneThatThrowsDoesNotStopTheOthers) {
    writePackage();
    Requester& a = requester("a");
    Requester& b = requester("b");
    // The throwing requester is first in line, so the line written by b proves that the round went
    // on after the exception.
    model->load(PACKAGE, AssetModel::AssetCallback::of(&a, &Requester::onThrow));
    model->load(PACKAGE, AssetModel::AssetCallback::of(&b, &Requester::onNothing));
    settle();
    EXPECT_EQ(journal, (std::vector<std::string>{"a throws", "b without arguments"}));
}

TEST_F(AssetModelTest, WithoutACallbackTheDownloadRunsAndTheLoaderLeavesThePool) {
    writePackage();
    model->load(PACKAGE);
    ASSERT_TRUE(model->pooledLoader(PACKAGE));
    settle();
    EXPECT_EQ(model->poolSize(), 0u);
}

TEST_F(AssetModelTest, AFailedDownloadTellsEveryFailureCallbackOnceAndTheNextRequestDownloadsAgain) {
    // No package is written yet, so the download of this path fails.
    Requester& a = requester("a");
    Requester& b = requester("b");
    model->load(PACKAGE, a.asset(), "", a.failed());
    model->load(PACKAGE, b.asset()); // gives no failure callback: gets nothing
    settle();
    EXPECT_EQ(journal, (std::vector<std::string>{"a failed"}));
    EXPECT_EQ(model->poolSize(), 0u);

    // The file exists now, so b's answer shows that the earlier failure is not remembered for the
    // path. The journal is not cleared and holds both rounds.
    writePackage();
    model->load(PACKAGE, b.asset());
    settle();
    EXPECT_EQ(journal, (std::vector<std::string>{"a failed", "b"}));
}

TEST_F(AssetModelTest, AnAnimationThatFailsCallsTheFailureCallbackNotTheSuccessOne) {
    Requester& a = requester("a");
    model->load("assets/res/units/missing.bin", a.asset(), "assets/res/units/missing.bin", a.failed(),
                AssetType::OBJECT_MC);
    EXPECT_EQ(model->poolSize(), 0u) << "animations are the animation engine's";
    // The pool is empty from the start here, so settle() would return without running a frame. The
    // journal is the sign to wait for.
    for (int i = 0; i < 10 && journal.empty(); ++i)
        frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a failed"}));
}

} // namespace
} // namespace game
