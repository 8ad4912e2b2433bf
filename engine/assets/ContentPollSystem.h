#pragma once
// Serves a content database's background loads, one request per frame at the start of the frame
// (the input step), so code running in that frame sees the result. Declare it after the engine and
// the database it joins: it leaves the engine when destroyed.
#include "engine/assets/ContentDatabase.h"
#include "engine/core/Engine.h"

namespace eng {

class ContentPollSystem final : public EngineSystem {
 public:
  ContentPollSystem(Engine& engine, ContentDatabase& db);
  ~ContentPollSystem() override;
  ContentPollSystem(const ContentPollSystem&) = delete;
  ContentPollSystem& operator=(const ContentPollSystem&) = delete;

  void OnInput() override { _db.Poll(); }

 private:
  Engine& _engine;
  ContentDatabase& _db;
};

}  // namespace eng
