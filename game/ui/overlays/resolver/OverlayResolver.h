#pragma once
// Shows, one after another, the pop-up screens that are due at one moment of the game (the start of a
// menu session, the end of a run). The scene's resolver holds an ordered list of candidates, each a
// screen template with conditions. A walk tests the candidates in order, one per frame, and opens
// the first eligible one; when a blocking screen closes, the next walk starts again from the top.
// When a walk finds nothing, NothingToShow hands the screen over (the subclasses switch UI state).
//
// Resolve() while a walk runs is not lost: one more walk follows the running one (a walk that opens
// a blocking screen needs none, its close walks again). While a blocking screen is open, Resolve()
// does nothing: its close starts the next walk anyway.
//
// Counters in the local preference store (integers, default 0): "overlayresolver_tries" (+1 at
// every resolver start), "overlayresolver_sessions" (+1 at every menu session start) and
// "overlayresolver_views_" + the lower-case template name (+1 each time a resolver opens it).
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/framework/managers/StaticInstance.h"

class Overlay;
class OverlayResolverItem;

class OverlayResolver : public StaticInstance<OverlayResolver> {
  ENG_TYPE(OverlayResolver, StaticInstance<OverlayResolver>)

  static constexpr const char* SAVE_PREFIX = "overlayresolver_";
  static constexpr const char* TRIES_KEY = "overlayresolver_tries";
  static constexpr const char* SESSIONS_KEY = "overlayresolver_sessions";

  // Raised when a walk ended without showing anything.
  eng::Event<> Done;
  // The candidates, in priority order.
  std::vector<eng::Ref<OverlayResolverItem>> _resolvers;

  void Fields(eng::FieldVisitor& v);

  // "overlayresolver_tries" + 1.
  void OnStart() override;
  // Stops listening to the open screen.
  void OnDestroy() override;

  // Starts a walk unless a blocking screen is open; during a walk, asks for one more walk after it.
  void Resolve();
  // Raises Done. Subclasses then hand the screen over.
  virtual void NothingToShow();

  static int GetTimesShown(const OverlayResolverItem* item);
  static void SetTimesShown(const OverlayResolverItem* item, int value);
  static bool HasShowedBefore(const OverlayResolverItem* item) { return GetTimesShown(item) > 0; }
  // "overlayresolver_views_" + the name in lower case.
  static std::string GetOverlaySaveId(const std::string& overlayName);
  static int GetTryNumber();

  bool IsResolving() const { return _isResolving; }
  Overlay* ActiveOverlay() const { return _activeOverlay.Get(); }

 private:
  eng::Routine Walk();
  // Counts the view, opens a fresh instance; false when the template cannot be instantiated.
  bool ShowOverlay(OverlayResolverItem* item);
  void ActiveOverlayClosed(Overlay* overlay);

  eng::Ref<Overlay> _activeOverlay;
  bool _isResolving = false;
  bool _walkAgain = false;
};
