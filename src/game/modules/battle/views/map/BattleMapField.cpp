/*
 * Builds a battle map in two stages of loading: first the map file, then the pictures it names.
 * _loadMap() leads to onMapLoaded() and readMap(), which fills the layers and starts the
 * class-wide loading in BattleMapAdorn; onAssetsLoaded() then places the pictures and reports the
 * map complete. A failure at either stage goes through fail(). Because the picture registry is
 * shared, clearing or disposing this field empties it for the whole class.
 */
#include "game/modules/battle/views/map/BattleMapField.h"

#include "game/modules/battle/models/vo/BattleDataFile.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/assistant/loader/GURLLoader.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/load/ErrorEvent.h"

namespace game {
namespace {
/// The stage's colour is ARGB; the map's sky has no alpha.
constexpr std::uint32_t OPAQUE = 0xFF000000;
} // namespace

void BattleMapField::_loadMap(const std::string& url) {
    // The result of an earlier map is forgotten, so loadFailed() and failure() speak of the
    // current one.
    failed_ = false;
    failure_.clear();
    mapUrl_ = url;
    mapLoader_ = orvane::OrvaneFactory::LoadData(url, rt::listener(this, &BattleMapField::onMapLoaded), {},
                                                 rt::listener(this, &BattleMapField::onMapFailed),
                                                 rt::listener(this, &BattleMapField::onMapFailed),
                                                 orvane::GBaseLoader::Format::Binary);
}

void BattleMapField::onMapLoaded(rt::Event& event) {
    auto* loader = static_cast<orvane::GURLLoader*>(event.target());
    rt::Ref<BattleMapConfigVO> map;
    try {
        map = BattleMapConfigVO::read(loader->bytes());
    } catch (const std::exception& error) {
        fail("the battle map " + mapUrl_ + " cannot be read: " + error.what());
        return;
    }
    mapLoader_ = nullptr;
    readMap(map);
}

void BattleMapField::onMapFailed(rt::Event& event) {
    auto* error = dynamic_cast<rt::ErrorEvent*>(&event);
    fail("the battle map cannot be loaded: " + (error ? error->text() : event.describe()));
}

void BattleMapField::readMap(const rt::Ref<BattleMapConfigVO>& map) {
    config_ = map;
    if (rt::Stage* stage = orvane::OrvaneFactory::stage()) {
        // Kept from the first map only; a second map would otherwise store the first one's sky as
        // the colour to give back.
        if (!colourBefore_)
            colourBefore_ = stage->color();
        // A sky of 0x336699 becomes 0xFF336699.
        stage->setColor(OPAQUE | map->skyColor);
    }
    layGround(*map);
    for (const rt::Ref<BattleMapCfgAdornVO>& adorn : map->foreGround)
        if (adorn)
            addAdorn(adorn->asset, adorn->x, adorn->y, *m_mcFore);
    for (const rt::Ref<BattleMapCfgAdornVO>& adorn : map->backGround)
        if (adorn)
            addAdorn(adorn->asset, adorn->x, adorn->y, *m_mcBack);
    m_nMapHeight = ROAD_BOTTOM;
    m_nMapWidth = map->groundWidth;
    mapBgWidth_ = map->bgWidth;
    // Comes after every addAdorn(), since only keys registered by now are loaded, and after the
    // sizes, since a map without pictures completes within this call.
    BattleMapAdorn::startLoadAssets(BattleMapAdorn::Completion::of(this, &BattleMapField::onAssetsLoaded));
}

void BattleMapField::layGround(const BattleMapConfigVO& map) {
    // The tiles stand side by side from x = 0: three tiles with a cell width of 500 stand at 0,
    // 500 and 1000. They share one key, so their bitmap is loaded once.
    for (int i = 0; i < map.groundAssetNum; ++i)
        addAdorn(map.groundKey(), i * map.groundCellWidth, GROUND_Y, *m_mcFore);
}

void BattleMapField::addAdorn(const std::string& key, int x, int y, rt::Sprite& layer) {
    auto adorn = rt::make<BattleMapAdorn>();
    adorn->setX(x);
    adorn->setY(y);
    adorn->loadAsset(key);
    layer.addChild(adorn);
    m_vtAdorns.push_back(adorn);
}

void BattleMapField::onAssetsLoaded(const std::string& failure) {
    if (!failure.empty()) {
        fail(failure);
        return;
    }
    // The pictures start invisible, so they are placed before the map is reported complete.
    _renderMapAdorns();
    _sendMapComplete();
    if (m_cntUnits)
        m_cntUnits->setMouseChildren(true);
    setMouseEnabled(false);
}

void BattleMapField::fail(const std::string& reason) {
    mapLoader_ = nullptr;
    // The state is set before the event goes out, so a listener can already ask loadFailed() and
    // failure().
    failed_ = true;
    failure_ = reason;
    rt::log("BattleMapField:", reason);
    dispatchEvent(rt::make<rt::IOErrorEvent>(reason));
}

void BattleMapField::_renderMapAdorns() {
    BaseMapField::_renderMapAdorns();
    for (const rt::Ref<BattleMapAdorn>& adorn : m_vtAdorns)
        adorn->renderInArea(m_rectViewArea);
}

void BattleMapField::_clearContainers() {
    // A map file still on its way is stopped, so that it cannot fill the emptied field with the
    // old map.
    closeLoader();
    BaseMapField::_clearContainers();
    m_vtAdorns.clear();
    config_ = nullptr;
    BattleMapAdorn::disposeAll();
}

void BattleMapField::closeLoader() {
    if (mapLoader_)
        mapLoader_->close();
    mapLoader_ = nullptr;
}

void BattleMapField::dispose() {
    closeLoader();
    // The sky is the battle's; the screens after it get the stage's own colour back.
    if (rt::Stage* stage = orvane::OrvaneFactory::stage(); stage && colourBefore_)
        stage->setColor(*colourBefore_);
    // Forgotten once given back, so a second dispose() does not colour the stage again.
    colourBefore_.reset();
    m_vtAdorns.clear();
    config_ = nullptr;
    BattleMapAdorn::disposeAll();
    BaseMapField::dispose();
}

} // namespace game
