/*
 * Drives a join-screen seat from the touch scheme it takes out of the spawner at start. The
 * scheme's Down and Up events flip isDown, are passed on with the seat as argument, and replace
 * the running tweens with new ones. SetCorner changes the seat's region and layout, but the scheme
 * keeps the region saved in OnCreate until Use hands it the current one. Use and DontUse end the
 * finger handling; Detach drops the subscriptions that remain.
 */
#include "game/modes/versus/CharacterSelectorItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/fighters/controls/SpawnControls.h"
#include "game/progression/skins/BrumloSkin.h"

void CharacterSelectorItem::Fields(eng::FieldVisitor& v) {
  v("controlSpawner", controlSpawner);
  v("progressImage", progressImage);
  v("fillImage", fillImage);
  v("outline", outline);
  v("tapFrame", tapFrame);
  v("punchContainer", punchContainer);
  v("animateTo", animateTo);
  v("skin", skin);
  v("corner", corner);
}

namespace {

// Both closures hold a Ref and test it, so a tween that outlives its image reads 0 and writes
// nothing. SetTarget ties the tween to the image, which lets StopTweens find it through
// KillTarget.
eng::Tween FillTo(eng::Image& image, float end, float duration) {
  eng::Ref<eng::Image> ref(&image);
  eng::Tween t = eng::Tweens::To([ref] { return ref ? ref->fillAmount() : 0.0f; },
                                 [ref](float f) {
                                   if (ref) ref->SetFillAmount(f);
                                 },
                                 end, duration);
  t.SetTarget(&image);
  return t;
}

// The screen canvas's width in units (16:9 without a screen).
float CanvasWidth() {
  return eng::CanvasLayout::ScreenCanvasSize(static_cast<float>(eng::Input::screenWidth()),
                                             static_cast<float>(eng::Input::screenHeight())).x;
}

}  // namespace

// Has to run before the first SetCorner, which overwrites corner; OnStart gives this copy to the
// scheme.
void CharacterSelectorItem::OnCreate() { _authoredCorner = corner; }

void CharacterSelectorItem::OnStart() {
  // Without a free scheme the seat still gets its colours, but no finger event reaches it and it
  // cannot join.
  CornerTouch* taken = controlSpawner ? controlSpawner->GetAvailableControls() : nullptr;
  if (!taken) {
    eng::Debug::LogError("CharacterSelectorItem " + gameObject().name +
                         ": the control spawner has no corner scheme left for this seat; spawn one per seat");
  } else {
    controls.Reset(taken);
    taken->type = _authoredCorner;
    taken->Down.Add(this, &CharacterSelectorItem::OnControlsDown);
    taken->Up.Add(this, &CharacterSelectorItem::OnControlsUp);
    taken->Destroy.Add(this, &CharacterSelectorItem::OnControlsDestroyed);
  }
  const eng::Color skinColor = skin ? skin->color : eng::Color::White();
  if (progressImage) progressImage->SetColor(skinColor);
  tapFrameColorStart = skin ? skin->GetColorMixedWithAlpha(1) : eng::Color::White();
  tapFrameColorEnd = skin ? skin->GetColorMixedWithAlpha(0.8f) : eng::Color::White();
  if (tapFrame) tapFrame->SetColor(tapFrameColorStart);
}

void CharacterSelectorItem::OnDestroy() { Detach(); }

// Runs when the seat or its scheme is destroyed. After Use or DontUse the Down and Up handlers are
// already gone, so Remove has to accept one that is not registered.
void CharacterSelectorItem::Detach() {
  if (CornerTouch* c = controls.Get()) {
    c->Down.Remove(this, &CharacterSelectorItem::OnControlsDown);
    c->Up.Remove(this, &CharacterSelectorItem::OnControlsUp);
    c->Destroy.Remove(this, &CharacterSelectorItem::OnControlsDestroyed);
  }
}

void CharacterSelectorItem::OnControlsDestroyed() { Detach(); }

void CharacterSelectorItem::StopTweens() {
  if (progressImage) eng::Tweens::KillTarget(*progressImage);
  if (punchContainer) eng::Tweens::KillTarget(*punchContainer);
  if (fillImage) eng::Tweens::KillTarget(*fillImage);
  if (tapFrame) eng::Tweens::KillTarget(*tapFrame);
}

void CharacterSelectorItem::OnControlsDown() {
  // A second press without a lift in between is dropped, so listeners get Down and Up in
  // alternation.
  if (isDown) return;
  isDown = true;
  Down(this);
  StopTweens();
  if (outline) outline->gameObject().SetActive(false);
  if (punchContainer) {
    // A killed punch can stop mid-swing; going back to 1 keeps that leftover scale from becoming
    // the base of the next punch.
    punchContainer->transform().SetLocalScale({1, 1});
    eng::Tweens::PunchScale(*punchContainer, {0.2f, 0.2f}, 0.3f, 10, 1);
  }
  if (progressImage) {
    progressImage->SetFillAmount(0);
    FillTo(*progressImage, 1, 0.75f).SetEase(eng::Ease::OutExpo);
  }
  if (fillImage && skin)
    eng::Tweens::Colour(*fillImage, skin->GetContrastColor(), 0.4f).SetEase(eng::Ease::OutExpo);
  if (tapFrame) eng::Tweens::Colour(*tapFrame, tapFrameColorEnd, 0.4f).SetEase(eng::Ease::OutExpo);
}

void CharacterSelectorItem::OnControlsUp() {
  if (!isDown) return;
  isDown = false;
  Up(this);
  StopTweens();
  if (outline) outline->gameObject().SetActive(true);
  if (progressImage) FillTo(*progressImage, 0, 0.5f).SetEase(eng::Ease::OutExpo);
  if (fillImage) eng::Tweens::Colour(*fillImage, eng::Color::White(), 0.2f).SetEase(eng::Ease::OutExpo);
  if (tapFrame) eng::Tweens::Colour(*tapFrame, tapFrameColorStart, 0.2f).SetEase(eng::Ease::OutExpo);
}

// Cutting Down and Up first freezes the choice: a finger lifted after the countdown no longer
// counts as leaving. The Destroy handler stays.
void CharacterSelectorItem::Use() {
  if (CornerTouch* c = controls.Get()) {
    c->Down.Remove(this, &CharacterSelectorItem::OnControlsDown);
    c->Up.Remove(this, &CharacterSelectorItem::OnControlsUp);
  }
  if (punchContainer && animateTo) {
    eng::Tweens::LocalMove(*punchContainer, animateTo->transform().localPosition().xy(), 1)
        .SetEase(eng::Ease::InOutQuart);
  }
  // The delay of 1 matches the length of the move and of the shrink to half size, so the frame
  // starts to change colour as the figure settles.
  if (tapFrame)
    eng::Tweens::Colour(*tapFrame, tapFrameColorStart, 1).SetDelay(1).SetEase(eng::Ease::InOutQuart);
  if (punchContainer) eng::Tweens::Scale(*punchContainer, 0.5f, 1);
  // From here the scheme carries the seat's current region; ScoreboardVersus picks a board by this
  // type.
  if (CornerTouch* c = controls.Get()) c->type = corner;
}

void CharacterSelectorItem::DontUse() {
  if (CornerTouch* c = controls.Get()) {
    c->Down.Remove(this, &CharacterSelectorItem::OnControlsDown);
    c->Up.Remove(this, &CharacterSelectorItem::OnControlsUp);
  }
  if (punchContainer) {
    eng::Tweens::KillTarget(*punchContainer);
    eng::Tweens::Scale(*punchContainer, 0, 0.4f).SetEase(eng::Ease::InBack);
  }
}

// On a canvas 1920 wide, half is 960 and q is 480. UpperRight is then 960 x 540 at (480, 270) with
// its marker at (420, 210); measured from the seat's centre that is 60 units in from the right and
// top edges. Left is 960 x 1080 at (-480, 0) with the marker at (-420, -480), 60 in from the left
// and bottom edges.
CharacterSelectorItem::Layout CharacterSelectorItem::LayoutFor(CornerTouch::Type region, float width) {
  const float half = width / 2, q = width / 4;
  using T = CornerTouch::Type;
  switch (region) {
    case T::Left: return {{half, 1080}, {-q, 0}, {60 - q, -480}};
    case T::Right: return {{half, 1080}, {q, 0}, {q - 60, -480}};
    case T::UpperLeft: return {{half, 540}, {-q, 270}, {60 - q, 210}};
    case T::UpperRight: return {{half, 540}, {q, 270}, {q - 60, 210}};
    case T::LowerLeft: return {{half, 540}, {-q, -270}, {60 - q, -210}};
    case T::LowerRight: return {{half, 540}, {q, -270}, {q - 60, -210}};
    default: return {{half, 540}, {0, 0}, {0, 0}};
  }
}

// Stores the region at once, even when the rectangle glides there over 1 second. The marker jumps
// straight to its place, so a Use called right afterwards already aims at the new one.
void CharacterSelectorItem::SetCorner(CornerTouch::Type newCorner, bool smooth) {
  corner = newCorner;
  const Layout layout = LayoutFor(newCorner, CanvasWidth());
  auto* rect = GetComponent<eng::RectTransform>();
  if (rect) {
    if (smooth) {
      eng::Ref<eng::RectTransform> ref(rect);
      eng::Tweens::To([ref] { return ref ? ref->sizeDelta() : eng::Vec2{}; },
                      [ref](eng::Vec2 s) {
                        if (ref) ref->SetSizeDelta(s);
                      },
                      layout.size, 1)
          .SetEase(eng::Ease::InOutQuart)
          .SetTarget(rect);
      eng::Tweens::To([ref] { return ref ? ref->anchoredPosition() : eng::Vec2{}; },
                      [ref](eng::Vec2 p) {
                        if (ref) ref->SetAnchoredPosition(p);
                      },
                      layout.position, 1)
          .SetEase(eng::Ease::InOutQuart)
          .SetTarget(rect);
    } else {
      rect->SetSizeDelta(layout.size);
      rect->SetAnchoredPosition(layout.position);
    }
  }
  if (animateTo) animateTo->SetAnchoredPosition(layout.marker);
}
