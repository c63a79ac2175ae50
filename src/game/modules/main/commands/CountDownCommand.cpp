/*
 * Switches lights on the hub's left column from an object of keys and Booleans. execute passes
 * each member to setLight, which maps the key to a setter of the column, and has CountDownManager
 * refresh after a light goes off. The manager sends this command back with true for what is ready,
 * and true never causes a refresh, so the two do not call each other endlessly.
 */
#include "game/modules/main/commands/CountDownCommand.h"

namespace game {

void CountDownCommand::declare(rt::Describer<CountDownCommand>& d) {
    orvane::inject(d, "mainLeftBtnContainer", &CountDownCommand::mainLeftBtnContainer);
    orvane::inject(d, "countDownManager", &CountDownCommand::countDownManager);
}

// light("mail", true) gives an object with the one member mail = true, the form that execute
// reads.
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

// Without a column the change is dropped, and a key that matches no constant changes nothing.
void CountDownCommand::setLight(std::string_view key, bool on) {
    rt::Ref<MainLeftBtnContainer> column = mainLeftBtnContainer.lock();
    if (!column)
        return;
    if (key == LOGIN)
        column->setEfLoginReward(on);
    else if (key == WABAO_GOLD || key == WABAO_DIAMOND)
        column->setEfWabao(on);
    else if (key == HERO)
        column->setEfHeroTraining(on);
    else if (key == MAIL)
        column->setNewMail(on);
    else if (key == FIRST)
        column->setEfFirstRecharge(on);
    else if (key == SVIP)
        column->setEfSVIP(on);
}

} // namespace game
