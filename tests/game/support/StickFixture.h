#pragma once
// A joystick on the headless host, over a fixture of screens: a surface the size of the screen on
// the stage, the stick's skin with its thumb on that surface, and the stick listening to it, with
// a count of the direction events it sent and the distance of the last one.

#include "game/modules/battle/events/BattleEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace game::test {

template <class Base, class Stick>
class StickFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        surface = rt::make<rt::Sprite>();
        surface->graphics().beginFill(0, 0);
        surface->graphics().drawRect(0, 0, Base::WIDTH, Base::HEIGHT);
        this->stage().addChild(surface);
        skin = rt::make<rt::Sprite>();
        auto thumb = rt::make<rt::Sprite>();
        thumb->setName("mcThumb");
        skin->addChild(thumb);
        surface->addChild(skin);
        stick = rt::make<Stick>();
        stick->setSkin(skin);
        stick->setInitValue(surface);
        stick->addEventListener(BattleEvent::DIR_CTRL_ACTION,
                                rt::Listener::fn(stick.get(), [this](rt::Event&) {
                                    ++events;
                                    lastDistance = stick->distance();
                                }));
    }
    void tearDownContent() override {
        stick->dispose();
        stick = nullptr;
        skin = nullptr;
        surface = nullptr;
        Base::tearDownContent();
    }

    rt::Ref<rt::Sprite> surface;
    rt::Ref<rt::Sprite> skin;
    rt::Ref<Stick> stick;
    int events = 0;
    int lastDistance = -1;
};

} // namespace game::test
