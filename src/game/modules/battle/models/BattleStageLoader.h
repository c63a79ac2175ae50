#pragma once
// Loads one battle stage file and hands its stage to the control that asked, or a readable reason
// when the file cannot be loaded or read, so that the battle can tell the player and return.

#include <string>

#include "orvane/framework/assistant/loader/GURLLoader.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Object.h"

namespace game {

class BattleStageVO;

class BattleStageLoader : public rt::Object {
public:
    using Loaded = rt::Callback<void(const rt::Ref<BattleStageVO>&)>;
    using Failed = rt::Callback<void(const std::string&)>;

    /// Starts loading the file at that address (a load already running is closed); one of the two
    /// callbacks runs when the load ends, never inside this call (an address that leads outside
    /// the content fails like a missing file).
    void load(const std::string& url, Loaded loaded, Failed failed);
    bool loading() const;
    /// Closes a running load; neither callback runs.
    void close();

    void dispose() override;

private:
    void onLoaded(rt::Event& event);
    void onFailed(rt::Event& event);
    void fail(const std::string& reason);

    rt::Ref<orvane::GURLLoader> loader_;
    std::string url_;
    Loaded loaded_;
    Failed failed_;
};

} // namespace game
