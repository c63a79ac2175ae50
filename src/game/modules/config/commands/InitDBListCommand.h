#pragma once
// Unpacks the static data base into one table model per table, over three frames: the file is
// inflated and decoded in the frame of the send, every table is built in the next frame, and the
// sender is called back in the frame after that, so that no frame does two of these. A file that
// does not inflate or decode is reported to the player, who may try again.

#include <functional>
#include <string>

#include "game/modules/config/models/DBListModel.h"
#include "orvane/framework/Handler.h"
#include "orvane/mvc/SimpleCommand.h"

namespace game {

/// The datum of InitDBListCommand.
class InitDBListVO : public rt::Object {
    RT_CLASS(InitDBListVO, rt::Object, "game.modules.config.commands")

public:
    /// The configuration id of the file.
    std::string id;
    /// The address the bytes came from, named to the player when they do not decode.
    std::string url;
    /// The whole file as loaded; cleared once decoded.
    rt::Bytes bytes;
    /// Called once, when every table has been built.
    std::function<void()> callBack;
    /// What trying again does after the file failed to decode: load it again.
    std::function<void()> retry;

    static void declare(rt::Describer<InitDBListVO>& d);
};

class InitDBListCommand : public orvane::SimpleCommand {
    RT_CLASS(InitDBListCommand, orvane::SimpleCommand, "game.modules.config.commands")

public:
    /// The datum is an InitDBListVO.
    void execute(const rt::Value& data) override;

    /// The table set of the file's bytes: a zlib stream of one AMF3 object. Throws rt::DataError
    /// with a readable reason otherwise.
    static rt::Value decodeTableSet(const rt::Bytes& bytes);

    static void declare(rt::Describer<InitDBListCommand>& d);

    rt::Weak<DBListModel> dbListModel;

private:
    void onFrame(const orvane::Arguments& args);
    void buildTables(rt::ValueObject& tableSet);
    void finish();
    void reportFailure(const std::string& reason);

    rt::Ref<InitDBListVO> file_;
};

} // namespace game
