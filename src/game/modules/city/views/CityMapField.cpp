/*
 * Loads a city map in a chain of callbacks: _loadMap() fetches the map file, onMapLoaded() decodes
 * it, readMap() stores the widths and the part list, and loadNextPart() and onPartLoaded() then
 * take turns until m_nIndexLoading reaches the end of the list. Only one picture is in flight at a
 * time, and m_nIndexLoading names both its record and its slot in m_vtParts. A failure breaks the
 * chain because its handler does not ask for the next part. Scrolling comes in through
 * _renderMapAdorns(), which culls the parts placed so far.
 */
#include "game/modules/city/views/CityMapField.h"

#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/assistant/loader/GLoader.h"
#include "orvane/framework/assistant/loader/GURLLoader.h"
#include "runtime/bytes/Amf3Reader.h"
#include "runtime/display/Bitmap.h"
#include "runtime/load/ErrorEvent.h"

namespace game {

CityMapField::CityMapField(std::string folder) : m_strDir(std::move(folder)) {}

void CityMapField::_loadMap(const std::string& url) {
    failed_ = false;
    loadingFile_ = url;
    mapLoader_ = orvane::OrvaneFactory::LoadData(url, rt::listener(this, &CityMapField::onMapLoaded), {},
                                                 rt::listener(this, &CityMapField::onLoadFailed),
                                                 rt::listener(this, &CityMapField::onLoadFailed),
                                                 orvane::GBaseLoader::Format::Binary);
}

void CityMapField::onMapLoaded(rt::Event& event) {
    auto* loader = static_cast<orvane::GURLLoader*>(event.target());
    rt::Value map;
    try {
        map = rt::Amf3Reader::decode(loader->bytes());
    } catch (const std::exception& error) {
        // Undecodable bytes end in the same state as a failed download: flag set, error event
        // sent, and loadingFile_ still naming the map.
        mapLoader_ = nullptr;
        failed_ = true;
        dispatchEvent(
            rt::make<rt::IOErrorEvent>(std::string("the city map cannot be read: ") + error.what()));
        return;
    }
    mapLoader_ = nullptr;
    readMap(map);
}

// A map without a "group" array counts as one with no parts, so loadNextPart() finishes it at
// once.
void CityMapField::readMap(const rt::Value& map) {
    m_arCfg = map["group"].isArray() ? map["group"] : rt::Value::array();
    m_nMapWidth = rt::toInt(map["fgWidth"].toNumber());
    mapBgWidth_ = rt::toInt(map["bgWidth"].toNumber());
    // Each slot stays null until its picture arrives, which is why the loops over m_vtParts test
    // every entry.
    m_vtParts.assign(m_arCfg.size(), nullptr);
    m_nIndexLoading = 0;
    loadNextPart();
}

void CityMapField::loadNextPart() {
    if (m_nIndexLoading >= int(m_arCfg.size())) {
        finishMap();
        return;
    }
    const rt::Value& part = m_arCfg[std::size_t(m_nIndexLoading)];
    loadingFile_ = m_strDir + part["fileId"].toString() + PICTURE_SUFFIX;
    partLoader_ = orvane::OrvaneFactory::LoadUI(loadingFile_, rt::listener(this, &CityMapField::onPartLoaded),
                                                {}, rt::listener(this, &CityMapField::onLoadFailed),
                                                rt::listener(this, &CityMapField::onLoadFailed));
}

// The content is taken before the loader is let go. Anything that is not a bitmap with pixels
// stops the chain, as a failed load does.
void CityMapField::onPartLoaded(rt::Event&) {
    rt::Ref<rt::Bitmap> bitmap = partLoader_ ? rt::cast<rt::Bitmap>(partLoader_->content()) : nullptr;
    partLoader_ = nullptr;
    if (!bitmap || !bitmap->bitmapData()) {
        failed_ = true;
        dispatchEvent(rt::make<rt::IOErrorEvent>(loadingFile_ + " is not a picture"));
        return;
    }
    addPart(bitmap->bitmapDataRef());
    ++m_nIndexLoading;
    loadNextPart();
}

// Runs before m_nIndexLoading is raised, so the index still points at this picture's record. A
// part puts itself on top of its layer, so within a layer later records draw over earlier ones.
void CityMapField::addPart(const rt::Ref<rt::BitmapData>& picture) {
    const rt::Value& record = m_arCfg[std::size_t(m_nIndexLoading)];
    rt::Sprite& layer = record["type"].toInt() == FORE_PART ? *m_mcFore : *m_mcBack;
    auto part = rt::make<CityMapPart>(picture, record["x"].toNumber(), record["y"].toNumber(), layer);
    m_vtParts[std::size_t(m_nIndexLoading)] = part;
    // Culled here as well, since otherwise a part outside the view would stay visible until the
    // next scroll.
    part->renderInArea(m_rectViewArea);
}

void CityMapField::finishMap() {
    _sendMapComplete();
    // Each unit decides for itself whether it takes taps; the field takes none.
    if (m_cntUnits)
        m_cntUnits->setMouseChildren(true);
    setMouseEnabled(false);
}

// Serves both loaders and both kinds of failure, so it drops both references. An event that is no
// ErrorEvent has no text of its own and is described instead.
void CityMapField::onLoadFailed(rt::Event& event) {
    mapLoader_ = nullptr;
    partLoader_ = nullptr;
    failed_ = true;
    auto* error = dynamic_cast<rt::ErrorEvent*>(&event);
    dispatchEvent(rt::make<rt::IOErrorEvent>(error ? error->text() : event.describe()));
}

void CityMapField::_renderMapAdorns() {
    BaseMapField::_renderMapAdorns();
    for (const rt::Ref<CityMapPart>& part : m_vtParts)
        if (part)
            part->renderInArea(m_rectViewArea);
}

void CityMapField::_clearContainers() {
    BaseMapField::_clearContainers();
    for (const rt::Ref<CityMapPart>& part : m_vtParts)
        if (part)
            part->dispose();
    m_vtParts.clear();
    m_arCfg = nullptr;
    m_strDir.clear();
}

void CityMapField::closeLoaders() {
    if (mapLoader_)
        mapLoader_->close();
    if (partLoader_)
        partLoader_->close();
    mapLoader_ = nullptr;
    partLoader_ = nullptr;
}

// The loads are closed before the base class is taken down, because addPart() needs the layers to
// be there.
void CityMapField::dispose() {
    closeLoaders();
    BaseMapField::dispose();
}

} // namespace game
