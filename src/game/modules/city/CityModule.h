#pragma once
// The city's module: it loads the city's skin library behind the full cover, gives the city its
// skin and shows it. The hub opens it once per start of the game.

#include "game/common/modules/QModule.h"

namespace game {

class PrimaryCity;

class CityModule : public QModule {
    RT_CLASS(CityModule, QModule, "game.modules.city")

public:
    static constexpr const char* FILE_ID = "CITY_UI";

    CityModule();

    rt::Weak<PrimaryCity> primaryCity;

    /// Starts with the city's library whatever it is given.
    void startUp(const std::string& fileId = {}) override;
    void showPrimaryWin(const rt::Value& param = nullptr) override;

    static void declare(rt::Describer<CityModule>& d);

protected:
    void doStartUp() override;
};

} // namespace game
