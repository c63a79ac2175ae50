#pragma once
// The map field of the city (and of the battles fought on the city's ground): it reads the city
// map file, an AMF3 object of the parts and the two widths, then loads the part pictures one
// after another into the back and fore layers, and completes when the last is in. A field is
// initialised once; a new city or battle makes a new one.
//
// A map file or picture that cannot be loaded stops the loading and sends IOErrorEvent::IO_ERROR
// from the field, so that its owner can tell the player.

#include <string>
#include <vector>

#include "game/modules/city/views/BaseMapField.h"
#include "game/modules/city/views/CityMapPart.h"
#include "runtime/core/Value.h"

namespace orvane {
class GLoader;
class GURLLoader;
} // namespace orvane

namespace game {

class CityMapField : public BaseMapField {
public:
    /// Where the city's pictures lie.
    static constexpr const char* CITY_PICTURES = "assets/res/city/imgs/";
    static constexpr const char* CITY_MAP = "assets/res/city/config.cityMap";
    static constexpr const char* PICTURE_SUFFIX = ".png";
    /// A part of this type goes to the fore layer; any other to the back layer.
    static constexpr int FORE_PART = 1;

    explicit CityMapField(std::string folder);

    const std::vector<rt::Ref<CityMapPart>>& parts() const { return m_vtParts; }
    /// Whether the loading stopped at a file that could not be loaded.
    bool loadFailed() const { return failed_; }
    /// The file being loaded: the map, then each part's picture; after a failure, the one that
    /// failed.
    const std::string& loadingFile() const { return loadingFile_; }

    void dispose() override;

protected:
    void _loadMap(const std::string& url) override;
    void _renderMapAdorns() override;
    void _clearContainers() override;

private:
    void onMapLoaded(rt::Event& event);
    void readMap(const rt::Value& map);
    void loadNextPart();
    void onPartLoaded(rt::Event& event);
    void addPart(const rt::Ref<rt::BitmapData>& picture);
    void finishMap();
    void onLoadFailed(rt::Event& event);
    void closeLoaders();

    std::string m_strDir;
    rt::Value m_arCfg = nullptr;
    std::vector<rt::Ref<CityMapPart>> m_vtParts;
    int m_nIndexLoading = 0;
    rt::Ref<orvane::GURLLoader> mapLoader_;
    rt::Ref<orvane::GLoader> partLoader_;
    bool failed_ = false;
    std::string loadingFile_;
};

} // namespace game
