#pragma once
// One seat of the versus join screen. When it starts it takes the first corner scheme of the
// spawner and follows its Down / Up: a finger held in the seat's region joins (the hold indicator
// fills, the fighter figure punches, the seat takes the skin's contrast colour), lifting it leaves.
// At the countdown's end the join screen calls Use (joined: the figure moves to its marker and the
// scheme keeps the seat's final region for the fighter) or DontUse (the figure shrinks away).
//
// SetCorner lays the seat out on the 1080-unit-high canvas: half screens for Left / Right, quarters
// for the four corners, anchored at the canvas centre.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/fighters/controls/CornerTouch.h"

namespace eng {
class GameObject;
class Graphic;
class Image;
class RectTransform;
}  // namespace eng

class BrumloSkin;
class SpawnControls;

class CharacterSelectorItem : public eng::Component {
  ENG_TYPE(CharacterSelectorItem, eng::Component)

  eng::Event<CharacterSelectorItem*> Down;
  eng::Event<CharacterSelectorItem*> Up;

  eng::Ref<SpawnControls> controlSpawner;
  eng::Ref<eng::Image> progressImage;
  eng::Ref<eng::Graphic> fillImage;
  eng::Ref<eng::Graphic> outline;
  eng::Ref<eng::Graphic> tapFrame;
  eng::Ref<eng::GameObject> punchContainer;
  eng::Ref<eng::RectTransform> animateTo;
  BrumloSkin* skin = nullptr;
  CornerTouch::Type corner = CornerTouch::Type::UpperLeft;

  // Taken from the spawner when the seat starts.
  eng::Ref<CornerTouch> controls;
  eng::Color tapFrameColorStart = eng::Color::White();
  eng::Color tapFrameColorEnd = eng::Color::White();
  bool isDown = false;

  void Fields(eng::FieldVisitor& v);

  // Keeps the authored region: the join screen lays the first two seats out as halves before they
  // start, but a seat claims fingers in its own quarter until the countdown ends.
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void SetCorner(CornerTouch::Type newCorner, bool smooth);
  // The end of the countdown for a joined / a not joined seat.
  void Use();
  void DontUse();

  BrumloSkin* GetSkin() const { return skin; }
  CornerTouch::Type GetAuthoredCorner() const { return _authoredCorner; }
  CornerTouch* GetControls() const { return controls.Get(); }

  struct Layout {
    eng::Vec2 size;
    eng::Vec2 position;
    eng::Vec2 marker;
  };
  // The seat's size, anchored position and marker position for a region on a canvas `width` wide.
  static Layout LayoutFor(CornerTouch::Type region, float width);

 private:
  void OnControlsDown();
  void OnControlsUp();
  void OnControlsDestroyed();
  void Detach();
  void StopTweens();

  CornerTouch::Type _authoredCorner = CornerTouch::Type::UpperLeft;
};
