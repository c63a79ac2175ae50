// Feeds the local storage's files anything at all, as a damaged disk would leave them: the same
// bytes stand for the signed-in user's file, the last zone's and the sound settings', and each is
// read as the game reads it at start and then written over.

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/common/sound/BGMnSE.h"
#include "game/modules/login/models/LoginModel.h"
#include "orvane/framework/assistant/data/Cookies.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/store/Storage.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EndOfInput atEnd;
    rt::Storage& storage = fuzz::host().storage();
    for (const char* file :
         {game::LoginModel::USER_FILE, game::LoginModel::SERVER_FILE, game::BGMnSE::SETTING_FILE})
        storage.write(orvane::Cookies::storageName(file), {data, size});

    std::string password;
    game::LoginModel::readLoginInfo(&password);
    orvane::MVCCharge::Instance().fetchSingleton<game::LoginModel>()->getLastServer().describe();
    orvane::Cookies::read(game::BGMnSE::BGM_OFF_KEY, game::BGMnSE::SETTING_FILE).toBool();
    orvane::Cookies::read(game::BGMnSE::SE_OFF_KEY, game::BGMnSE::SETTING_FILE).toBool();
    orvane::Cookies::write(game::BGMnSE::SE_OFF_KEY, rt::Value(true), game::BGMnSE::SETTING_FILE);
    orvane::Cookies::deleteData(game::LoginModel::LAST_SERVER_KEY, game::LoginModel::SERVER_FILE);
    for (const char* file :
         {game::LoginModel::USER_FILE, game::LoginModel::SERVER_FILE, game::BGMnSE::SETTING_FILE})
        orvane::Cookies::deleteFile(file);
    return 0;
}
