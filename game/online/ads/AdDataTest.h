#pragma once
// The fake ad of the test ad system: Show plays a 0.5 s progress bar on an object instantiated from
// `testAdTemplate` on first use (kept across scene loads; its first Text below shows adType + " / "
// + id, its Image at "Canvas/Progress" fills from 0 to 1), then raises Closed and Completed and goes
// back to NOT_READY. Show checks no status, so a second show without Cache still plays.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/online/ads/AdData.h"

class AdDataTest : public AdData {
  ENG_TYPE_NS(AdDataTest, AdData, "Tarnwick.Ads")

  static constexpr float PLAY_SECONDS = 0.5f;

  eng::Ref<eng::GameObject> testAdTemplate;
  std::string adType;

  void Fields(eng::FieldVisitor& v) {
    v("testAdTemplate", testAdTemplate);
    v("adType", adType);
  }

  static void Methods(eng::MethodTable<AdDataTest>& m) { m.Add("TestAdDone", &AdDataTest::TestAdDone); }

  // Base Cache, then READY.
  void Cache() override;
  void Show(const std::string& id) override;
  // The fake ad ends: hidden, Closed, Completed, NOT_READY.
  void TestAdDone();

  eng::GameObject* TestAdInstance() const { return _testAdInstance.Get(); }

  void OnDestroy() override;

 private:
  eng::Ref<eng::GameObject> _testAdInstance;
};
