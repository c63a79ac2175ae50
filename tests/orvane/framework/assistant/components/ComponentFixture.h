#pragma once
// Components on the headless host: skins of plain sprites with named children, and the managers
// that components reach retired at the end.

#include <string>

#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "orvane/framework/assistant/manager/TipManager.h"
#include "runtime/text/TextField.h"
#include "tests/orvane/support/DisplayFixture.h"

namespace orvane::test {

class ComponentFixture : public DisplayFixture {
protected:
    void tearDownManagers() override {
        tearDownComponents();
        TipManager::clearAll();
        GTimerManager::Instance().disposeAll();
    }
    /// Where a test drops the components it keeps, before the leak check.
    virtual void tearDownComponents() {}

    /// A filled square named so.
    static rt::Ref<rt::Sprite> part(const std::string& name, double size = 40) {
        auto sprite = box(size, size);
        sprite->setName(name);
        return sprite;
    }
    static rt::Ref<rt::TextField> label(const std::string& text, std::uint32_t color = 0x112233) {
        auto field = rt::make<rt::TextField>();
        field->setName("txtLabel");
        field->setTextColor(color);
        field->setText(text);
        return field;
    }
    /// A button skin: a background, every state picture and a label, at (x, y) of the stage.
    rt::Ref<rt::Sprite> buttonSkin(double x = 100, double y = 100, bool withSelected = true) {
        auto skin = rt::make<rt::Sprite>();
        skin->addChild(part("bg"));
        for (const char* name : {"outState", "overState", "downState"})
            skin->addChild(part(name));
        if (withSelected)
            skin->addChild(part("selectedState"));
        skin->addChild(label("确定"));
        skin->setX(x);
        skin->setY(y);
        stage().addChild(skin);
        return skin;
    }
    /// The names of the skin's visible children, in order.
    static std::string visibleChildren(const rt::DisplayObjectContainer& skin) {
        std::string names;
        for (const auto& child : skin.children())
            if (child->visible())
                names += (names.empty() ? "" : " ") + child->name();
        return names;
    }
};

} // namespace orvane::test
