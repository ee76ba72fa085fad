#pragma once
// The connectivity probe asked in the background: a thread of its own asks from start-up on, and
// whoever needs to know reads the latest answer without waiting for the network. Until the first
// answer arrives the reading is "pending", which callers treat as offline.
#include "engine/net/Probe.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine::net {

class Connectivity {
public:
    enum class Answer { Pending, Online, Offline };

    // Starts asking at once.
    explicit Connectivity(ProbeOptions options);
    // Ends an attempt under way within a few milliseconds; never waits out the time-outs.
    ~Connectivity();
    Connectivity(const Connectivity&) = delete;
    Connectivity& operator=(const Connectivity&) = delete;

    Answer latest() const;
    bool online() const { return latest() == Answer::Online; }
    // Asks again in the background, so a later reading is fresh; no effect while asking.
    void ask_again();
    // Waits until no question is out, at most `limit`; true when none is. For tests.
    bool wait_until_answered(std::chrono::milliseconds limit) const;

private:
    void ask_in_turn();

    const ProbeOptions options_;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool asking_ = true; // a question is out (the first one from the start)
    Answer latest_ = Answer::Pending;
    std::thread thread_;
};

} // namespace engine::net
