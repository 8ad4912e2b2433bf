#pragma once
// A clip: content that animates an object and its children over time through property tracks, and
// calls methods by name on the animated object at its events' times.
#include <array>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Asset.h"

namespace eng {

// What happens past a clip's end.
enum class WrapMode {
  Once,          // the clip stops at its end (its last pose stays)
  Loop,          // starts over
  PingPong,      // runs back and forth
  ClampForever,  // holds the last pose and keeps playing
};

enum class TrackProperty {
  Position,  // local position: curves x, y
  Rotation,  // local rotation in degrees: one curve
  Scale,     // local scale: curves x, y
  Color,     // a registered Color property ("color" unless named): curves r, g, b, a
  Sprite,    // a registered string property ("sprite" unless named): step keys
  Active,    // the target object's active flag: one curve, active while above 0.5
  Float,     // a registered float property by name: one curve
};

// A step key of a Sprite track: from `time` on, the property is `value`.
struct NameKey {
  float time = 0;
  std::string value;
  void Fields(FieldVisitor& v) {
    v("time", time);
    v("value", value);
  }
};

struct AnimationTrack {
  // The target below the animated object: "" for the object itself, "Body/Arm" for a descendant.
  std::string path;
  TrackProperty property = TrackProperty::Position;
  // Color, Sprite and Float tracks: the component type owning the property ("" = the first component
  // that has it) and the property's name ("" = "color" / "sprite").
  std::string component;
  std::string name;
  // One curve per channel (see TrackProperty); a channel without keys is left alone.
  std::vector<AnimationCurve> curves;
  std::vector<NameKey> names;  // Sprite tracks

  void Fields(FieldVisitor& v) {
    v("path", path);
    v("property", property);
    v("component", component);
    v("name", name);
    v("curves", curves);
    v("names", names);
  }
};

enum class EventArgType { None, Int, Float, Bool, String, Object };

struct AnimationEventArg {
  EventArgType type = EventArgType::None;
  int intValue = 0;
  float floatValue = 0;
  bool boolValue = false;
  std::string stringValue;
  Ref<Object> objectValue;

  void Fields(FieldVisitor& v) {
    v("type", type);
    v("int", intValue);
    v("float", floatValue);
    v("bool", boolValue);
    v("string", stringValue);
    v("object", objectValue);
  }
  Value ToValue() const;
};

// At `time`, `method` is called by name with `args` on every component of the animated object that
// has it.
struct AnimationEvent {
  static constexpr size_t MAX_ARGS = 3;
  float time = 0;
  std::string method;
  std::vector<AnimationEventArg> args;

  void Fields(FieldVisitor& v) {
    v("time", time);
    v("method", method);
    v("args", args);
  }
};

class AnimationClip : public Asset {
  ENG_TYPE(AnimationClip, Asset)

  // Seconds; 0 takes the latest key or event time.
  float length = 0;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;

  void Fields(FieldVisitor& v) {
    v("length", length);
    v("wrapMode", wrapMode);
    v("tracks", tracks);
    v("events", events);
  }

  void OnCreate() override { Prepare(); }
  // Puts keys and events in time order, works out a missing length and reports events with more
  // arguments than a call takes (the extra ones are dropped). Players call it before first use of a
  // clip built in code; it runs once unless the clip is changed and `force` is given.
  void Prepare(bool force = false);
  bool prepared() const { return _prepared; }

 private:
  bool _prepared = false;
};

}  // namespace eng

ENG_ENUM(eng::WrapMode, {"Once", 0}, {"Loop", 1}, {"PingPong", 2}, {"ClampForever", 3})
ENG_ENUM(eng::TrackProperty, {"Position", 0}, {"Rotation", 1}, {"Scale", 2}, {"Color", 3}, {"Sprite", 4},
         {"Active", 5}, {"Float", 6})
ENG_ENUM(eng::EventArgType, {"None", 0}, {"Int", 1}, {"Float", 2}, {"Bool", 3}, {"String", 4}, {"Object", 5})
