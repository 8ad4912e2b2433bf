#pragma once
// A fixed set of threads that run one job split into bands, for the software device's triangle
// filler: band b of n owns the rows y with y % n == b, so no two threads touch one pixel and every
// pixel sees its triangles in submission order, whatever the thread count.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class BandWorkers {
 public:
  // bands: the number of bands, including the one the calling thread runs; at least 1.
  explicit BandWorkers(int bands);
  ~BandWorkers();
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;

  int bands() const { return _bands; }
  // Calls job(band) once for each band, band 0 on the calling thread, and returns when all are done.
  // Not reentrant: call from one thread at a time.
  void Run(const std::function<void(int band)>& job);

 private:
  void Work(int band);

  int _bands;
  std::vector<std::thread> _threads;
  std::mutex _mutex;
  std::condition_variable _start, _done;
  const std::function<void(int)>* _job = nullptr;
  unsigned long _generation = 0;
  int _pending = 0;
  bool _stop = false;
};

}  // namespace eng
