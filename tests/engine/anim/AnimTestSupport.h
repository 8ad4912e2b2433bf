/*
 * Gives the animation tests something to animate, something to call and short ways to build clips.
 * Tint's properties are registered by name during static initialisation, so tracks can find them
 * once a test runs. Receiver publishes its handlers by name; each one turns its arguments into
 * text and hands it to Note, which adds the current frame and appends to a log the test owns. The
 * builders fill in a clip that the test keeps, and its length must be set before a movement track
 * is added.
 */
#pragma once
// Shared pieces of the animation tests: a component with animatable properties, an event receiver
// that records its calls, and clip building.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Engine.h"

namespace animtest {

// Something a renderer-like component would register: a colour, a sprite name and a float.
class Tint : public eng::Component {
  ENG_TYPE(Tint, eng::Component)
  eng::Color color = eng::Color::White();
  std::string sprite;
  float fill = 0;
  int spriteWrites = 0;
};

// An inline variable is one object for the whole program, so the registration runs once however
// many test files include this header.
inline const bool TINT_PROPERTIES = [] {
  eng::AnimatedProperty::Register<Tint, eng::Color>(
      "color", [](Tint& t) { return t.color; }, [](Tint& t, const eng::Color& c) { t.color = c; });
  // Registered without a getter, so this property can be written but not read. Counting the writes
  // lets a test tell a change of sprite from a write in every frame.
  eng::AnimatedProperty::Register<Tint, std::string>("sprite", nullptr, [](Tint& t, const std::string& s) {
    t.sprite = s;
    ++t.spriteWrites;
  });
  eng::AnimatedProperty::Register<Tint, float>(
      "fill", [](Tint& t) { return t.fill; }, [](Tint& t, const float& f) { t.fill = f; });
  return true;
}();

struct Call {
  std::string what;
  uint64_t frame;
  // Lets a test compare a whole log at once, with text and frame both having to match.
  bool operator==(const Call&) const = default;
};

// Receives key-frame events under the names content uses; records each call with the frame.
class Receiver : public eng::Component {
  ENG_TYPE(Receiver, eng::Component)
  std::vector<Call>* log = nullptr;
  // Put before each note to tell receivers with a shared log apart: "2:" gives "2:Target Boss".
  std::string label;

  void Note(const std::string& s) {
    // A receiver without a log takes its calls silently.
    if (log) log->push_back({label + s, eng::Time::frameCount()});
  }
  void AnimationDone() { Note("AnimationDone"); }
  void Mark(int n) { Note("Mark" + std::to_string(n)); }
  void PlaySound(std::string name) { Note("PlaySound " + name); }
  void StayOnLand(float force, float interval, bool mustBeGrounded) {
    // std::to_string writes floats with six decimals, so 3.5 is logged as "3.500000" and expected
    // texts must be spelled that way.
    Note("StayOnLand " + std::to_string(force) + " " + std::to_string(interval) + " " +
         (mustBeGrounded ? "true" : "false"));
  }
  void ExplosionForce(float strength, float radius, int mask) {
    Note("ExplosionForce " + std::to_string(strength) + " " + std::to_string(radius) + " " +
         std::to_string(mask));
  }
  // A null object is logged as "Target none".
  void Target(eng::GameObject* o) { Note(std::string("Target ") + (o ? o->name : "none")); }
  // Events look handlers up by these strings, so a clip must use the same spelling.
  static void Methods(eng::MethodTable<Receiver>& m) {
    m.Add("AnimationDone", &Receiver::AnimationDone);
    m.Add("Mark", &Receiver::Mark);
    m.Add("PlaySound", &Receiver::PlaySound);
    m.Add("StayOnLand", &Receiver::StayOnLand);
    m.Add("ExplosionForce", &Receiver::ExplosionForce);
    m.Add("Target", &Receiver::Target);
  }
};

// Like its siblings below, sets the type along with the one value that belongs to it.
inline eng::AnimationEventArg IntArg(int v) {
  eng::AnimationEventArg a;
  a.type = eng::EventArgType::Int;
  a.intValue = v;
  return a;
}
inline eng::AnimationEventArg FloatArg(float v) {
  eng::AnimationEventArg a;
  a.type = eng::EventArgType::Float;
  a.floatValue = v;
  return a;
}
inline eng::AnimationEventArg BoolArg(bool v) {
  eng::AnimationEventArg a;
  a.type = eng::EventArgType::Bool;
  a.boolValue = v;
  return a;
}
inline eng::AnimationEventArg StringArg(std::string v) {
  eng::AnimationEventArg a;
  a.type = eng::EventArgType::String;
  a.stringValue = std::move(v);
  return a;
}

// The caller keeps ownership, while the tests hand raw pointers to Animation. A length of 0 leaves
// it to Prepare to work the length out.
inline std::unique_ptr<eng::AnimationClip> MakeClip(const std::string& name, float length,
                                                    eng::WrapMode wrap = eng::WrapMode::Once) {
  auto c = std::make_unique<eng::AnimationClip>();
  c->name = name;
  c->length = length;
  c->wrapMode = wrap;
  return c;
}

inline void AddEvent(eng::AnimationClip& c, float time, const std::string& method,
                     std::vector<eng::AnimationEventArg> args = {}) {
  // Appended in call order, whatever the time; Prepare does the sorting.
  c.events.push_back({time, method, std::move(args)});
}

// A local x track from x0 at 0 to x1 at the clip's length, linear.
inline void AddMoveX(eng::AnimationClip& c, float x0, float x1, const std::string& path = "") {
  eng::AnimationTrack t;
  t.path = path;
  t.property = eng::TrackProperty::Position;
  // The clip's length is read here and now, so changing it later does not stretch this track.
  t.curves.push_back(eng::AnimationCurve::Linear(0, x0, c.length, x1));
  c.tracks.push_back(std::move(t));
}

}  // namespace animtest
