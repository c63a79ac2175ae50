#pragma once
// The one service through which the game talks to its server. Each request is a remote call to the
// gateway; the service counts the requests that show the waiting overlay, keeps those whose
// transport failed and sends them again when the player closes the network alert (the silent ones,
// which raise no alert, as soon as the server answers again), and forgets every request once its
// answer has been handled. A reset disposes it; the next instance has a new
// session and so a new token, and answers still owed to the old one are dropped.

#include <string>
#include <string_view>
#include <vector>

#include "game/modules/assets/vo/LoadingVO.h"
#include "game/service/AMFCell.h"
#include "runtime/event/EventDispatcher.h"

namespace orvane {
class MsgBoxEvent;
}

namespace game {

class HTTPSevice : public rt::EventDispatcher {
public:
    using CallBack = ResponseCallBack;

    static constexpr int DEFAULT_DELAY = 1000;
    /// The session's random part lies in 1 .. RANDOM_LIMIT.
    static constexpr int RANDOM_LIMIT = 99999999;
    /// The session is written in this base, with the digits 0-9 and then a-n.
    static constexpr int SESSION_BASE = 24;
    static constexpr const char* WAITING_URL = "httpWaitting";

    /// The service, built on first use.
    static HTTPSevice& Instance();
    static bool exists();

    /// Builds the one service with a new session; a second one throws.
    HTTPSevice();

    /// The gateway address, "http://" + zone address + ":" + port + "/gateway.aspx".
    const std::string& httpHost() const { return m_httpHost; }
    void setHttpHost(std::string url) { m_httpHost = std::move(url); }

    const std::string& version() const { return m_strVersion; }
    /// Stores the version and forms the token from it.
    void setVersion(std::string version);
    const std::string& session() const { return m_strSession; }
    /// The session and the version, sent with every request of this service.
    const std::string& token() const { return m_strToken; }

    /// Sends the command to the gateway at once. The data travels when it is a wire record (any
    /// other value goes as null). The callback hears answers of state 0 and 64. A loading type
    /// (LoadingType::WAITTING) shows the waiting overlay and the network alert on failure; none
    /// makes the request silent. The flag and the delay are accepted and change nothing. Throws
    /// std::logic_error while no gateway address is set.
    void send(std::string_view command, const rt::Value& data = nullptr, CallBack callback = nullptr,
              std::string_view loadingType = {}, bool flag = true, int delay = DEFAULT_DELAY);

    /// Forgets the instance and drops every request, whose answers will not be handled.
    void dispose() override;

    /// Requests live that show the overlay.
    int waitingCount() const { return m_nCounts; }
    /// Requests sent and not yet answered, failed ones included.
    std::size_t liveRequests() const { return m_dicCells.size(); }
    /// Failed requests that wait for the network alert to close.
    std::size_t requestsForRetry() const { return m_dicCellsForRetry.size(); }
    /// Whether a request of the command is out, not yet answered and not failed.
    bool isAwaiting(std::string_view command) const;

private:
    static std::string makeSession();
    static std::string inBase24(std::uint64_t number);

    void listenTo(AMFCell& cell);
    void stopListening(AMFCell& cell);
    void onCellResult(rt::Event& event);
    void onCellFault(rt::Event& event);
    void countWaiting(const std::string& loadingType);
    void releaseWaiting(const AMFCell& cell);
    /// Keeps the failed request for the next retry; a silent one replaces an older silent request
    /// that sends the same, which is finished, so that an outage leaves one heartbeat waiting
    /// while two key points saved in it both wait.
    void keepForRetry(const rt::Ref<AMFCell>& cell);
    /// The alert of a failed request; closing it sends every failed request again.
    void showNetworkAlert();
    /// The alert of an answer that could not be read; closing it starts the game again.
    void showUnreadableAlert();
    void onNetworkAlertClosed(orvane::MsgBoxEvent& event);
    void retryAll();
    /// The server answers again: the failed silent requests (a key point saved, a beat) go again,
    /// since no alert is there to send them.
    void retrySilent();
    void forget(const rt::Ref<AMFCell>& cell);
    void showWaiting();
    void hideWaiting();

    std::string m_httpHost;
    std::string m_strVersion;
    std::string m_strSession;
    std::string m_strToken;
    std::vector<rt::Ref<AMFCell>> m_dicCells;
    std::vector<rt::Ref<AMFCell>> m_dicCellsForRetry;
    int m_nCounts = 0;
    rt::Ref<LoadingVO> m_voWaitting;
};

} // namespace game
