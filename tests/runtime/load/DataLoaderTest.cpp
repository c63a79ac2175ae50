/*
 * Checks that a DataLoader does its work in a later turn of the host and reports results and
 * failures as events. A test calls load(), makes sure nothing was heard yet, calls host_->turn()
 * and then reads the EventLog and the loader. Relative addresses are read from the fixture's
 * folder, those on the site go through the transport to the served_ map.
 */
#include "runtime/load/DataLoader.h"
#include "tests/runtime/load/LoadFixture.h"

namespace rt {
namespace {

using Types = std::vector<std::string>;

class DataLoaderTest : public test::LoadFixture {};

TEST_F(DataLoaderTest, AFileIsReadInALaterTurnWithProgressAndCompletion) {
    // The file starts with the three bytes of a UTF-8 byte order mark. text() leaves them out
    // while bytes() and the progress counts keep them, so the progress is 28 of 28 for 25
    // characters of text.
    const Bytes file = bytesOf("\xEF\xBB\xBF<config version=\"1.0.1\"/>");
    writeFile("config/config.xml", file);
    auto loader = make<DataLoader>();
    log_->listenTo(*loader);
    loader->load("config/config.xml?version=1.0.1&getTim=1700000000000");
    EXPECT_TRUE(log_->types.empty()); // never inside the call
    EXPECT_TRUE(loader->loading());
    host_->turn();
    EXPECT_EQ(log_->types, (Types{Event::OPEN, ProgressEvent::PROGRESS, Event::COMPLETE}));
    EXPECT_EQ(log_->progress, (std::vector<std::pair<std::size_t, std::size_t>>{{file.size(), file.size()}}));
    EXPECT_EQ(loader->text(), "<config version=\"1.0.1\"/>");
    EXPECT_EQ(loader->bytes(), file);
    EXPECT_FALSE(loader->loading());
}

TEST_F(DataLoaderTest, FailuresArriveAsEvents) {
    writeFile("big.bin", Bytes(2000, 1));
    struct Case {
        const char* address;
        const char* event;
        std::size_t maxBytes = DataLoader::defaultMaxBytes;
    };
    for (const Case& c : {Case{"missing.xml", IOErrorEvent::IO_ERROR},
                          Case{"../outside.xml", SecurityErrorEvent::SECURITY_ERROR},
                          Case{"http://elsewhere.test/x", SecurityErrorEvent::SECURITY_ERROR},
                          Case{"big.bin", IOErrorEvent::IO_ERROR, 1000}}) {
        auto loader = make<DataLoader>();
        auto log = make<test::EventLog>();
        log->listenTo(*loader);
        loader->setMaxBytes(c.maxBytes);
        loader->load(c.address);
        // Even a refused address does not throw out of load() or report inside it; the caller
        // hears of it in the next turn.
        EXPECT_TRUE(log->types.empty());
        host_->turn();
        ASSERT_FALSE(log->types.empty()) << c.address;
        EXPECT_EQ(log->types.back(), c.event) << c.address;
        EXPECT_NE(log->lastError.find(c.address[0] == 'h' ? "site" : ""), std::string::npos);
        EXPECT_FALSE(loader->loading());
    }
}

TEST_F(DataLoaderTest, AClosedLoadReportsNothingAndALoadHoldsItsLoader) {
    writeFile("a.txt", bytesOf("A"));
    auto closed = make<DataLoader>();
    log_->listenTo(*closed);
    closed->load("a.txt");
    closed->close();
    // The load was closed before its turn came, so not even OPEN is heard.
    host_->turn();
    EXPECT_TRUE(log_->types.empty());

    // Nobody keeps this one, yet it finishes its load.
    Weak<DataLoader> watch;
    {
        auto loose = make<DataLoader>();
        loose->addEventListener(Event::COMPLETE, listener(log_.get(), &test::EventLog::onEvent));
        loose->load("a.txt");
        watch = Weak<DataLoader>(loose);
    }
    // The strong reference ended with the block, so what keeps the loader alive through this
    // collection is its pending load.
    Object::collect();
    EXPECT_TRUE(watch);
    host_->turn();
    EXPECT_EQ(log_->types, (Types{Event::COMPLETE}));
    // With the load finished, the loader must be let go, or it would show up as a leak in
    // TearDown.
    host_->turn();
    EXPECT_FALSE(watch);
}

TEST_F(DataLoaderTest, ADocumentOfTheSiteComesThroughTheTransportWithItsQuery) {
    // The key is the path below the site without a query. The request keeps its query, and the
    // fixture's handler cuts it off before the lookup.
    served_["assets/config/skills.tq418Skill"] = Bytes(300, 7);
    auto loader = make<DataLoader>();
    loader->setDataFormat(DataLoader::Format::Binary);
    log_->listenTo(*loader);
    loader->load(onSite("assets/config/skills.tq418Skill?version=1.0.1"));
    host_->turn();
    EXPECT_EQ(requested_, (Types{onSite("assets/config/skills.tq418Skill?version=1.0.1")}));
    EXPECT_EQ(log_->types, (Types{Event::OPEN, ProgressEvent::PROGRESS, Event::COMPLETE}));
    EXPECT_EQ(loader->bytes(), Bytes(300, 7));
    EXPECT_EQ(loader->bytesTotal(), 300u);

    auto missing = make<DataLoader>();
    auto log = make<test::EventLog>();
    log->listenTo(*missing);
    missing->load(onSite("nothing.bin"));
    host_->turn();
    // The site did answer, so OPEN comes before the failure, and the error text carries the
    // status.
    EXPECT_EQ(log->types.front(), Event::OPEN);
    EXPECT_EQ(log->types.back(), IOErrorEvent::IO_ERROR);
    EXPECT_EQ(std::count(log->types.begin(), log->types.end(), Event::COMPLETE), 0);
    EXPECT_NE(log->lastError.find("404"), std::string::npos);
}

} // namespace
} // namespace rt
