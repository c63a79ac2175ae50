#include "game/modules/main/commands/CountDownCommand.h"

namespace game {

void CountDownCommand::declare(rt::Describer<CountDownCommand>& d) {
    orvane::inject(d, "countDownManager", &CountDownCommand::countDownManager);
}

rt::Value CountDownCommand::light(std::string_view key, bool on) {
    rt::Value data = rt::Value::object();
    data.set(key, on);
    return data;
}

void CountDownCommand::execute(const rt::Value& data) {
    if (const rt::ValueObject* lights = data.asObject()) {
        for (const auto& [key, on] : lights->members) {
            setLight(key, on.toBool());
            if (!on.toBool())
                if (rt::Ref<CountDownManager> manager = countDownManager.lock())
                    manager->refresh();
        }
    }
    SimpleCommand::execute(data);
}

void CountDownCommand::setLight(std::string_view, bool) {
    // The hub's left column joins here, with a light setter for each key.
}

} // namespace game
