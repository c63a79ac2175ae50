#include "game/service/AMFCell.h"

#include <fmt/format.h>

#include "game/modules/task/commands/TaskReceiveCommand.h"
#include "game/service/HTTPServiceErrorCommand.h"
#include "game/service/HTTPServiceEvent.h"
#include "game/service/vo/WireRecords.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/core/ClassAlias.h"
#include "runtime/core/Log.h"

namespace game {

AMFCell::AMFCell(std::string_view command, rt::Ref<AMF3VO> data, ResponseCallBack callback, std::string url,
                 std::string token, std::string loadingType)
    : m_funCallBack(std::move(callback)), m_loadingType(std::move(loadingType)), m_cmd(command),
      m_method(fmt::format("{}{}{}", METHOD_PREFIX, command, METHOD_SUFFIX)), m_url(std::move(url)),
      m_request(rt::make<HTTPRequestVO>()) {
    m_request->data = std::move(data);
    m_request->token = std::move(token);
    m_wireRequest = rt::toPlain(rt::Value(m_request));
}

void AMFCell::created() {
    ICommunicationCell::created();
    sendRequest();
}

void AMFCell::retry() {
    sendRequest();
}

void AMFCell::sendRequest() {
    // A fresh connection each time: its first call is always "/1", so a retry is byte for byte the
    // request that failed.
    closeConnection();
    m_conn = rt::make<rt::RemoteCall>();
    m_conn->connect(m_url);
    m_conn->call(m_method, rt::RemoteCall::OnResult::of(this, &AMFCell::onResult),
                 rt::RemoteCall::OnFault::of(this, &AMFCell::onFault), m_wireRequest);
}

void AMFCell::closeConnection() {
    if (!m_conn)
        return;
    m_conn->dispose();
    m_conn = nullptr;
}

void AMFCell::onResult(const rt::Value& result) {
    rt::Ref<HTTPResponseVO> answer = readAnswer(result);
    try {
        if (answer)
            handleAnswer(answer);
        else
            m_answerUnreadable = true;
    } catch (...) {
        // Whatever a callback does, the request is over and its share of the overlay goes.
        finish();
        throw;
    }
    finish();
}

rt::Ref<HTTPResponseVO> AMFCell::readAnswer(const rt::Value& result) const {
    // The data is never logged: an account record carries its password.
    try {
        // An envelope without its state is no success: the state would read as 0.
        if (!result["state"].isNumber()) {
            rt::log("AMF: the answer to", m_cmd, "carries no state");
            return nullptr;
        }
        if (rt::Ref<HTTPResponseVO> answer = recordsFromWire(result).as<HTTPResponseVO>())
            return answer;
        rt::log("AMF: the answer to", m_cmd, "is no answer envelope but", rt::typeName(result.type()));
    } catch (const std::exception&) {
        rt::log("AMF: the answer to", m_cmd, "does not fit its records");
    }
    return nullptr;
}

void AMFCell::handleAnswer(const rt::Ref<HTTPResponseVO>& answer) {
    const int state = answer->state;
    if (state == STATE_SUCCESS) {
        runCallBack(answer);
        if (!answer->taskList.isNothing())
            handOverTaskList(answer);
    } else if (state == STATE_NOTICE) {
        runCallBack(answer);
        sendErrorCommand(state);
    } else {
        sendErrorCommand(state);
    }
}

void AMFCell::runCallBack(const rt::Ref<HTTPResponseVO>& answer) {
    m_funCallBack(answer);
}

void AMFCell::handOverTaskList(const rt::Ref<HTTPResponseVO>& answer) {
    orvane::MVCCharge::Instance().sendCommand<TaskReceiveCommand>(rt::Value(answer));
}

void AMFCell::sendErrorCommand(int state) {
    orvane::MVCCharge::Instance().sendCommand<HTTPServiceErrorCommand>(state);
}

void AMFCell::onFault(const rt::Value& fault) {
    logFault(fault);
    if (fault["code"].toString() == rt::RemoteCall::faultBadAnswer) {
        // An answer came, so the server may have acted: sending the request again could act twice.
        m_answerUnreadable = true;
        finish();
        return;
    }
    closeConnection();
    dispatchEvent(rt::make<HTTPServiceEvent>(HTTPServiceEvent::FAULT));
}

void AMFCell::logFault(const rt::Value& fault) const {
    // Faults of the connection carry a code of its own; those the gateway sends carry theirs.
    const std::string code = fault["code"].toString();
    if (code.starts_with("Call."))
        rt::log("AMF io错误:", m_url, m_method, fault["description"].toString());
    else
        rt::log("AMF: the gateway refused", m_method, "with", fault["faultCode"].toString());
}

void AMFCell::finish() {
    closeConnection();
    dispatchEvent(rt::make<HTTPServiceEvent>(HTTPServiceEvent::RESULT));
}

void AMFCell::dispose() {
    closeConnection();
    m_funCallBack = nullptr;
    m_request = nullptr;
    m_wireRequest = nullptr;
    ICommunicationCell::dispose();
}

} // namespace game
