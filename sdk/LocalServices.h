#pragma once
// Every outside service's local stand-in, installed in Services for this object's life and pumped
// by the current engine at the start of each frame (its input step), so that answers arrive on the
// main thread, at most once per frame per answer, before the frame's hooks run. The engine current
// at construction must outlive this object. The sinks write under dir ("analytics.jsonl",
// "eventstats.jsonl", "attribution.jsonl", "social.jsonl", "clipshare.jsonl"), shared clips go to
// "clips/", and the backend keeps its database there ("backend.db"); an empty dir keeps the records
// and the backend's data in memory only, and shares no clip file.
#include <filesystem>

#include "engine/core/Engine.h"
#include "sdk/BackendClient.h"
#include "sdk/LocalAnalytics.h"
#include "sdk/LocalAttribution.h"
#include "sdk/LocalBackend.h"
#include "sdk/LocalClipShare.h"
#include "sdk/LocalDevice.h"
#include "sdk/LocalEventStats.h"
#include "sdk/MessageTarget.h"
#include "sdk/ScriptedPublisherSdk.h"
#include "sdk/LocalSocialSdk.h"
#include "sdk/ServiceQueue.h"

namespace sdk {

class LocalServices : public eng::EngineSystem {
 public:
  explicit LocalServices(const std::filesystem::path& dir);
  ~LocalServices() override;
  LocalServices(const LocalServices&) = delete;
  LocalServices& operator=(const LocalServices&) = delete;

  void OnInput() override { queue.Pump(); }

  // Declared first: destroyed last, so no answer outlives the service it refers to.
  ServiceQueue queue;
  SceneMessageTarget messages;
  LocalAnalytics analytics;
  LocalEventStats eventStats;
  LocalAttribution attribution;
  LocalSocialSdk social;
  LocalClipShare clipShare;
  ScriptedPublisherSdk publisher;
  LocalDevice device;
  LocalBackend backend;
  // The game's client of `backend`, installed as Services::Backend().
  BackendClient backendClient;

 private:
  eng::Engine* _engine = nullptr;
};

}  // namespace sdk
