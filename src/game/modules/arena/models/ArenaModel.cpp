#include "game/modules/arena/models/ArenaModel.h"

#include "game/modules/assets/vo/LoadingType.h"
#include "game/service/HTTPCommands.h"
#include "game/service/HTTPSevice.h"

namespace game {

void ArenaModel::requestChallenge(const rt::Ref<RoleAndBeastsVO>& opponent, int type) {
    if (!opponent || !opponent->role)
        return;
    m_opponent = opponent;
    m_challengeType = type;
    m_opponentUnits.clear();
    m_opponentUnits.push_back(opponent->role);
    if (const rt::ValueArray* beasts = opponent->beasts.asArray())
        for (const rt::Value& beast : beasts->dense)
            if (rt::Ref<UnitVO> unit = beast.as<UnitVO>())
                m_opponentUnits.push_back(unit);
    rt::Ref<ArrayVO> request = rt::make<ArrayVO>();
    request->value = rt::Value::array({rt::Value(opponent->role->id), rt::Value(type)});
    HTTPSevice::Instance().send(HTTPCommands::requestArenaChallenge, rt::Value(request),
                                HTTPSevice::CallBack::of(this, &ArenaModel::onChallengeAnswer),
                                LoadingType::WAITTING);
}

// The arena's issue starts the arena battle here, from the answer's data.
void ArenaModel::onChallengeAnswer(const rt::Ref<HTTPResponseVO>&) {}

void ArenaModel::dispose() {
    m_opponent = nullptr;
    m_opponentUnits.clear();
    BaseModel::dispose();
}

} // namespace game
