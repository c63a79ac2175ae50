/*
 * Passes loading events from the global bus to the loading panel and starts the preloading.
 * doStartUp subscribes three handlers, and dispose takes the same three off again. Show and
 * progress events need a LoadingVO as their data; a hide needs none.
 */
#include "game/modules/assets/AssetModule.h"

#include "orvane/framework/events/GBCEvent.h"
#include "orvane/framework/events/LoadingEvent.h"
#include "orvane/mvc/Declare.h"

namespace game {

namespace {

// Yields the event's loading record, or null when the event is not a framework event; the handlers
// skip a null record, so the panel is not called without one.
rt::Ref<LoadingVO> recordOf(rt::Event& event) {
    if (auto* bus = dynamic_cast<orvane::OrvaneEvent*>(&event))
        return bus->data().as<LoadingVO>();
    return nullptr;
}

} // namespace

void AssetModule::declare(rt::Describer<AssetModule>& d) {
    orvane::inject(d, "preloadModel", &AssetModule::preloadModel);
    orvane::inject(d, "loadingPanel", &AssetModule::loadingPanel);
    orvane::inject(d, "assetModel", &AssetModule::assetModel);
}

void AssetModule::doStartUp() {
    Module::doStartUp();
    // Listening comes before the preloading, since a load can send its show event the moment it
    // starts, as QLoader does, and the panel would miss it.
    listenToLoads();
    preloadModel->doPreloading();
}

void AssetModule::listenToLoads() {
    addGBCEvent(orvane::LoadingEvent::SHOW_LOADING_PANE, rt::listener(this, &AssetModule::onShowLoadingPane));
    addGBCEvent(orvane::LoadingEvent::SET_LOADING_PROGRESS,
                rt::listener(this, &AssetModule::onSetLoadingProgress));
    addGBCEvent(orvane::LoadingEvent::HIDE_LOADING_PANE, rt::listener(this, &AssetModule::onHideLoadingPane));
}

// The bus outlives the module and holds its listeners strongly: they leave with the module.
void AssetModule::stopListeningToLoads() {
    removeGBCEvent(orvane::LoadingEvent::SHOW_LOADING_PANE,
                   rt::listener(this, &AssetModule::onShowLoadingPane));
    removeGBCEvent(orvane::LoadingEvent::SET_LOADING_PROGRESS,
                   rt::listener(this, &AssetModule::onSetLoadingProgress));
    removeGBCEvent(orvane::LoadingEvent::HIDE_LOADING_PANE,
                   rt::listener(this, &AssetModule::onHideLoadingPane));
}

void AssetModule::onShowLoadingPane(rt::Event& event) {
    if (rt::Ref<LoadingVO> vo = recordOf(event))
        loadingPanel->show(vo);
}

void AssetModule::onSetLoadingProgress(rt::Event& event) {
    if (rt::Ref<LoadingVO> vo = recordOf(event))
        loadingPanel->setProgress(vo);
}

// The event's data is not read, so a hide sent without a record, as by QLoader's cancel when no
// load is running, still closes the panel.
void AssetModule::onHideLoadingPane(rt::Event&) {
    loadingPanel->hide();
}

void AssetModule::dispose() {
    stopListeningToLoads();
    Module::dispose();
}

} // namespace game
