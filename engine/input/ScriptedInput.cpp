/*
 * Builds a timeline of input events keyed by frame number, either by chained calls or by parsing
 * JSON. FromFile reads the text and passes it to FromJson, which checks each value through Parser
 * and feeds the good ones to the same Add methods that code can call directly. They all end in
 * Add, which appends to the frame's list; EventsAt and length read the result back. Parsing is all
 * or nothing: the first failure is logged, stops the loops and discards whatever was collected.
 */
#include "engine/input/ScriptedInput.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/ReadWholeFile.h"

namespace eng {

using Type = InputEvent::Type;

// The frame's list is created on first use, so a stored list holds at least one event. Frames may
// be added in any order.
ScriptedInput& ScriptedInput::Add(uint64_t frame, const InputEvent& e) {
  _frames[frame].push_back(e);
  return *this;
}

ScriptedInput& ScriptedInput::AddTouch(uint64_t frame, int fingerId, TouchPhase phase, Vec2 position) {
  // The starting value also covers a phase outside the enum, which no case would set.
  Type t = Type::FingerHold;
  switch (phase) {
    case TouchPhase::Began:
      t = Type::FingerDown;
      break;
    case TouchPhase::Moved:
      t = Type::FingerMove;
      break;
    case TouchPhase::Stationary:
      t = Type::FingerHold;
      break;
    case TouchPhase::Ended:
      t = Type::FingerUp;
      break;
    case TouchPhase::Canceled:
      t = Type::FingerCancel;
      break;
  }
  return Add(frame, InputEvent::Finger(t, fingerId, position));
}

ScriptedInput& ScriptedInput::AddMouse(uint64_t frame, int button, bool down, Vec2 position) {
  return Add(frame, InputEvent::Mouse(down ? Type::MouseDown : Type::MouseUp, button, position));
}

ScriptedInput& ScriptedInput::AddMouseMove(uint64_t frame, Vec2 position) {
  // A move concerns no particular button, so 0 just fills the parameter.
  return Add(frame, InputEvent::Mouse(Type::MouseMove, 0, position));
}

ScriptedInput& ScriptedInput::AddKey(uint64_t frame, KeyCode key, bool down) {
  return Add(frame, InputEvent::Key(down, key));
}

// Gives nullptr, not an empty list, for a frame without events. The pointer leads into the map:
// adding to other frames leaves it valid, but adding to this frame may move the events it holds.
const std::vector<InputEvent>* ScriptedInput::EventsAt(uint64_t frame) const {
  auto it = _frames.find(frame);
  return it == _frames.end() ? nullptr : &it->second;
}

uint64_t ScriptedInput::length() const {
  // The map is sorted by frame, so its last key is the highest: events at frames 0 and 7 give a
  // length of 8.
  return _frames.empty() ? 0 : _frames.rbegin()->first + 1;
}

namespace {
using nlohmann::json;

// Typed reads of JSON fields that share one error state. Once ok is false it stays false, so
// callers may run several reads and test the results together. It keeps a reference to the source
// name, which must outlive it.
struct Parser {
  const std::string& source;
  bool ok = true;

  void Fail(const std::string& path, const std::string& what) {
    // Only the first failure is logged; later ones are often just its consequences.
    if (ok) Debug::LogError(source + ": " + path + ": " + what);
    ok = false;
  }
  // An absent optional field gives nullptr and leaves ok true; an absent required one gives
  // nullptr and fails.
  const json* Field(const json& obj, const char* name, const std::string& path, bool required) {
    auto it = obj.find(name);
    if (it == obj.end()) {
      if (required) Fail(path, std::string("missing \"") + name + "\"");
      return nullptr;
    }
    return &*it;
  }
  // A coordinate: a finite number within MAX_COORDINATE of the origin.
  std::optional<float> Coordinate(const json& obj, const char* name, const std::string& path) {
    const json* v = Field(obj, name, path, true);
    if (!v) return std::nullopt;
    // The type is tested before get, which would throw on a string or null. The 0.0 used then is
    // never returned, since the next test rejects the value.
    const double value = v->is_number() ? v->get<double>() : 0.0;
    if (!v->is_number() || !std::isfinite(value) || std::fabs(value) > ScriptedInput::MAX_COORDINATE) {
      const std::string bound = std::to_string(static_cast<long long>(ScriptedInput::MAX_COORDINATE));
      Fail(path + "." + name, "expected a number from -" + bound + " to " + bound + " (pixels)");
      return std::nullopt;
    }
    return static_cast<float>(value);
  }
  std::optional<int> Int(const json& obj, const char* name, const std::string& path, int lo, int hi) {
    const json* v = Field(obj, name, path, true);
    if (!v) return std::nullopt;
    // Compared as long long before narrowing: 4294967297 would turn into 1 as a 32-bit int and
    // pass. A number written as 1.0 is refused, since the parser stores it as floating point.
    if (!v->is_number_integer() || v->get<long long>() < lo || v->get<long long>() > hi) {
      Fail(path + "." + name,
           "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
      return std::nullopt;
    }
    return v->get<int>();
  }
  std::optional<bool> Bool(const json& obj, const char* name, const std::string& path) {
    const json* v = Field(obj, name, path, true);
    if (!v) return std::nullopt;
    if (!v->is_boolean()) {
      Fail(path + "." + name, "expected true or false");
      return std::nullopt;
    }
    return v->get<bool>();
  }
  std::optional<Vec2> Position(const json& obj, const std::string& path) {
    auto x = Coordinate(obj, "x", path);
    auto y = Coordinate(obj, "y", path);
    if (!x || !y) return std::nullopt;
    return Vec2{*x, *y};
  }
  // Null means either absent or not a list; only the second clears ok, which is how a caller tells
  // them apart.
  const json* Array(const json& obj, const char* name, const std::string& path) {
    const json* v = Field(obj, name, path, false);
    if (v && !v->is_array()) {
      Fail(path + "." + name, "expected a list");
      return nullptr;
    }
    return v;
  }
};

// The match is exact and case-sensitive; "began" gives nothing.
std::optional<TouchPhase> PhaseFromName(const std::string& s) {
  if (s == "Began") return TouchPhase::Began;
  if (s == "Moved") return TouchPhase::Moved;
  if (s == "Stationary") return TouchPhase::Stationary;
  if (s == "Ended") return TouchPhase::Ended;
  if (s == "Canceled") return TouchPhase::Canceled;
  return std::nullopt;
}
}  // namespace

std::optional<ScriptedInput> ScriptedInput::FromJson(const std::string& text, const std::string& source) {
  // The last argument turns exceptions off, so bad text comes back as a discarded value to test
  // for.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    Debug::LogError(source + ": not valid JSON");
    return std::nullopt;
  }
  Parser p{source};
  if (!doc.is_object()) {
    p.Fail("$", "expected an object with \"frames\"");
    return std::nullopt;
  }
  const json* frames = p.Array(doc, "frames", "$");
  if (!frames) {
    // A "frames" of the wrong type has already been reported by Array; here ok is still true only
    // if it is absent.
    if (p.ok) p.Fail("$", "missing \"frames\"");
    return std::nullopt;
  }
  ScriptedInput out;
  // Entries may come in any order and may repeat a frame; a repeat appends to what the frame
  // already has. Each break below follows a failure, so the ok test ends this loop too.
  for (size_t i = 0; i < frames->size() && p.ok; ++i) {
    const json& f = (*frames)[i];
    std::string path = "$.frames[" + std::to_string(i) + "]";
    if (!f.is_object()) {
      p.Fail(path, "expected an object");
      break;
    }
    auto frame = p.Int(f, "frame", path, 0, 1 << 30);
    if (!frame) break;
    uint64_t fr = static_cast<uint64_t>(*frame);
    // Within one entry touches are added first, then mouse, then keys, whatever their order in the
    // JSON. After a failure the later loops do not run, because they test ok as well.
    if (const json* touches = p.Array(f, "touches", path)) {
      for (size_t j = 0; j < touches->size() && p.ok; ++j) {
        const json& t = (*touches)[j];
        std::string tp = path + ".touches[" + std::to_string(j) + "]";
        if (!t.is_object()) {
          p.Fail(tp, "expected an object");
          break;
        }
        auto id = p.Int(t, "id", tp, 0, 1 << 20);
        const json* ph = p.Field(t, "phase", tp, true);
        auto pos = p.Position(t, tp);
        // A null here has already been reported by the read that produced it.
        if (!id || !ph || !pos) break;
        // A phase that is not a string is treated like an unknown name, since get would throw on
        // it.
        auto phase = ph->is_string() ? PhaseFromName(ph->get<std::string>()) : std::nullopt;
        if (!phase) {
          p.Fail(tp + ".phase", "expected one of Began, Moved, Stationary, Ended, Canceled");
          break;
        }
        out.AddTouch(fr, *id, *phase, *pos);
      }
    }
    if (const json* mouse = p.Array(f, "mouse", path)) {
      for (size_t j = 0; j < mouse->size() && p.ok; ++j) {
        const json& m = (*mouse)[j];
        std::string mp = path + ".mouse[" + std::to_string(j) + "]";
        if (!m.is_object()) {
          p.Fail(mp, "expected an object");
          break;
        }
        auto pos = p.Position(m, mp);
        if (!pos) break;
        // The presence of "button" decides the kind: with it the entry is a press or release and
        // needs "down"; without it the entry is a move and any "down" is ignored.
        if (m.contains("button")) {
          auto button = p.Int(m, "button", mp, 0, 2);
          auto down = p.Bool(m, "down", mp);
          if (!button || !down) break;
          out.AddMouse(fr, *button, *down, *pos);
        } else {
          out.AddMouseMove(fr, *pos);
        }
      }
    }
    if (const json* keys = p.Array(f, "keys", path)) {
      for (size_t j = 0; j < keys->size() && p.ok; ++j) {
        const json& k = (*keys)[j];
        std::string kp = path + ".keys[" + std::to_string(j) + "]";
        if (!k.is_object()) {
          p.Fail(kp, "expected an object");
          break;
        }
        const json* name = p.Field(k, "key", kp, true);
        auto down = p.Bool(k, "down", kp);
        if (!name || !down) break;
        // KeyCode::None marks failure for both a value that is not a string and a name that gives
        // no key.
        KeyCode key = name->is_string() ? KeyCodeFromName(name->get<std::string>()) : KeyCode::None;
        if (key == KeyCode::None) {
          p.Fail(kp + ".key", "expected a key name such as \"Space\", \"A\" or \"LeftArrow\"");
          break;
        }
        out.AddKey(fr, key, *down);
      }
    }
  }
  if (!p.ok) return std::nullopt;
  return out;
}

std::optional<ScriptedInput> ScriptedInput::FromFile(const std::string& path) {
  std::string problem;
  std::optional<std::string> text = ReadWholeFile(path, MAX_FILE_BYTES, problem);
  if (!text) {
    Debug::LogError(path + ": the input script " + problem);
    return std::nullopt;
  }
  // The path doubles as the source name, so parse errors name the file.
  return FromJson(*text, path);
}

}  // namespace eng
