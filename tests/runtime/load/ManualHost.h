#pragma once
// A host for tests on a clock that only moves when the test says so. Each turn polls the transport,
// runs what the scheduler has due and frees what nobody holds, as a real host does between frames.

#include <functional>
#include <memory>
#include <stdexcept>

#include "runtime/core/Object.h"
#include "runtime/host/Host.h"
#include "runtime/net/Transport.h"
#include "runtime/sound/SilentAudioDevice.h"
#include "runtime/store/MemorySecretStore.h"
#include "runtime/store/MemoryStorage.h"

namespace rt::test {

/// Answers each request with what a handler returns, at the next poll.
class AnsweringTransport : public Transport {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;
    Handler handler = [](const HttpRequest&) { return HttpResponse{404, {}, {}, {}}; };
    /// Bytes reported in each progress step before the answer.
    std::size_t progressStep = 0;

    Id send(HttpRequest request, OnDone done, OnProgress progress) override {
        Id id = nextId_++;
        pending_.push_back({id, std::move(request), std::move(done), std::move(progress)});
        return id;
    }
    void cancel(Id id) override {
        std::erase_if(pending_, [id](const Exchange& e) { return e.id == id; });
    }
    void poll() override {
        std::vector<Exchange> due;
        due.swap(pending_);
        for (auto& e : due) {
            HttpResponse response = handler(e.request);
            if (progressStep > 0)
                for (std::size_t at = progressStep; at < response.body.size(); at += progressStep)
                    e.progress(HttpProgress{at, response.body.size()});
            e.done(response);
        }
    }
    bool busy() const override { return !pending_.empty(); }
    std::vector<std::string> urls() const {
        std::vector<std::string> out;
        for (const auto& e : pending_)
            out.push_back(e.request.url);
        return out;
    }

private:
    struct Exchange {
        Id id;
        HttpRequest request;
        OnDone done;
        OnProgress progress;
    };
    std::vector<Exchange> pending_;
    Id nextId_ = 1;
};

class ManualHost : public Host {
public:
    static constexpr double frameMillis = 1000.0 / 24;

    ManualHost() : secrets_(scheduler()), audio_([this] { return now_; }) { makeCurrent(); }
    ~ManualHost() override {
        scheduler().clear();
        Object::collect();
        resign();
    }

    double millis() const override { return now_; }
    double epochMillis() const override { return 1.7e12 + now_; }
    Transport& transport() override { return transport_; }
    Storage& storage() override { return storage_; }
    SecretStore& secrets() override { return secrets_; }
    AudioDevice& audio() override { return audio_; }
    Stage& stage() override { throw std::logic_error("this test host has no stage"); }

    AnsweringTransport& answering() { return transport_; }
    SilentAudioDevice& silentAudio() { return audio_; }

    /// One turn between frames at the present time.
    void turn() {
        transport_.poll();
        scheduler().runDue(now_);
        Object::collect();
    }
    /// Moves the clock on frame by frame, with a turn after each frame.
    void advance(double ms) {
        double end = now_ + ms;
        while (now_ < end) {
            now_ = std::min(end, now_ + frameMillis);
            turn();
        }
    }

private:
    double now_ = 0;
    AnsweringTransport transport_;
    MemoryStorage storage_;
    MemorySecretStore secrets_;
    SilentAudioDevice audio_;
};

} // namespace rt::test
