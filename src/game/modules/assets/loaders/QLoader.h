#pragma once
// Loads one file of the configuration by its type and, when asked, drives the loading panel
// through the global bus: shown at the start, its progress at every step, hidden on arrival.
// Skin libraries and resources load as display content, the data base as bytes, every other
// type as text. Progress and completion reach its listener fields and its own event listeners;
// a failure reaches only its own listeners of IO_ERROR and SECURITY_ERROR, with the reason.

#include <functional>
#include <string>

#include "game/modules/assets/vo/LoadingType.h"
#include "game/modules/config/models/vo/FileType.h"
#include "runtime/core/Value.h"
#include "runtime/event/EventDispatcher.h"

namespace orvane {
class GLoader;
class GURLLoader;
} // namespace orvane

namespace game {

class LoadingVO;

class QLoader : public rt::EventDispatcher {
public:
    /// The sender named on the bus events.
    static constexpr const char* SENDER = "QLoader";

    using EventListener = std::function<void(rt::Event&)>;

    explicit QLoader(std::string url, std::string fileType = std::string(FileType::ui),
                     bool showPanel = false, std::string panelType = std::string(LoadingType::DEFAULT),
                     int startFrame = 0, int endFrame = 100);
    ~QLoader() override;

    /// Starts the load; useVersion tells the display-file loader to add the version query.
    void load(bool useVersion = true);
    /// Hides the panel and ends the load.
    void cancel();

    const std::string& url() const { return url_; }
    const std::string& fileType() const { return fileType_; }
    bool loading() const { return loading_; }
    bool loaded() const { return loaded_; }
    /// The display content, the bytes or the text, once loaded.
    const rt::Value& data() const { return data_; }

    /// Called with the completion event, then cleared.
    EventListener loadedListener;
    /// Called with every progress event while loading.
    EventListener loadingListener;
    /// Shown on the panel, as rich text.
    std::string description;

    void dispose() override;

private:
    bool loadsDisplay() const;
    void startDisplayLoad(bool useVersion);
    void startDataLoad();
    void onProgress(rt::Event& event);
    void onLoaded(rt::Event& event);
    void onFailed(rt::Event& event);
    void sendToPanel(const char* type);
    void end();

    std::string url_;
    std::string fileType_;
    bool showPanel_;
    std::string panelType_;
    int startFrame_;
    int endFrame_;
    rt::Ref<LoadingVO> progress_;
    bool loading_ = false;
    bool loaded_ = false;
    rt::Ref<orvane::GLoader> displayLoader_;
    rt::Ref<orvane::GURLLoader> dataLoader_;
    rt::Value data_;
};

} // namespace game
