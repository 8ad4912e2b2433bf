/*
 * Shares one job among the calling thread and waiting workers. Run publishes the job under the
 * lock with a new generation, wakes the workers, does band 0 itself and waits until _pending
 * reaches 0, so the job need only live as long as the call.
 */
#include "engine/render/BandWorkers.h"

#include <algorithm>

namespace eng {

BandWorkers::BandWorkers(int bands) : _bands(std::max(bands, 1)) {
  for (int b = 1; b < _bands; ++b) _threads.emplace_back([this, b] { Work(b); });
}

BandWorkers::~BandWorkers() {
  {
    std::lock_guard lock(_mutex);
    _stop = true;
  }
  _start.notify_all();
  for (auto& t : _threads) t.join();
}

void BandWorkers::Run(const std::function<void(int)>& job) {
  if (_bands == 1) {
    job(0);
    return;
  }
  {
    std::lock_guard lock(_mutex);
    _job = &job;
    _pending = _bands - 1;
    ++_generation;
  }
  _start.notify_all();
  job(0);
  std::unique_lock lock(_mutex);
  _done.wait(lock, [this] { return _pending == 0; });
  _job = nullptr;
}

void BandWorkers::Work(int band) {
  unsigned long seen = 0;
  for (;;) {
    const std::function<void(int)>* job;
    {
      std::unique_lock lock(_mutex);
      // Comparing generations lets a worker that was not yet waiting when notify_all came find the
      // job anyway, and keeps it from running the same job twice.
      _start.wait(lock, [&] { return _stop || _generation != seen; });
      if (_stop) return;
      seen = _generation;
      job = _job;
    }
    (*job)(band);
    {
      std::lock_guard lock(_mutex);
      --_pending;
    }
    _done.notify_one();
  }
}

}  // namespace eng
