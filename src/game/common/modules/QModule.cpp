/*
 * Wraps the framework's module start with a loading panel and a way to retry. startUp() turns a
 * file id into an address, announces the panel and hands over to the base; the load events then
 * update or close the panel. LoadingVO is the shared state: it exists while a panel is wanted, and
 * its absence mutes progress.
 */
#include "game/common/modules/QModule.h"

#include "game/common/components/LoadFailureNotice.h"
#include "game/modules/assets/vo/LoadingVO.h"
#include "game/modules/config/models/ConfigModel.h"
#include "orvane/framework/Error.h"
#include "orvane/framework/events/LoadingEvent.h"
#include "orvane/mvc/Declare.h"
#include "runtime/core/Log.h"
#include "runtime/load/ErrorEvent.h"
#include "runtime/load/ProgressEvent.h"

namespace game {

void QModule::declare(rt::Describer<QModule>& d) {
    orvane::inject(d, "configModel", &QModule::configModel);
}

rt::Value QModule::prevData() {
    rt::Value data = std::move(prevData_);
    // A moved-from value need not be null, so it is cleared explicitly; a second read then gives
    // null.
    prevData_ = nullptr;
    return data;
}

void QModule::startUp(const std::string& fileId) {
    // A retry also comes through here, so the record of the previous attempt goes first.
    loading_ = nullptr;
    fileId_ = fileId;
    if (fileId.empty()) {
        Module::startUp();
        return;
    }
    rt::Ref<ConfigModel> config = configModel.lock();
    rt::Ref<ConfigFileVO> entry = config ? config->getFileVO(fileId) : nullptr;
    // Thrown before any panel is announced or any load begins.
    if (!entry)
        throw orvane::Error("参数'" + fileId + "'指定的文件不存在!");
    url_ = entry->url;
    // The panel is announced before the load starts, so the first progress event already finds its
    // record.
    if (!loadingPanelType_.empty())
        showLoadingPane(entry);
    Module::startUp(entry->url);
}

void QModule::showPrimaryWin(const rt::Value&) {}

void QModule::showLoadingPane(const rt::Ref<ConfigFileVO>& entry) {
    loading_ = rt::make<LoadingVO>(0, 1, entry->url, entry->description, loadingPanelType_, rt::Value(entry));
    sendGBCEvent(orvane::LoadingEvent::SHOW_LOADING_PANE, {}, rt::Value(loading_));
}

void QModule::onAssetLoading(rt::Event& event) {
    Module::onAssetLoading(event);
    if (auto* progress = dynamic_cast<rt::ProgressEvent*>(&event))
        showLoadingProgress(static_cast<double>(progress->bytesLoaded()),
                            static_cast<double>(progress->bytesTotal()));
}

void QModule::showLoadingProgress(double loaded, double total) {
    // No record means that no panel type was set or that the panel has already come down.
    if (!loading_)
        return;
    loading_->loaded = loaded;
    loading_->total = total;
    sendGBCEvent(orvane::LoadingEvent::SET_LOADING_PROGRESS, {}, rt::Value(loading_));
}

void QModule::onAssetLoaded(rt::Event& event) {
    // Sent also when no panel showed: whoever listens takes the one panel down.
    hideLoadingPane();
    Module::onAssetLoaded(event);
}

void QModule::hideLoadingPane() {
    loading_ = nullptr;
    sendGBCEvent(orvane::LoadingEvent::HIDE_LOADING_PANE);
}

void QModule::onIOError(rt::Event& event) {
    Module::onIOError(event);
    auto* error = dynamic_cast<rt::ErrorEvent*>(&event);
    loadFailed(error ? error->text() : event.describe());
}

void QModule::onSecurityError(rt::Event& event) {
    Module::onSecurityError(event);
    auto* error = dynamic_cast<rt::ErrorEvent*>(&event);
    loadFailed(error ? error->text() : event.describe());
}

void QModule::loadFailed(const std::string& reason) {
    // The framework has marked the module not started, so a new start may load it again.
    hideLoadingPane();
    // The notice may outlive the module; a weak handle does not prolong its life, and a late
    // answer then does nothing.
    rt::Weak<QModule> self(this);
    LoadFailureNotice::show(url_, reason, [self] {
        if (rt::Ref<QModule> module = self.lock())
            module->retry();
    });
}

void QModule::retry() {
    // The module may have been started in another way while the notice stood open.
    if (!isStarted())
        startUp(fileId_);
}

void QModule::dispose() {
    // Holds the module until the end of this method, even if the base's dispose() drops the last
    // other reference.
    rt::Ref<QModule> keep(this);
    prevData_ = nullptr;
    loading_ = nullptr;
    Module::dispose();
}

} // namespace game
