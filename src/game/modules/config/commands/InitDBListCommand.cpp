/*
 * Decodes the bytes of a request and feeds the resulting tables to their models through a
 * per-frame handler. The table set itself carries the state between frames: the handler builds
 * while the set has members and finishes once it finds none. file_ holds the request from execute
 * until finish or reportFailure, and both of these end the command with
 * SimpleCommand::execute(nullptr).
 */
#include "game/modules/config/commands/InitDBListCommand.h"

#include "game/common/components/LoadFailureNotice.h"
#include "game/modules/config/models/tables/DBTables.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "orvane/mvc/Declare.h"
#include "runtime/bytes/Amf3Reader.h"
#include "runtime/bytes/DataError.h"
#include "runtime/bytes/Zlib.h"
#include "runtime/core/Log.h"

namespace game {

void InitDBListVO::declare(rt::Describer<InitDBListVO>& d) {
    d.variable("id", &InitDBListVO::id);
    d.variable("url", &InitDBListVO::url);
}

void InitDBListCommand::declare(rt::Describer<InitDBListCommand>& d) {
    orvane::inject(d, "dbListModel", &InitDBListCommand::dbListModel);
}

rt::Value InitDBListCommand::decodeTableSet(const rt::Bytes& bytes) {
    rt::Bytes inflated;
    try {
        inflated = rt::Zlib::inflate(bytes);
    } catch (const rt::DataError& error) {
        throw rt::DataError(std::string("not a zlib stream: ") + error.what());
    }
    rt::Value tableSet;
    try {
        tableSet = rt::Amf3Reader::decode(inflated);
    } catch (const rt::DataError& error) {
        throw rt::DataError(std::string("not an AMF3 value: ") + error.what());
    }
    // A well-formed AMF3 value can still be a number or a text, which has no members to take as
    // tables.
    if (!tableSet.isObject())
        throw rt::DataError("the data base holds " + tableSet.describe() + ", not a set of tables");
    return tableSet;
}

void InitDBListCommand::execute(const rt::Value& data) {
    file_ = data.as<InitDBListVO>();
    if (!file_)
        throw std::invalid_argument("InitDBListCommand wants an InitDBListVO, not " + data.describe());
    rt::Value tableSet;
    try {
        tableSet = decodeTableSet(file_->bytes);
    } catch (const rt::DataError& error) {
        reportFailure(error.what());
        return;
    }
    // From here on only the decoded set is needed, so the raw bytes are not held through the
    // building frames.
    file_->bytes = rt::Bytes();
    orvane::EnterFrame::Instance().add(orvane::handler(this, &InitDBListCommand::onFrame), tableSet);
}

void InitDBListCommand::onFrame(const orvane::Arguments& args) {
    rt::ValueObject* tableSet = args.at(0).asObject();
    // True on the call after buildTables has drained the set, and at once for a data base without
    // tables, which then finishes without building.
    if (!tableSet || tableSet->members.empty()) {
        finish();
        return;
    }
    buildTables(*tableSet);
}

void InitDBListCommand::buildTables(rt::ValueObject& tableSet) {
    // Each table leaves the set as its model takes it, so what is built can be freed.
    while (!tableSet.members.empty()) {
        // The entry is moved out before it is erased, because erasing destroys it. Removing it
        // ahead of the lookup also means that a skipped key still shortens the set, so the loop
        // ends.
        auto [key, table] = std::move(tableSet.members.front());
        tableSet.members.erase(tableSet.members.begin());
        const rt::ClassInfo* model = DBTables::modelClassNamed(DBTables::qualifiedModelName(key));
        if (!model)
            continue;
        rt::guarded("data base table " + key,
                    [&, &key = key, &table = table] { dbListModel->registerDB(key, *model, table); });
    }
}

void InitDBListCommand::finish() {
    orvane::EnterFrame::Instance().remove(orvane::handler(this, &InitDBListCommand::onFrame));
    orvane::OrvaneFactory::assetUtil().doGC();
    // The callback is taken out before the request is dropped, and file_ is already null when it
    // runs. After a failed decode it is not called; only retry is passed on.
    std::function<void()> callBack = std::move(file_->callBack);
    file_ = nullptr;
    if (callBack)
        callBack();
    SimpleCommand::execute(nullptr);
}

void InitDBListCommand::reportFailure(const std::string& reason) {
    LoadFailureNotice::show(file_->url, reason, std::move(file_->retry));
    file_ = nullptr;
    SimpleCommand::execute(nullptr);
}

} // namespace game
