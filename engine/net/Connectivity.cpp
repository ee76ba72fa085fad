/*
 * Runs probe() on a background thread and keeps its latest answer under mutex_. The asking_ flag
 * drives the loop: ask_again() sets it and wakes the thread, which clears it once an answer is
 * stored. One condition variable carries both directions, so every wait checks its own predicate.
 */
#include "engine/net/Connectivity.h"

#include <csignal>
#include <pthread.h>

namespace engine::net {

Connectivity::Connectivity(ProbeOptions options) : options_(std::move(options)) {
    // Stop signals belong to the main thread, which ends the run on them: the thread starts
    // with them blocked (a new thread inherits the mask).
    sigset_t stop_signals, before;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, &before);
    thread_ = std::thread([this] { ask_in_turn(); });
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

Connectivity::~Connectivity() {
    {
        // Setting stop_ under the lock keeps the thread from missing the wake-up between testing
        // its predicate and going to sleep.
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void Connectivity::ask_in_turn() {
    for (;;) {
        const bool online = probe(options_, stop_);
        std::unique_lock lock(mutex_);
        // An attempt cut short by stop_ returns false, which must not be stored as Offline.
        if (stop_) return;
        latest_ = online ? Answer::Online : Answer::Offline;
        asking_ = false;
        changed_.notify_all();
        changed_.wait(lock, [this] { return stop_ || asking_; });
        if (stop_) return;
    }
}

Connectivity::Answer Connectivity::latest() const {
    const std::lock_guard lock(mutex_);
    return latest_;
}

void Connectivity::ask_again() {
    {
        const std::lock_guard lock(mutex_);
        if (asking_) return;
        asking_ = true;
    }
    changed_.notify_all();
}

bool Connectivity::wait_until_answered(std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [this] { return !asking_; });
}

} // namespace engine::net
