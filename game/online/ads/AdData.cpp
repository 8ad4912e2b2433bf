/*
 * Carries the status, result events and help messages that the kinds of ad share. A subclass calls
 * the Dispatch methods as its ad progresses, and each does its side effects, such as logging or
 * switching the sound, before it raises its event. DispatchStarted turns the sound off and only
 * DispatchClosed turns it on again, so an ad that calls the first must also call the second.
 */
#include "game/online/ads/AdData.h"

#include <memory>

#include "engine/platform/Localization.h"
#include "game/sound/SoundManager.h"
#include "game/online/AnalyticsManager.h"
#include "game/online/ads/Ads.h"
#include "game/ui/overlays/OverlayManager.h"

namespace {

// Falls back in steps: the translation, then the term itself, then "null", so a missing language
// or entry still gives visible text.
std::string Translate(const std::string& term) {
  const eng::Localization* localization = eng::Localization::TryCurrent();
  std::string text = localization ? localization->GetTranslation(term) : std::string();
  if (text.empty()) text = term;
  return text.empty() ? std::string("null") : text;
}

}  // namespace

void AdData::ManagerLog(const std::string& text) {
  if (Ads* ads = Ads::script()) ads->Log(text);
}

void AdData::SetStatus(Status status) {
  if (status == _status) return;
  // Stored before the event, so a handler that reads GetStatus sees the new value, and one that
  // sets the same status again returns early instead of recursing.
  _status = status;
  StatusChange();
}

void AdData::Cache() {
  ManagerLog("AdData.Cache();");
}

void AdData::Show(const std::string& id) {
  if (AnalyticsManager* analytics = AnalyticsManager::script()) analytics->TrackEvent("ad:" + id);
  ManagerLog("AdData.Show();");
  Showed();
}

void AdData::DispatchStarted() {
  ManagerLog("AdData.DispatchStarted();");
  if (SoundManager* sound = SoundManager::script()) sound->TurnOff();
  Started();
}

void AdData::DispatchCompleted() {
  ManagerLog(std::string("AdData.DispatchCompleted(); ") + GetType().name);
  Completed();
}

void AdData::DispatchSkipped() {
  ManagerLog("AdData.DispatchSkipped();");
  Skipped();
}

void AdData::DispatchFailed(const std::string& errorMsg, bool showMessage) {
  ManagerLog("AdData.DispatchFailed();errorMsg : " + errorMsg);
  if (showMessage) SetHelpMessage2("Help/FailHeader", "Help/FailBody");
  Failed();
}

void AdData::DispatchClosed() {
  if (SoundManager* sound = SoundManager::script()) sound->TurnOn();
  Closed();
}

void AdData::SetHelpMessage2(const std::string& header, const std::string& body,
                             std::function<void()> action) {
  OpenMessage(true, header, body, std::move(action));
}

void AdData::SetHelpMessage(const std::string& header, const std::string& body) {
  OpenMessage(false, header, body, {});
}

void AdData::OpenMessage(bool second, const std::string& header, const std::string& body,
                         std::function<void()> action) {
  // Recorded before the early returns below, so LastHelpMessage answers even when no overlay can
  // be opened.
  _lastHelp = {header, body};
  const std::string headerText = header.empty() ? std::string("null") : Translate(header);
  const std::string bodyText = body.empty() ? std::string("null") : Translate(body);
  ManagerLog("help message: " + headerText + " / " + bodyText);
  OverlayManager* overlays = OverlayManager::script();
  Overlay* messageTemplate =
      overlays ? (second ? overlays->overlayMessage2 : overlays->overlayMessage).Get() : nullptr;
  if (!messageTemplate) return;
  Overlay* message = overlays->GetCached(messageTemplate);
  if (!message) return;
  // The handler needs its own token to remove itself, but Add returns that token only after the
  // lambda has been built. The shared pointer lets the lambda read the value written afterwards.
  // Without the removal, the action would run again at a later closing of the same overlay.
  if (action) {
    // Runs once, when this opening of the message closes.
    auto token = std::make_shared<uint64_t>(0);
    *token = message->Closed.Add(message, [action, token, ref = eng::Ref<Overlay>(message)](Overlay*) {
      if (ref) ref->Closed.Remove(*token);
      action();
    });
  }
  // Added last, so the closing handler is already in place when the message opens.
  overlays->AddOverlay(message);
}
