/*
 * Stamps each answer with the number of the pump it is due at, and runs the due ones in order at
 * each pump.
 */
#include "sdk/ServiceQueue.h"

#include <algorithm>
#include <cassert>

namespace sdk {

void ServiceQueue::Post(int frames, Answer answer) {
  assert(frames >= 0 && "ServiceQueue::Post: a delay is a number of frames, 0 or more");
  // At pump count 5, delays 0 and 1 give 6, and delay 3 gives 8.
  uint64_t wait = frames > 1 ? static_cast<uint64_t>(frames) : 1;
  _entries.push_back({_pumps + wait, _nextOrder++, std::move(answer)});
}

void ServiceQueue::Pump() {
  ++_pumps;
  std::vector<Entry> due;
  // Due answers leave _entries before any runs, so one that calls Post or Clear cannot disturb the
  // loop.
  auto firstLater = std::stable_partition(_entries.begin(), _entries.end(),
                                          [&](const Entry& e) { return e.due <= _pumps; });
  due.assign(std::make_move_iterator(_entries.begin()), std::make_move_iterator(firstLater));
  _entries.erase(_entries.begin(), firstLater);
  std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  // An answer may post further answers: they land in _entries, due at a later pump.
  for (auto& e : due)
    if (e.answer) e.answer();
}

}  // namespace sdk
