#pragma once
// The framework root: the application's top display container, from which the game's entry
// class derives. Its start-up publishes the stage, builds the six display layers, hands each to
// its facade and sets up the loaders with the application's version. The subclass starts its
// first modules in startUpModules(), and again after a game reset; the root itself never calls it.
//
// Layers, bottom to top: normal, pop-up, loading, message box, tips, mouse UI. They are protected,
// so that a subclass can put layers of its own between them and empty them at a reset.

#include <string>

#include "runtime/display/Sprite.h"

namespace orvane {

class Orvane : public rt::Sprite {
public:
    static constexpr const char* DEFAULT_VERSION = "1.0.0";
    /// Package loads that may run at once.
    static constexpr unsigned MAX_PARALLEL_LOADS = 10;
    static constexpr const char* DEFAULT_MSGBOX_SKIN = "Fl_MsgBoxUI";

    Orvane();
    ~Orvane() override;

    const std::string& version() const { return version_; }
    /// The root must stand on the stage.
    void startUp(const std::string& version = DEFAULT_VERSION);
    /// Stops listening and takes the layers off the root, without emptying them.
    void dispose() override;

protected:
    /// Creates and adds the six layers; subclasses extend it to add their own.
    virtual void initUI();
    /// Initialises the loaders and the facades of the layers; subclasses extend it.
    virtual void initStatics();
    virtual void startUpModules() {}
    virtual void addListen() {}
    virtual void removeListen() {}

    std::string version_;
    rt::Ref<rt::Sprite> normalLay_;
    rt::Ref<rt::Sprite> popLay_;
    rt::Ref<rt::Sprite> msgBoxLay_;
    rt::Ref<rt::Sprite> tipsLay_;
    rt::Ref<rt::Sprite> mouseUILay_;
    rt::Ref<rt::Sprite> loadingLay_;
};

} // namespace orvane
