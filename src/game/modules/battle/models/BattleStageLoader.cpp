/*
 * Runs one stage load at a time and ends it with exactly one callback, unless it is closed first.
 * A load that ends well is parsed into a stage here, and a parse error takes the same path as a
 * failed transfer. The loader reference doubles as the busy flag, so each ending clears it before
 * the callback runs.
 */
#include "game/modules/battle/models/BattleStageLoader.h"

#include "game/modules/battle/models/vo/BattleStageVO.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/assistant/loader/GURLLoader.h"
#include "runtime/core/Log.h"
#include "runtime/load/ErrorEvent.h"

namespace game {

void BattleStageLoader::load(const std::string& url, Loaded loaded, Failed failed) {
    close();
    url_ = url;
    loaded_ = std::move(loaded);
    failed_ = std::move(failed);
    loader_ = orvane::OrvaneFactory::LoadData(url, rt::listener(this, &BattleStageLoader::onLoaded), {},
                                              rt::listener(this, &BattleStageLoader::onFailed),
                                              rt::listener(this, &BattleStageLoader::onFailed),
                                              orvane::GBaseLoader::Format::Binary);
}

bool BattleStageLoader::loading() const {
    return loader_ != nullptr;
}

void BattleStageLoader::onLoaded(rt::Event& event) {
    auto* loader = static_cast<orvane::GURLLoader*>(event.target());
    rt::Ref<BattleStageVO> stage;
    try {
        stage = BattleStageVO::read(loader->bytes());
    } catch (const std::exception& error) {
        fail(error.what());
        return;
    }
    // The buffer goes with the loader.
    loader_ = nullptr;
    // The callback is moved out and the members are cleared first, so it may start another load
    // from inside without its new callbacks being wiped. It also runs outside the try block, so
    // its own exceptions are not reported as a bad file.
    Loaded done = std::move(loaded_);
    failed_ = {};
    done(stage);
}

void BattleStageLoader::onFailed(rt::Event& event) {
    auto* error = dynamic_cast<rt::ErrorEvent*>(&event);
    fail(error ? error->text() : event.describe());
}

void BattleStageLoader::fail(const std::string& reason) {
    loader_ = nullptr;
    std::string text = "the battle stage " + url_ + " cannot be loaded: " + reason;
    rt::log("BattleStageLoader:", text);
    Failed failed = std::move(failed_);
    loaded_ = {};
    failed(text);
}

// Dropping both callbacks releases whatever they hold; load() relies on this to start from a clean
// state.
void BattleStageLoader::close() {
    if (loader_)
        loader_->close();
    loader_ = nullptr;
    loaded_ = {};
    failed_ = {};
}

void BattleStageLoader::dispose() {
    close();
    rt::Object::dispose();
}

} // namespace game
