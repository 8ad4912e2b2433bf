#pragma once
// The answers of the local outside services. An answer is posted with a delay in frames and runs on
// the main thread at the pump of the frame it falls due: answers due at the same pump run in the
// order they were posted, so a later call with a shorter delay answers before an earlier one.
// Never runs an answer inside Post; an answer posted while pumping waits for a later pump.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace sdk {

class ServiceQueue {
 public:
  using Answer = std::function<void()>;

  // Runs `answer` at the `frames`-th pump from now; 0 and 1 both mean the next pump.
  void Post(int frames, Answer answer);
  // Called once per frame (LocalServices does it at the start of the frame).
  void Pump();
  size_t Pending() const { return _entries.size(); }
  // Drops every answer not yet run.
  void Clear() { _entries.clear(); }

 private:
  struct Entry {
    uint64_t due;
    uint64_t order;
    Answer answer;
  };
  std::vector<Entry> _entries;
  uint64_t _pumps = 0;
  uint64_t _nextOrder = 0;
};

}  // namespace sdk
