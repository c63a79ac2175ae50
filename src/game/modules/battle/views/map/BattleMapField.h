#pragma once
// The map field of the battles fought on a battle map (campaign stages, the tutorial, the beast
// cave): it reads the battle map file, lays the ground tiles and the near pictures in the fore
// layer and the far pictures in the back layer, loads every picture once and completes when the
// last is in. Pictures off screen are hidden, so that only the visible part of a long map is
// drawn. Each init() empties the field and loads the new map; the map's sky colours the stage until
// the field is disposed.
//
// A map file or picture that cannot be loaded or read, or an address that would leave the content,
// stops the loading and sends rt::IOErrorEvent::IO_ERROR from the field (its text says why), so
// that the battle can tell the player and return.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/modules/battle/models/vo/BattleMapConfigVO.h"
#include "game/modules/battle/views/map/BattleMapAdorn.h"
#include "game/modules/city/views/BaseMapField.h"
#include "orvane/framework/assistant/loader/GURLLoader.h"

namespace game {

class BattleMapField : public BaseMapField {
public:
    /// Where the ground tiles stand.
    static constexpr int GROUND_Y = 368;
    /// The lowest that fighters stand, the field's height for the battle: below it the buttons of
    /// the head-up display keep to the road's near edge without hiding anyone.
    static constexpr int ROAD_BOTTOM = 664;

    const std::vector<rt::Ref<BattleMapAdorn>>& adorns() const { return m_vtAdorns; }
    bool loadFailed() const { return failed_; }
    /// Why the loading failed, "" when it did not.
    const std::string& failure() const { return failure_; }

    void dispose() override;

protected:
    void _loadMap(const std::string& url) override;
    void _renderMapAdorns() override;
    void _clearContainers() override;

private:
    void onMapLoaded(rt::Event& event);
    void onMapFailed(rt::Event& event);
    void readMap(const rt::Ref<BattleMapConfigVO>& map);
    void layGround(const BattleMapConfigVO& map);
    void addAdorn(const std::string& key, int x, int y, rt::Sprite& layer);
    void onAssetsLoaded(const std::string& failure);
    void fail(const std::string& reason);
    void closeLoader();

    std::vector<rt::Ref<BattleMapAdorn>> m_vtAdorns;
    rt::Ref<BattleMapConfigVO> config_;
    rt::Ref<orvane::GURLLoader> mapLoader_;
    /// The map file being loaded, named in the failure.
    std::string mapUrl_;
    bool failed_ = false;
    std::string failure_;
    /// The stage's colour before the first map's sky, given back at the end.
    std::optional<std::uint32_t> colourBefore_;
};

} // namespace game
