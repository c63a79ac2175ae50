#pragma once
// One request from its call to its answer: it wraps the command's record and the token in the
// request envelope, calls the gateway's method for the command over a remote-call connection, and
// hands the answer on by its state: to the caller's callback, to the task module, to the error
// command. Then it tells the request service, which counts, retries and forgets it.

#include <string>
#include <string_view>

#include "game/service/ICommunicationCell.h"
#include "game/service/vo/Envelopes.h"
#include "runtime/core/Callback.h"
#include "runtime/net/RemoteCall.h"

namespace game {

/// What a caller hears of an answer of state 0 or 64: the whole envelope. A method that takes no
/// parameter is called without it.
using ResponseCallBack = rt::Callback<void(const rt::Ref<HTTPResponseVO>&)>;

class AMFCell : public ICommunicationCell {
public:
    static constexpr std::string_view METHOD_PREFIX = "game.service.responders.";
    static constexpr std::string_view METHOD_SUFFIX = "Responder.request";
    static constexpr int STATE_SUCCESS = 0;
    /// A state that the caller may still use: its callback runs, and the error command too.
    static constexpr int STATE_NOTICE = 64;

    /// Builds the envelope; the request goes out in created().
    AMFCell(std::string_view command, rt::Ref<AMF3VO> data, ResponseCallBack callback, std::string url,
            std::string token, std::string loadingType);

    void retry() override;
    void dispose() override;
    const std::string& loadingType() const override { return m_loadingType; }

    const std::string& command() const { return m_cmd; }
    /// Whether the other request sends the same bytes: the same command with the same record.
    bool sendsTheSameAs(const AMFCell& other) const {
        return m_cmd == other.m_cmd && m_wireRequest.deepEquals(other.m_wireRequest);
    }
    /// An answer arrived but could not be read (no packet, no answer envelope, no state); known
    /// when RESULT is sent. Such a request is not sent again: the server may have acted on it.
    bool answerUnreadable() const { return m_answerUnreadable; }

protected:
    void created() override;

private:
    void sendRequest();
    void closeConnection();
    void onResult(const rt::Value& result);
    void onFault(const rt::Value& fault);
    /// The decoded envelope, or null when the answer is not one.
    rt::Ref<HTTPResponseVO> readAnswer(const rt::Value& result) const;
    void handleAnswer(const rt::Ref<HTTPResponseVO>& answer);
    void runCallBack(const rt::Ref<HTTPResponseVO>& answer);
    void handOverTaskList(const rt::Ref<HTTPResponseVO>& answer);
    void sendErrorCommand(int state);
    void logFault(const rt::Value& fault) const;
    void finish();

    rt::Ref<rt::RemoteCall> m_conn;
    ResponseCallBack m_funCallBack;
    std::string m_loadingType;
    std::string m_cmd;
    std::string m_method;
    std::string m_url;
    rt::Ref<HTTPRequestVO> m_request;
    /// The envelope in its wire form, made once, so that every retry sends the same bytes even when
    /// the caller changes its record afterwards.
    rt::Value m_wireRequest;
    bool m_answerUnreadable = false;
};

} // namespace game
