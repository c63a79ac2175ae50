/*
 * Sends each command as an AMFCell and keeps that cell in m_dicCells until its answer is handled
 * or the service is disposed. A cell whose transport failed stays there and also joins
 * m_dicCellsForRetry, to be sent again once an alert closes or, if silent, after another request's
 * readable answer. Cells that are not silent are counted, and the count shows and hides the
 * loading panel.
 */
#include "game/service/HTTPSevice.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "game/common/commands/ShowLoadingCommand.h"
#include "game/common/language/LangKeyWords.h"
#include "game/common/language/Language.h"
#include "game/modules/assets/vo/LoadingType.h"
#include "game/modules/main/commands/ExitGameCommand.h"
#include "game/service/HTTPServiceEvent.h"
#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/assistant/ui/MsgBoxEvent.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/host/Host.h"

namespace game {
namespace {

// A function-local static, built on first use, so the slot is ready whatever the order in which
// other statics are initialised.
rt::Ref<HTTPSevice>& sharedHttpService() {
    static rt::Ref<HTTPSevice> service;
    return service;
}

} // namespace

HTTPSevice& HTTPSevice::Instance() {
    if (!sharedHttpService())
        sharedHttpService() = rt::make<HTTPSevice>();
    return *sharedHttpService();
}

bool HTTPSevice::exists() {
    return static_cast<bool>(sharedHttpService());
}

// Instance() fills the slot only after construction ends, so the check passes for the first object
// and throws for a second one. The empty version gives a usable token, the session and a comma,
// before setVersion is called with a real one.
HTTPSevice::HTTPSevice()
    : m_strSession(makeSession()),
      m_voWaitting(rt::make<LoadingVO>(0, 1, WAITING_URL, "", std::string(LoadingType::WAITTING))) {
    if (sharedHttpService())
        throw orvane::Error("HTTPSevice是单例，要引用其实例请调用HTTPSevice.Instance");
    setVersion({});
}

// Takes the lowest digit first and inserts it at the front. In base 24, 600 leaves 0, then 1, then
// 1, and reads "110". The do-while makes 0 come out as "0" instead of an empty text.
std::string HTTPSevice::inBase24(std::uint64_t number) {
    static constexpr std::string_view digits = "0123456789abcdefghijklmn";
    std::string text;
    do {
        text.insert(text.begin(), digits[number % SESSION_BASE]);
        number /= SESSION_BASE;
    } while (number > 0);
    return text;
}

std::string HTTPSevice::makeSession() {
    // The random part comes from the system's generator, not from the game's seeded source, so
    // that two clients started alike still get different sessions.
    std::random_device system;
    // Both ends are included, so the random part is never 0.
    std::uniform_int_distribution<int> part(1, RANDOM_LIMIT);
    auto now = static_cast<std::uint64_t>(rt::Host::current().epochMillis());
    return inBase24(now) + "'" + inBase24(static_cast<std::uint64_t>(part(system)));
}

// Cells copy the token when they are built, so a new version affects later requests only; a retry
// still carries the old token.
void HTTPSevice::setVersion(std::string version) {
    m_strVersion = std::move(version);
    m_strToken = m_strSession + "," + m_strVersion;
}

void HTTPSevice::send(std::string_view command, const rt::Value& data, CallBack callback,
                      std::string_view loadingType, bool flag, int delay) {
    (void)flag;
    (void)delay;
    // Checked before a cell exists, so a throw leaves neither a listed cell nor a raised count
    // behind.
    if (m_httpHost.empty())
        throw std::logic_error("no gateway address to send " + std::string(command) + " to");
    auto cell = rt::make<AMFCell>(command, data.as<AMF3VO>(), std::move(callback), m_httpHost, m_strToken,
                                  std::string(loadingType));
    m_dicCells.push_back(cell);
    listenTo(*cell);
    if (!cell->silent())
        countWaiting(cell->loadingType());
}

// Only the step from 0 to 1 sends the show command; a second request just changes the type in the
// shared record.
void HTTPSevice::countWaiting(const std::string& loadingType) {
    m_voWaitting->type = loadingType;
    if (++m_nCounts == 1)
        showWaiting();
}

// Has to run once for each counted cell. With two requests out, the count goes 2, 1, 0 and the
// panel hides at the last.
void HTTPSevice::releaseWaiting(const AMFCell& cell) {
    if (cell.silent())
        return;
    if (--m_nCounts == 0)
        hideWaiting();
}

void HTTPSevice::listenTo(AMFCell& cell) {
    cell.addEventListener(HTTPServiceEvent::RESULT, rt::listener(this, &HTTPSevice::onCellResult));
    cell.addEventListener(HTTPServiceEvent::FAULT, rt::listener(this, &HTTPSevice::onCellFault));
}

// Needs the same object and methods as listenTo, since the listeners are built anew here and must
// match those that were added.
void HTTPSevice::stopListening(AMFCell& cell) {
    cell.removeEventListener(HTTPServiceEvent::RESULT, rt::listener(this, &HTTPSevice::onCellResult));
    cell.removeEventListener(HTTPServiceEvent::FAULT, rt::listener(this, &HTTPSevice::onCellFault));
}

// The local reference keeps the cell alive while forget() drops it from the lists, as the cell is
// still in the middle of sending this event. A readable answer shows that the connection works,
// which is the cue to resend silent requests.
void HTTPSevice::onCellResult(rt::Event& event) {
    rt::Ref<AMFCell> cell(dynamic_cast<AMFCell*>(event.target()));
    if (!cell)
        return;
    const bool unreadable = cell->answerUnreadable();
    if (unreadable && !cell->silent())
        showUnreadableAlert();
    releaseWaiting(*cell);
    forget(cell);
    if (!unreadable)
        retrySilent();
}

// The cell keeps its share of the waiting count, because the request is not over: it is released
// when a retry brings a result.
void HTTPSevice::onCellFault(rt::Event& event) {
    rt::Ref<AMFCell> cell(dynamic_cast<AMFCell*>(event.target()));
    if (!cell)
        return;
    keepForRetry(cell);
    if (!cell->silent())
        showNetworkAlert();
}

// Among silent requests with the same command and record only the newest is kept, so three
// identical failures leave one retry. Silent cells were never counted, so dropping one needs no
// releaseWaiting.
void HTTPSevice::keepForRetry(const rt::Ref<AMFCell>& cell) {
    if (std::find(m_dicCellsForRetry.begin(), m_dicCellsForRetry.end(), cell) != m_dicCellsForRetry.end())
        return;
    if (cell->silent()) {
        auto older =
            std::find_if(m_dicCellsForRetry.begin(), m_dicCellsForRetry.end(),
                         [&](const auto& other) { return other->silent() && other->sendsTheSameAs(*cell); });
        // Passes a copy of the reference: forget() erases from the very list that the iterator
        // points into, and then still uses the cell.
        if (older != m_dicCellsForRetry.end())
            forget(rt::Ref<AMFCell>(*older));
    }
    m_dicCellsForRetry.push_back(cell);
}

void HTTPSevice::showNetworkAlert() {
    orvane::MsgBox::alert(Language::getDisplayText(LangKeyWords::NET_ERROR_DESC),
                          Language::getDisplayText(LangKeyWords::NET_ERROR), {},
                          orvane::MsgBoxCallback::of(this, &HTTPSevice::onNetworkAlertClosed));
}

void HTTPSevice::showUnreadableAlert() {
    // What the server did with the request is unknown, so what the game shows may no longer be what
    // the server holds: closing the alert starts the game again, which reads everything afresh.
    orvane::MsgBox::alert(Language::getDisplayText(LangKeyWords::NET_ERROR_DESC),
                          Language::getDisplayText(LangKeyWords::NET_ERROR), {},
                          orvane::MsgBoxCallback::fn([](orvane::MsgBoxEvent&) {
                              // Captures nothing, so it works even if the service has been
                              // disposed by the time the alert closes.
                              orvane::MVCCharge::Instance().sendCommand<ExitGameCommand>();
                          }));
}

void HTTPSevice::onNetworkAlertClosed(orvane::MsgBoxEvent&) {
    retryAll();
}

void HTTPSevice::retryAll() {
    // The list is emptied before any retry, so a cell that fails again joins a fresh list and not
    // the one being walked. A further alert closing later finds only what has failed since.
    auto waiting = std::move(m_dicCellsForRetry);
    m_dicCellsForRetry.clear();
    for (const rt::Ref<AMFCell>& cell : waiting)
        cell->retry();
}

void HTTPSevice::retrySilent() {
    std::vector<rt::Ref<AMFCell>> silent;
    // Moves the silent cells out in one pass and in order; the others stay until the network alert
    // closes. Retrying waits until the list is settled, since a retry may add to it.
    std::erase_if(m_dicCellsForRetry, [&silent](const rt::Ref<AMFCell>& cell) {
        if (!cell->silent())
            return false;
        silent.push_back(cell);
        return true;
    });
    for (const rt::Ref<AMFCell>& cell : silent)
        cell->retry();
}

// True only while a request with this command is in flight; one that failed and waits for its
// retry does not count.
bool HTTPSevice::isAwaiting(std::string_view command) const {
    return std::any_of(m_dicCells.begin(), m_dicCells.end(), [&](const rt::Ref<AMFCell>& cell) {
        return cell->command() == command && std::find(m_dicCellsForRetry.begin(), m_dicCellsForRetry.end(),
                                                       cell) == m_dicCellsForRetry.end();
    });
}

// The argument must not refer to an element of either list, because the first erase would change
// what it refers to.
void HTTPSevice::forget(const rt::Ref<AMFCell>& cell) {
    std::erase(m_dicCellsForRetry, cell);
    stopListening(*cell);
    cell->dispose();
    std::erase(m_dicCells, cell);
}

void HTTPSevice::showWaiting() {
    orvane::MVCCharge::Instance().sendCommand<ShowLoadingCommand>(rt::Value(m_voWaitting));
}

void HTTPSevice::hideWaiting() {
    // Hides the one loading panel, whatever it shows at this moment.
    orvane::MVCCharge::Instance().sendCommand<ShowLoadingCommand>(nullptr);
}

void HTTPSevice::dispose() {
    // Clears the slot only when it holds this object, so disposing another instance leaves the
    // shared one in place.
    if (sharedHttpService().get() == this)
        sharedHttpService() = nullptr;
    // The lists are emptied before the cells are disposed. Disposing closes each connection and
    // clears its callback, so callers get no word of requests cut off here.
    auto cells = std::move(m_dicCells);
    m_dicCells.clear();
    m_dicCellsForRetry.clear();
    for (const rt::Ref<AMFCell>& cell : cells) {
        stopListening(*cell);
        cell->dispose();
    }
    m_nCounts = 0;
    rt::EventDispatcher::dispose();
}

} // namespace game
