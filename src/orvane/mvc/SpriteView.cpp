/*
 * Ties a display container to the registry while its display is in use. initView() has the
 * registry inject the view, pulls bound values if asked, then listens for stage events;
 * releaseView() undoes the listening and the injection. dispose() releases first, then empties the
 * container and leaves the registry.
 */
#include "orvane/mvc/SpriteView.h"

#include "runtime/event/EventDispatcher.h"

namespace orvane {

const rt::ClassInfo& SpriteView::definition() const {
    return classInfo();
}

const rt::ClassInfo& SpriteView::description() const {
    return mvcCharge().getDescription(*this);
}

void SpriteView::initView() {
    mvcCharge().initMVCObject(*this);
    if (bindOnInit())
        initBindings();
    addListen();
}

void SpriteView::initBindings() {
    mvcCharge().initBindingData(definition());
}

void SpriteView::addListen() {
    addEventListener(rt::Event::ADDED_TO_STAGE, rt::listener(this, &SpriteView::onAddedToStage));
    addEventListener(rt::Event::REMOVED_FROM_STAGE, rt::listener(this, &SpriteView::onRemovedFromStage));
}

void SpriteView::removeListen() {
    removeEventListener(rt::Event::ADDED_TO_STAGE, rt::listener(this, &SpriteView::onAddedToStage));
    removeEventListener(rt::Event::REMOVED_FROM_STAGE, rt::listener(this, &SpriteView::onRemovedFromStage));
}

void SpriteView::onAddedToStage(rt::Event&) {
    removeEventListener(rt::Event::ADDED_TO_STAGE, rt::listener(this, &SpriteView::onAddedToStage));
}

void SpriteView::onRemovedFromStage(rt::Event&) {
    removeEventListener(rt::Event::REMOVED_FROM_STAGE, rt::listener(this, &SpriteView::onRemovedFromStage));
}

void SpriteView::releaseView() {
    removeListen();
    // A view released after a reset retired the registry has nothing left to release there.
    if (MVCCharge::exists())
        mvcCharge().releaseMVCObject(*this);
}

void SpriteView::dispose() {
    // Unregistering may drop the last outside reference, so this one keeps the object alive until
    // Sprite::dispose() has returned.
    rt::Ref<SpriteView> keep(this);
    releaseView();
    while (numChildren() > 0)
        removeChildAt(0);
    if (MVCCharge::exists()) {
        MVCCharge& registry = MVCCharge::Instance();
        const rt::ClassInfo& own = definition();
        registry.clearBindings(own);
        // Another instance of the same class may be the registered one; comparing identities
        // leaves that one in place.
        if (registry.registeredInstance(own).get() == this)
            registry.delSingleton(own);
    }
    Sprite::dispose();
}

} // namespace orvane
