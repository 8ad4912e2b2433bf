/*
 * Overridden hooks go through Say, which appends label.hook to the HookLog behind a static
 * pointer, so lines from several instances interleave in call order. HookLogScope sets that
 * pointer and its destructor clears it; while it is null, nothing is recorded.
 */
#pragma once
// A component that records its hooks into a shared list, for lifecycle sequence tests.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace test {

struct HookLog {
  std::vector<std::string> lines;
  void Add(const std::string& s) { lines.push_back(s); }
  void Clear() { lines.clear(); }
};

class Recorder : public eng::Component {
  ENG_TYPE(Recorder, eng::Component)

  static inline HookLog* log = nullptr;
  std::string label = "r";
  // Gates the repeating hooks OnUpdate, OnAfterFrame and OnPhysicsStep, which by default add no
  // lines.
  bool recordUpdates = false;

  void Fields(eng::FieldVisitor& v) {
    v("label", label);
    v("recordUpdates", recordUpdates);
  }

  void Say(const char* hook) {
    if (log) log->Add(label + "." + hook);
  }
  void OnCreate() override { Say("create"); }
  void OnEnable() override { Say("enable"); }
  void OnStart() override { Say("start"); }
  void OnUpdate() override {
    if (recordUpdates) Say("update");
  }
  void OnAfterFrame() override {
    if (recordUpdates) Say("after");
  }
  void OnPhysicsStep() override {
    if (recordUpdates) Say("step");
  }
  void OnDisable() override { Say("disable"); }
  void OnDestroy() override { Say("destroy"); }
  void OnQuit() override { Say("quit"); }
  void Ping() { Say("ping"); }
  // With the default label, Note(3) adds "r.note3".
  void Note(int n) {
    if (log) log->Add(label + ".note" + std::to_string(n));
  }
  static void Methods(eng::MethodTable<Recorder>& m) {
    m.Add("Ping", &Recorder::Ping);
    m.Add("Note", &Recorder::Note);
  }
};

// Installs a HookLog for the test's lifetime.
struct HookLogScope {
  HookLog log;
  HookLogScope() { Recorder::log = &log; }
  // Keep one scope alive at a time: this sets null and does not restore an earlier log.
  ~HookLogScope() { Recorder::log = nullptr; }
};

}  // namespace test
