/*
 * Runs keyed jobs on worker threads and holds their results until the caller collects them. A key
 * moves from queue_ to making_ to done_, all guarded by mutex_, while the work itself runs
 * unlocked. wake_ tells workers of new jobs or freed room, and doneCv_ tells waiting callers that
 * a job has ended.
 */
#include "platform/maker.h"

#include <algorithm>

namespace qm::platform {

namespace {

// Used both when a result is stored and when it leaves, so that doneBytes_ balances.
std::size_t bytesOf(const Made& m) {
    return (m.raster.pixels.size() + m.silhouette.pixels.size()) * 4;
}

}  // namespace

PictureMaker::~PictureMaker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    // Joined without the lock, since each worker needs it to see stop_ and return.
    for (std::thread& t : workers_)
        t.join();
}

bool PictureMaker::making(const std::string& key) const {
    return std::find(making_.begin(), making_.end(), key) != making_.end();
}

// The caller must hold mutex_, as for making.
bool PictureMaker::known(const std::string& key) const {
    return making(key) || std::any_of(queue_.begin(), queue_.end(), [&](const Job& j) { return j.key == key; }) ||
           std::any_of(done_.begin(), done_.end(), [&](const auto& d) { return d.first == key; });
}

void PictureMaker::add(const std::string& key, Work work) {
    {
        std::lock_guard lock(mutex_);
        if (known(key))
            return;
        queue_.push_back({key, std::move(work)});
        // Threads start with the first job, not before.
        while (workers_.size() < kWorkers)
            workers_.emplace_back([this] { run(); });
    }
    wake_.notify_one();
}

bool PictureMaker::has(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return known(key);
}

bool PictureMaker::empty() const {
    std::lock_guard lock(mutex_);
    return making_.empty() && queue_.empty() && done_.empty();
}

std::optional<std::pair<std::string, Made>> PictureMaker::takeDone() {
    std::optional<std::pair<std::string, Made>> out;
    {
        std::lock_guard lock(mutex_);
        if (done_.empty())
            return out;
        out = std::move(done_.front());
        done_.pop_front();
        doneBytes_ -= bytesOf(out->second);
    }
    // The room freed may let a worker held back by kHeldBytes go on.
    wake_.notify_one();
    return out;
}

// A job still queued runs on the calling thread at once; one being made is waited for. Nothing
// comes back for an unknown or cancelled key.
std::optional<Made> PictureMaker::take(const std::string& key) {
    std::unique_lock lock(mutex_);
    auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.key == key; });
    if (queued != queue_.end()) {
        Work work = std::move(queued->work);
        queue_.erase(queued);
        lock.unlock();
        return work();
    }
    doneCv_.wait(lock, [&] { return !making(key); });
    auto done = std::find_if(done_.begin(), done_.end(), [&](const auto& d) { return d.first == key; });
    if (done == done_.end())
        return std::nullopt;
    Made m = std::move(done->second);
    done_.erase(done);
    doneBytes_ -= bytesOf(m);
    lock.unlock();
    wake_.notify_one();
    return m;
}

void PictureMaker::cancel() {
    std::unique_lock lock(mutex_);
    queue_.clear();
    done_.clear();
    doneBytes_ = 0;
    // Work under way cannot be stopped, so the new number makes run drop its result.
    ++generation_;
    doneCv_.wait(lock, [&] { return making_.empty(); });
}

void PictureMaker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // The limit is checked before a job starts, so results in the making can still carry the
        // total past it.
        wake_.wait(lock, [&] { return stop_ || (!queue_.empty() && doneBytes_ < kHeldBytes); });
        if (stop_)
            return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        making_.push_back(job.key);
        std::uint64_t generation = generation_;
        lock.unlock();
        Made made = job.work();
        job.work = nullptr;  // what it holds goes on this thread, outside the lock
        lock.lock();
        making_.erase(std::find(making_.begin(), making_.end(), job.key));
        if (generation == generation_ && !stop_) {
            doneBytes_ += bytesOf(made);
            done_.emplace_back(std::move(job.key), std::move(made));
        }
        doneCv_.notify_all();
    }
}

}  // namespace qm::platform
