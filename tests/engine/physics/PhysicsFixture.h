/*
 * Gives physics tests an engine they advance step by step, helpers that place objects, and a
 * component that turns contact hooks into text that is easy to compare. A test builds its bodies,
 * calls Step and then reads their state or takes the recorded lines. Probes write through one
 * static pointer, which a ProbeLines object sets for its lifetime; without one they record no
 * lines.
 */
#pragma once
// A headless engine whose frames are exactly one physics step long, and builders for bodies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace test {

inline eng::EngineOptions OneStepFrames() {
  eng::EngineOptions o;
  // Matches the physics step; with shorter frames some would run no step, and counts of steps in
  // the tests would be off.
  o.frameLength = 0.02;
  return o;
}

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() {
    // Settings and layer names are static and outlive an engine, so they are reset before and
    // after a test to keep its changes out of the next.
    eng::Physics2D::ResetSettings();
    eng::LayerMask::ResetLayerNames();
  }
  ~PhysicsTest() override {
    eng::Physics2D::ResetSettings();
    eng::LayerMask::ResetLayerNames();
  }

  // One frame = one physics step.
  void Step(int steps = 1) { engine.RunFrames(steps); }

  eng::GameObject* Object(const std::string& name, eng::Vec2 pos) {
    eng::GameObject* go = engine.CreateObject(name);
    // Placed before components are added, so a body or collider is created on an object already at
    // its position.
    go->transform().SetPosition(pos);
    return go;
  }
  // A dynamic (or other) body with a circle collider.
  eng::Rigidbody2D* Ball(const std::string& name, eng::Vec2 pos, float radius = 0.5f,
                         eng::RigidbodyType2D type = eng::RigidbodyType2D::Dynamic) {
    eng::GameObject* go = Object(name, pos);
    auto* rb = go->AddComponent<eng::Rigidbody2D>();
    rb->SetBodyType(type);
    go->AddComponent<eng::CircleCollider2D>()->SetRadius(radius);
    return rb;
  }
  // A box collider without a body: it sits on a static body.
  eng::BoxCollider2D* Wall(const std::string& name, eng::Vec2 pos, eng::Vec2 size) {
    auto* box = Object(name, pos)->AddComponent<eng::BoxCollider2D>();
    box->SetSize(size);
    return box;
  }

  eng::Engine engine{OneStepFrames()};
};

// Records contact hooks as lines "<label> <hook> <other object>".
class ContactProbe : public eng::Component {
  ENG_TYPE(ContactProbe, eng::Component)

  static inline std::vector<std::string>* lines = nullptr;
  std::string label = "probe";
  // Copies, so a test can still read a collision after the hook has returned.
  std::vector<eng::Collision2D> enters;

  void Say(const char* hook, eng::GameObject* other) {
    if (lines) lines->push_back(label + " " + hook + " " + (other ? other->name : std::string("?")));
  }
  void OnCollisionEnter(const eng::Collision2D& c) override {
    enters.push_back(c);
    Say("enter", c.gameObject());
  }
  void OnCollisionExit(const eng::Collision2D& c) override { Say("exit", c.gameObject()); }
  void OnTriggerEnter(eng::Collider2D& c) override { Say("trigger-enter", &c.gameObject()); }
  void OnTriggerStay(eng::Collider2D& c) override { Say("trigger-stay", &c.gameObject()); }
  void OnTriggerExit(eng::Collider2D& c) override { Say("trigger-exit", &c.gameObject()); }
};

struct ProbeLines {
  std::vector<std::string> lines;
  // The pointer holds one list at a time, so a second ProbeLines would take over the output.
  // Copying is barred because the pointer refers to this object's own member.
  ProbeLines() { ContactProbe::lines = &lines; }
  ~ProbeLines() { ContactProbe::lines = nullptr; }
  ProbeLines(const ProbeLines&) = delete;
  ProbeLines& operator=(const ProbeLines&) = delete;
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

inline ContactProbe* Probe(eng::GameObject& go, const std::string& label) {
  auto* p = go.AddComponent<ContactProbe>();
  p->label = label;
  return p;
}

}  // namespace test
