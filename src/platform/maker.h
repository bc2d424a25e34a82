#pragma once
// Pictures made on a thread of their own. The renderer hands over those a screen to come will show and picks
// them up, a few a frame, once they are done; a frame that needs one before then waits for it, or makes it
// itself if it has not been started.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/raster.h"

namespace qm::platform {

// A picture's pixels as they go into a texture, and what was found in them.
struct Made {
    Raster raster;
    std::vector<PixelRect> parts, opaque;  // the painted and the opaque blocks, for large pictures
    Raster silhouette;                     // for a picture to be tinted: its coverage in white
    bool examined = false;                 // whether those were looked for
    double ms = 0;                         // how long the making took
};

class PictureMaker {
  public:
    using Work = std::function<Made()>;
    PictureMaker() = default;
    ~PictureMaker();
    PictureMaker(const PictureMaker&) = delete;
    PictureMaker& operator=(const PictureMaker&) = delete;

    // Queues `work` under `key`, unless that key is already queued, being made or done.
    void add(const std::string& key, Work work);
    bool has(const std::string& key) const;
    bool empty() const;
    // The oldest finished picture, if any.
    std::optional<std::pair<std::string, Made>> takeDone();
    // The picture under `key`: waited for while it is being made, made on this thread while it is only queued.
    std::optional<Made> take(const std::string& key);
    // Forgets every job; waits for those being made.
    void cancel();

  private:
    // Finished pictures are not made further ahead than this many bytes.
    static constexpr std::size_t kHeldBytes = 64u << 20;
    // Threads making pictures: pictures of different files are made side by side.
    static constexpr int kWorkers = 2;
    struct Job {
        std::string key;
        Work work;
    };
    mutable std::mutex mutex_;
    std::condition_variable wake_;    // for the worker: a job, room, or stop
    std::condition_variable doneCv_;  // for the game thread: the job it waits for is done
    std::deque<Job> queue_;
    std::vector<std::string> making_;  // the keys being made
    std::deque<std::pair<std::string, Made>> done_;
    std::size_t doneBytes_ = 0;
    std::uint64_t generation_ = 0;  // raised by cancel, so a job made meanwhile is thrown away
    bool stop_ = false;
    std::vector<std::thread> workers_;
    bool making(const std::string& key) const;
    bool known(const std::string& key) const;  // queued, being made or done
    void run();
};

}  // namespace qm::platform
