#pragma once
// Multicast events. Raising walks a snapshot, so a handler may add or remove handlers (itself
// included) while it runs; a handler added during a raise is not called by that raise. A handler
// bound to an owner Object is dropped, not called, once the owner is destroyed.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns a token for Remove(token).
  uint64_t Add(Handler h) { return AddEntry(std::move(h), nullptr, {}); }
  // Bound to owner's life; removable by (owner, method) like a method subscription.
  template <class C>
  uint64_t Add(C* owner, void (C::*method)(Args...)) {
    return AddEntry([owner, method](Args... a) { (owner->*method)(a...); }, owner, Key(method));
  }
  // An owner-bound free handler: dropped when the owner dies; Remove(owner) removes it.
  uint64_t Add(const Object* owner, Handler h) { return AddEntry(std::move(h), owner, {}); }

  void Remove(uint64_t token) {
    Erase([&](const Entry& e) { return e.token == token; });
  }
  template <class C>
  void Remove(C* owner, void (C::*method)(Args...)) {
    auto k = Key(method);
    Erase([&](const Entry& e) { return e.owner == owner && e.method == k; });
  }
  // Every handler bound to owner.
  void Remove(const Object* owner) {
    Erase([&](const Entry& e) { return e.owner == owner; });
  }
  void Clear() { _entries.clear(); }

  void Invoke(Args... args) {
    if (_entries.empty()) return;
    auto snapshot = _entries;
    for (auto& e : snapshot) {
      if (!e.live->active) continue;  // removed during this raise
      if (e.owner && !OwnerAlive(e)) continue;
      e.fn(args...);
    }
    // Drop handlers whose owner died.
    Erase([](const Entry& e) { return e.owner && !OwnerAlive(e); });
  }
  void operator()(Args... args) { Invoke(args...); }

  bool hasSubscribers() const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [](const Entry& e) { return !e.owner || OwnerAlive(e); });
  }
  size_t count() const { return _entries.size(); }

 private:
  using MethodKey = std::vector<unsigned char>;
  struct Flag {
    bool active = true;
  };
  struct Entry {
    Handler fn;
    const Object* owner = nullptr;
    std::weak_ptr<ObjectLife> ownerLife;
    MethodKey method;
    uint64_t token = 0;
    std::shared_ptr<Flag> live;
  };
  static bool OwnerAlive(const Entry& e) {
    auto life = e.ownerLife.lock();
    return life && life->alive;
  }
  template <class M>
  static MethodKey Key(M m) {
    MethodKey k(sizeof(M));
    std::memcpy(k.data(), &m, sizeof(M));
    return k;
  }
  uint64_t AddEntry(Handler h, const Object* owner, MethodKey key) {
    Entry e{std::move(h),
            owner,
            owner ? std::weak_ptr<ObjectLife>(owner->life()) : std::weak_ptr<ObjectLife>{},
            std::move(key),
            ++_nextToken,
            std::make_shared<Flag>()};
    _entries.push_back(std::move(e));
    return _nextToken;
  }
  template <class P>
  void Erase(P pred) {
    auto it = std::remove_if(_entries.begin(), _entries.end(), [&](const Entry& e) {
      if (pred(e)) {
        e.live->active = false;
        return true;
      }
      return false;
    });
    _entries.erase(it, _entries.end());
  }
  std::vector<Entry> _entries;
  uint64_t _nextToken = 0;
};

}  // namespace eng
