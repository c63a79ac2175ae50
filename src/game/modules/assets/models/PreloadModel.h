#pragma once
// The preloader of the start-up road: it loads the files that the configuration marks for
// preloading one after another behind the preloading panel, each with its share of the panel's
// bar, and unpacks the data base into its tables before the next file starts. After the last
// file (at once when there is none) it sends StartUpCommand and announces allLoaded.
//
// A file that cannot be loaded, or a data base that cannot be read, is named to the player with
// the reason on the load-failure notice; trying again loads that file again, and the road goes
// on from there.

#include <string>
#include <vector>

#include "game/modules/assets/loaders/QLoader.h"
#include "game/modules/config/models/vo/ConfigFileVO.h"
#include "orvane/mvc/BaseModel.h"

namespace rt {
class Event;
}

namespace game {

class PreloadModel : public orvane::BaseModel {
    RT_CLASS(PreloadModel, orvane::BaseModel, "game.modules.assets.models")

public:
    /// Loads the files from the first one on.
    void doPreloading();

    bool allLoaded() const { return allLoaded_; }
    /// Publishes the binding "allLoaded".
    void setAllLoaded(bool loaded);
    int preloadTotal() const { return static_cast<int>(filesPreloading.size()); }
    /// The entry being loaded, or null.
    rt::Ref<ConfigFileVO> filePreloading() const;
    int indexPreloading() const { return index_; }
    /// The loader of the file being loaded, or null.
    const rt::Ref<QLoader>& loader() const { return loader_; }

    /// Bound to the list of the configuration, and pulled when the model is built.
    std::vector<rt::Ref<ConfigFileVO>> filesPreloading;

    void dispose() override;

    static void declare(rt::Describer<PreloadModel>& d);

private:
    void loadFile();
    void onFileLoaded(rt::Event& event);
    void onFileFailed(rt::Event& event);
    void unpackDataBase(const ConfigFileVO& file, rt::Value bytes);
    void next();
    void finish();
    void dropLoader();

    int index_ = 0;
    rt::Ref<QLoader> loader_;
    bool allLoaded_ = false;
    /// Counts the runs of the sequence, so that an answer of an earlier run is not taken.
    int run_ = 0;
};

} // namespace game
