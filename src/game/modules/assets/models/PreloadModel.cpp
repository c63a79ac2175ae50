/*
 * Walks the list of files by index with one loader at a time: loadFile starts a file, its
 * completion leads to next, and next starts the following file or finishes. A data base takes a
 * detour through InitDBListCommand, whose callBack resumes the walk and whose retry loads the same
 * file again. These callbacks carry the run number they were made in and do nothing once
 * doPreloading or dispose has raised it.
 */
#include "game/modules/assets/models/PreloadModel.h"

#include <utility>

#include "game/common/commands/StartUpCommand.h"
#include "game/common/components/LoadFailureNotice.h"
#include "game/modules/assets/loaders/QLoader.h"
#include "game/modules/assets/vo/LoadingType.h"
#include "game/modules/config/commands/InitDBListCommand.h"
#include "game/modules/config/models/ConfigModel.h"
#include "orvane/mvc/Declare.h"
#include "runtime/core/Log.h"
#include "runtime/load/ErrorEvent.h"

namespace game {

namespace {

constexpr double WHOLE_BAR = 100;
constexpr const char* SUB_VERSION_QUERY = "?subVer=";

} // namespace

void PreloadModel::declare(rt::Describer<PreloadModel>& d) {
    orvane::binding<ConfigModel>(d, "filesPreloading", "filesPreloading", &PreloadModel::filesPreloading);
    d.accessor("allLoaded", &PreloadModel::allLoaded, &PreloadModel::setAllLoaded);
}

void PreloadModel::doPreloading() {
    ++run_;
    index_ = 0;
    if (filesPreloading.empty()) {
        finish();
        return;
    }
    loadFile();
}

rt::Ref<ConfigFileVO> PreloadModel::filePreloading() const {
    if (index_ < 0 || index_ >= preloadTotal())
        return nullptr;
    return filesPreloading[static_cast<std::size_t>(index_)];
}

void PreloadModel::setAllLoaded(bool loaded) {
    allLoaded_ = loaded;
    uploadBinding("allLoaded");
}

// Each file gets its share of the bar; the last one reaches the end whatever the rounding left.
void PreloadModel::loadFile() {
    dropLoader();
    const ConfigFileVO& file = *filesPreloading.at(static_cast<std::size_t>(index_));
    int count = preloadTotal();
    double step = WHOLE_BAR / count;
    int start = rt::toInt(index_ * step);
    // With four files the step is 25, so the second one (index 1) gets the share from 25 to 50.
    int end = index_ == count - 1 ? static_cast<int>(WHOLE_BAR) : rt::toInt(start + step);
    std::string address = file.url + SUB_VERSION_QUERY + file.version;

    loader_ = rt::make<QLoader>(address, file.type, true, std::string(LoadingType::PRELOADING), start, end);
    loader_->description = file.description;
    // The model owns the loader and the loader owns this listener, so a strong reference here
    // would close a cycle and keep both alive.
    rt::Weak<PreloadModel> self(this);
    int run = run_;
    loader_->loadedListener = [self, run](rt::Event& event) {
        if (rt::Ref<PreloadModel> model = self.lock(); model && model->run_ == run)
            model->onFileLoaded(event);
    };
    loader_->addEventListener(rt::IOErrorEvent::IO_ERROR, rt::listener(this, &PreloadModel::onFileFailed));
    loader_->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR,
                              rt::listener(this, &PreloadModel::onFileFailed));
    loader_->load(true);
}

void PreloadModel::onFileLoaded(rt::Event&) {
    // The index moves only after this file is done, so it still names the file whose loader has
    // just answered.
    const ConfigFileVO& file = *filePreloading();
    if (file.type == FileType::db) {
        unpackDataBase(file, loader_->data());
        return;
    }
    next();
}

void PreloadModel::unpackDataBase(const ConfigFileVO& file, rt::Value bytes) {
    auto vo = rt::make<InitDBListVO>();
    vo->id = file.id;
    vo->url = loader_->url();
    // A result that holds no bytes leaves the record's bytes as they were made, and the command is
    // sent all the same.
    if (rt::Bytes* loaded = bytes.asBytes())
        vo->bytes = std::move(*loaded);
    rt::Weak<PreloadModel> self(this);
    int run = run_;
    vo->callBack = [self, run] {
        if (rt::Ref<PreloadModel> model = self.lock(); model && model->run_ == run)
            model->next();
    };
    vo->retry = [self, run] {
        if (rt::Ref<PreloadModel> model = self.lock(); model && model->run_ == run)
            model->loadFile();
    };
    sendCommand<InitDBListCommand>(rt::Value(vo));
}

void PreloadModel::onFileFailed(rt::Event& event) {
    auto* error = dynamic_cast<rt::ErrorEvent*>(&event);
    // The address and the reason are read now, because a retry goes through loadFile, which
    // disposes this loader. The index stays where it is, so the retry takes the same file.
    std::string address = loader_ ? loader_->url() : std::string();
    std::string reason = error ? error->text() : event.describe();
    rt::Weak<PreloadModel> self(this);
    int run = run_;
    LoadFailureNotice::show(address, reason, [self, run] {
        if (rt::Ref<PreloadModel> model = self.lock(); model && model->run_ == run)
            model->loadFile();
    });
}

void PreloadModel::next() {
    if (index_ < preloadTotal() - 1) {
        ++index_;
        loadFile();
        return;
    }
    finish();
}

void PreloadModel::finish() {
    // The order matters to observers: by the time the binding reports allLoaded, the last loader
    // is gone and StartUpCommand has been sent.
    dropLoader();
    sendCommand<StartUpCommand>();
    setAllLoaded(true);
}

void PreloadModel::dropLoader() {
    // The member gives up the loader before dispose runs, so code reached from there does not find
    // a half-disposed loader in loader().
    if (rt::Ref<QLoader> loader = std::move(loader_))
        loader->dispose();
}

void PreloadModel::dispose() {
    // Raising the run makes late answers and retries from the notice fall through without touching
    // a disposed model.
    ++run_;
    dropLoader();
    BaseModel::dispose();
}

} // namespace game
