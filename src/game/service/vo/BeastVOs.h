#pragma once
// The records of the beasts: hatching, feeding, evolving, releasing and fielding them.

#include <string>

#include "game/service/vo/Envelopes.h"
#include "game/service/vo/ItemVOs.h"
#include "game/service/vo/UnitVOs.h"
#include "runtime/core/Describe.h"

namespace game {

/// The answer to a hatch.
class EggHatchResultVO : public AMF3VO {
    RT_CLASS(EggHatchResultVO, AMF3VO, "game.service.vo")

public:
    /// Not read by the client.
    int eggId = 0;
    /// The egg table id; that egg's quantity drops by 1.
    int cid = 0;
    /// The hatched beast.
    rt::Ref<UnitVO> beastVO;

    static void declare(rt::Describer<EggHatchResultVO>& d);
};

/// Registered for decoding; nothing sends it.
class HatchEggVO : public AMF3VO {
    RT_CLASS(HatchEggVO, AMF3VO, "game.service.vo")

public:
    int roleId = 0;
    int eggId = 0;

    static void declare(rt::Describer<HatchEggVO>& d);
};

/// Feeds equipment to a beast.
class FoodFeedingVO : public AMF3VO {
    RT_CLASS(FoodFeedingVO, AMF3VO, "game.service.vo")

public:
    int beastId = 0;
    /// The bag ids of the equipment fed to it.
    rt::Value equipmentsId = nullptr;

    static void declare(rt::Describer<FoodFeedingVO>& d);
};

/// The answer to a feeding.
class FoodFeedingResultVO : public AMF3VO {
    RT_CLASS(FoodFeedingResultVO, AMF3VO, "game.service.vo")

public:
    /// The beast after feeding.
    rt::Ref<UnitVO> beastVO;
    /// The equipment removed from the bag.
    rt::Value equipmentsId = nullptr;

    static void declare(rt::Describer<FoodFeedingResultVO>& d);
};

/// The answer to an evolution.
class BeastEvolveResultVO : public AMF3VO {
    RT_CLASS(BeastEvolveResultVO, AMF3VO, "game.service.vo")

public:
    /// The beast's new quality.
    int quality = 0;
    /// The role's coins after paying for the evolution.
    int coins = 0;
    /// ItemChangeResultVO records.
    rt::Value itemsChangeList = nullptr;

    static void declare(rt::Describer<BeastEvolveResultVO>& d);
};

/// The answer to a release.
class BeastReleaseResultVO : public AMF3VO {
    RT_CLASS(BeastReleaseResultVO, AMF3VO, "game.service.vo")

public:
    /// The released beast.
    int oldBeastId = 0;
    /// What the release gave.
    rt::Ref<GetThingsVO> getThings;

    static void declare(rt::Describer<BeastReleaseResultVO>& d);
};

/// Fields a beast or takes it back.
class BeastInOutBattleVO : public AMF3VO {
    RT_CLASS(BeastInOutBattleVO, AMF3VO, "game.service.vo")

public:
    int beastId = 0;
    /// 1 into battle, 0 out of battle.
    int operation = 0;

    static void declare(rt::Describer<BeastInOutBattleVO>& d);
};

} // namespace game
