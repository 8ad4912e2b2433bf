#pragma once
// One kind of ad (rewarded video or interstitial) of the running ad system: game code subscribes to
// its result events, then calls Show with a placement id, and removes its handlers in its result
// handlers (the ad never clears subscribers itself). Results are raised on the main thread; a
// request raises Showed synchronously, before any result.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/online/ITrack.h"

class AdData : public eng::Component, public ITrack {
  ENG_TYPE_NS(AdData, eng::Component, "Tarnwick.Ads")

  enum class Status { NOT_READY = 0, CACHING = 1, READY = 2, PLAYING = 3, NO_FILL = 4 };

  eng::Event<> StatusChange;
  eng::Event<> Showed;
  eng::Event<> Started;
  eng::Event<> Completed;
  eng::Event<> Closed;
  eng::Event<> Skipped;
  eng::Event<> Failed;

  Status GetStatus() const { return _status; }
  bool IsStatus(Status status) const { return _status == status; }
  bool IsReady() const { return _status == Status::READY; }
  bool IsCaching() const { return _status == Status::CACHING; }
  bool IsPlaying() const { return _status == Status::PLAYING; }
  // Stores a different status and raises StatusChange; the current status changes nothing.
  void SetStatus(Status status);

  bool IsActive() const { return _active; }
  void SetActive(bool active) { _active = active; }

  std::vector<std::string> GetTrackingId() override { return {"ad:[PLACEMENT_ID]"}; }
  // Asks the network for an ad; the base only logs.
  virtual void Cache();
  // The base sends the design event "ad:" + id, logs and raises Showed; overrides play the ad.
  virtual void Show(const std::string& id);

  // Sound off, then Started.
  void DispatchStarted();
  void DispatchCompleted();
  void DispatchSkipped();
  // With showMessage, the help message "Help/FailHeader" / "Help/FailBody" first.
  void DispatchFailed(const std::string& errorMsg, bool showMessage);
  // Sound on, then Closed.
  void DispatchClosed();

  // Opens the overlay manager's second message screen with the translated header and body terms
  // ("null" for an empty one); `action` runs when the message closes. Without a message screen the
  // terms are only logged.
  void SetHelpMessage2(const std::string& header, const std::string& body, std::function<void()> action = {});
  // The same with the first message screen.
  void SetHelpMessage(const std::string& header, const std::string& body);
  // The terms of the last help message asked for (header, body), for screens and tests.
  const std::pair<std::string, std::string>& LastHelpMessage() const { return _lastHelp; }

 protected:
  // A line in the Ads manager's log.
  static void ManagerLog(const std::string& text);

  Status _status = Status::NOT_READY;
  bool _active = true;

 private:
  void OpenMessage(bool second, const std::string& header, const std::string& body,
                   std::function<void()> action);
  std::pair<std::string, std::string> _lastHelp;
};

ENG_ENUM(AdData::Status, {"NOT_READY", 0}, {"CACHING", 1}, {"READY", 2}, {"PLAYING", 3}, {"NO_FILL", 4})
