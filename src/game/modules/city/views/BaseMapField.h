#pragma once
// The side-scrolling ground on which units stand, shared by the city and the battle: four layers
// (back, fore, units, top effects, from the bottom) whose horizontal scroll the follow camera sets,
// the back layer moving more slowly so that both reach the right edge together. It keeps the
// units and the effects that take part in the depth sort, shakes, and culls through a hook; a
// subclass loads a concrete map into the back and fore layers.
//
// Map coordinates: x from 0 at the map's left end to mapWidth(), y from 0 at the top of a map
// 768 high. The field stands at y = screen height - 768, so that the map's bottom meets the
// screen's; its own x stays 0, since scrolling moves the layers (scrollX()).

#include <vector>

#include "game/common/utils/IScrollContainer.h"
#include "orvane/framework/Handler.h"
#include "runtime/display/Rectangle.h"
#include "runtime/display/Sprite.h"

namespace orvane {
class BmpMC;
}

namespace game {

class BaseMapField : public rt::Sprite, public IScrollContainer {
public:
    /// The top of the road: units walk from here down to the map's bottom.
    static constexpr int ROAD_TOP = 468;
    static constexpr int MAP_HEIGHT = 768;
    static constexpr const char* LOAD_MAP_NOT_OVERRIDDEN = "_loadMap函数必须由子类继承，并且需要覆盖！";

    /// Where addEffectMC() puts a clip.
    static constexpr int EFFECT_UNDER_UNITS = 0;
    static constexpr int EFFECT_ON_TOP = 1;
    static constexpr int EFFECT_SORTED = 2;

    /// Most pixels a shake moves the offset either way per frame, and the layers down.
    static constexpr double SHAKE_SPAN_X = 10;
    static constexpr double SHAKE_SPAN_Y = 5;

    BaseMapField();

    virtual int mapHeight() const { return m_nMapHeight; }
    virtual int mapWidth() const { return m_nMapWidth; }
    int mapBgWidth() const { return mapBgWidth_; }
    /// The units layer; none before the first init().
    virtual rt::Sprite* unitsContainer() const { return m_cntUnits.get(); }

    /// The horizontal offset (0 or negative): the integer part of the last value written.
    double scrollX() const override { return m_nX; }
    /// Moves the layers (the back one in proportion), then culls.
    void setScrollX(double x) override;

    /// Makes the layers the first time and clears them later, then loads the map; the field sends
    /// Event::COMPLETE once the map is in.
    virtual void init(const std::string& url);

    /// Puts the unit on top of the units layer and into the depth sort.
    virtual rt::Ref<rt::DisplayObjectContainer> addUnit(const rt::Ref<rt::DisplayObjectContainer>& unit);
    virtual void removeUnit(rt::DisplayObjectContainer& unit);
    /// Layer EFFECT_UNDER_UNITS, EFFECT_ON_TOP or EFFECT_SORTED; any other does nothing.
    virtual void addEffectMC(const rt::Ref<orvane::BmpMC>& clip, int layer = EFFECT_ON_TOP);
    virtual void removeEffectMC(orvane::BmpMC& clip);
    /// Stacks the sorted objects by y, then x: lower and further right draws over.
    virtual void sortUnits();
    /// Empties the lists and the units layer, effects included.
    virtual void clearAllUnits();
    /// Jitters the field for that long; a call during a shake only restarts its clock.
    virtual void startShake(int milliseconds);
    bool isShaking() const;

    const std::vector<rt::Ref<rt::DisplayObjectContainer>>& units() const { return m_vtUnits; }
    const std::vector<rt::Ref<rt::DisplayObject>>& sortObjects() const { return m_arSortObjs; }
    rt::Sprite* backLayer() const { return m_mcBack.get(); }
    rt::Sprite* foreLayer() const { return m_mcFore.get(); }
    rt::Sprite* topEffectsLayer() const { return m_mcTopEffects.get(); }

    void dispose() override;

protected:
    void created() override;
    virtual void _clearContainers();
    virtual void _initContainers();
    /// Loads the map into the back and fore layers, sets the widths and calls _sendMapComplete().
    virtual void _loadMap(const std::string& url);
    virtual void _sendMapComplete();
    /// Runs after every change of the offset; subclasses show only what overlaps the view.
    virtual void _renderMapAdorns() {}

    int m_nMapHeight = MAP_HEIGHT;
    int m_nMapWidth = 0;
    int mapBgWidth_ = 0;
    rt::Ref<rt::Sprite> m_mcBack, m_mcFore, m_cntUnits, m_mcTopEffects;
    std::vector<rt::Ref<rt::DisplayObjectContainer>> m_vtUnits;
    std::vector<rt::Ref<rt::DisplayObject>> m_arSortObjs;
    /// The screen in stage coordinates, made with the layers.
    rt::Rectangle m_rectViewArea;
    bool m_bContainersInited = false;
    int m_nX = 0;

private:
    void moveLayers(double x);
    /// A new window size: the map's bottom goes to the screen's new bottom, the view to its size.
    void onScreenFitted(rt::Event& event);
    void shakeStep(const orvane::Arguments& args);
    void stopShake();
    void dropSortObject(const rt::DisplayObject& object);

    double m_nShakeStartTime = 0;
};

} // namespace game
