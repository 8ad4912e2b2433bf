#pragma once
// The XP bar: the XP inside the current level as a growing bar and a "current/needed XP" label. It
// animates what was gained since it last finished showing, starting from LastTimeShowedXP (kept in
// the local preferences) and filling level by level: each pass fills the bar to the next threshold
// at most, flies one XP icon per 10 XP (at most 50) from the fighter display, stores the value it
// reached as shown, and 2 s later starts the next pass from there. When it has caught up with the
// stored XP it asks the scene's overlay resolver to resolve (which offers a level-up when one is
// due) and raises CaughtUp. The bar's width at progress 0 is 100; at progress 1 it is the width it
// had when the bar was created.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class XPSystem;

class XPBar : public eng::Component {
  ENG_TYPE(XPBar, eng::Component)

  static constexpr const char* LAST_SHOWN_KEY = "xp_bar_last_time_showed_xp";
  static constexpr const char* GAIN_CLIP = "XPGainAnimation";
  static constexpr float _minSize = 100;
  static constexpr int MAX_ICONS = 50;

  eng::Ref<eng::RectTransform> _bar;
  eng::Ref<eng::Text> _text;
  XPSystem* _xpSystem = nullptr;
  eng::Ref<eng::SoundSource> _countSound;        // optional
  eng::Ref<eng::GameObject> characterTransform;  // where the XP icons start; optional
  eng::Ref<eng::Animation> gainAnimation;        // clips "XPGainAnimation1" and "2"; optional
  void Fields(eng::FieldVisitor& v);

  // Raised when a pass finds the shown value equal to the stored XP (also with nothing to show).
  static inline eng::Event<> CaughtUp;

  static int LastTimeShowedXP();
  static void SetLastTimeShowedXP(int xp);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  int XP() const { return _xp; }
  // Plays the count sound when the value changes; the label shows value + "/" + needed + " XP".
  void SetXP(int value);
  // Width (start width - 100) x p + 100; the bar's current height.
  eng::Vec2 GetSizeFromProgress(float p) const;
  void StopAll();
  // Each arriving icon: the count sound and one of the two gain clips, at random.
  void OnItemDone();
  int NeededXP() const { return _neededXP; }

 private:
  eng::Routine UpdateToXP(float startDelay);
  void Resolve();

  float _startWidth = 0;
  int _xp = 0;
  int _neededXP = 0;
  bool _wasEnabled = false;
  eng::RoutineHandle _routine{};
  bool _hasRoutine = false;
  eng::Tween _tween, _tweenText;
};
