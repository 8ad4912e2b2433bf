#pragma once
// Base of every pop-up screen: a component on the root object of a screen template. It knows
// whether it is open, when it was opened (real time), how it closes and whether its object is kept
// for reuse (a cache instance of the OverlayManager) or destroyed afterwards.
//
// Events, each carrying the overlay, raised synchronously in subscription order:
//   Openened   by Open, once per opening (subscribers still read IsOpen() false);
//   Dismissed  by Dismiss, right before it closes (the player declined or dismissed the screen);
//   Closed     by Close, before the object is deactivated or destroyed;
//   Destroyed  when the component is destroyed (by Close or by a scene change).
// Screens override Open, Close, Dismiss and CollectAllTrackingIds and call the base version.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/online/ITrack.h"

namespace eng {
class Camera;
class Canvas;
}  // namespace eng

class Overlay : public eng::Component, public ITrack {
  ENG_TYPE(Overlay, eng::Component)

  eng::Event<Overlay*> Openened;
  eng::Event<Overlay*> Closed;
  eng::Event<Overlay*> Dismissed;
  eng::Event<Overlay*> Destroyed;

  // Dismiss is refused until this much real time has passed since Open.
  float minDismissTime = 0;
  // Close first switches off the pointer hit-test switch (CanvasRaycaster) on the overlay's object;
  // nothing in the overlay switches it on again.
  bool _turnOffBlockingMaskWhenClosing = false;
  // The camera given to the overlay's canvases; looked up by targetCameraName on creation (an empty
  // name finds no camera, and the canvases then use the main camera).
  eng::Ref<eng::Camera> targetCamera;
  std::string targetCameraName;
  // The root canvas whose drawing order SetSorting moves; none leaves sorting untouched.
  eng::Ref<eng::Canvas> canvasForSorting;
  bool sortAutomatic = true;
  // Set by the manager for its cache instances: Close deactivates instead of destroying.
  bool isCached = false;
  // A screen belongs to the scene it was opened in: the manager closes it when that scene goes.
  // Set for the rare screen that is meant to stay open over the next scene.
  bool keepOnSceneChange = false;
  // Scratch list filled by CollectAllTrackingIds.
  std::vector<std::string> trackingIds;

  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<Overlay>& m);

  // Finds the target camera and hands it, with the sorting layer "UI", to every active canvas below.
  void OnCreate() override;
  void OnDestroy() override;

  // Opens once: an open overlay ignores it (no event, no tracking). Records the real start time,
  // raises Openened, names itself the event hub's current overlay and tracks
  // "overlay:open:" + its object's name without "Overlay" and "Clone".
  virtual void Open();
  // Adds the tracking ids of this screen to trackingIds (the base: the open event's name).
  virtual void CollectAllTrackingIds();
  // The player's request to close: refused (silently, staying open) before minDismissTime of real
  // time has passed since Open; otherwise raises Dismissed, then runs the virtual Close.
  virtual void Dismiss();
  // The end of a screen that closes itself once its work is done (a reward screen after its claim):
  // raises Dismissed and closes like Dismiss, without waiting for minDismissTime, which guards only
  // against the player's early taps. Nothing when the screen is not open.
  void DismissWhenDone();
  // Closes at once (no time check): marks closed, turns the blocking mask off when so configured,
  // raises Closed, then deactivates the object (cache instance) or destroys it.
  virtual void Close();

  bool IsOpen() const { return _isOpen; }
  // Real seconds since the last Open.
  float GetPassedTime() const;
  // Moves the canvases under canvasForSorting (inactive ones included) and the particle renderers
  // under the overlay into the band starting at startOrder, keeping their offsets to the root
  // canvas. Does nothing when sortAutomatic is off or there is no canvasForSorting.
  void SetSorting(int startOrder);
  void TurnOffBlockingMask();
  // Disables every active UIButton under the overlay's object.
  void DisableAllButtonInteraction();
  // Clears trackingIds, runs CollectAllTrackingIds and returns the list.
  std::vector<std::string> GetTrackingId() override;

  // The object's name with every "Overlay" and every "Clone" removed (case-sensitive).
  static std::string TrackingName(const std::string& objectName);

 protected:
  float _startTime = 0;
  bool _isOpen = false;
};
