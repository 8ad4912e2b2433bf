/*
 * Simulates a whole ad without a network: Cache makes it READY, Show raises the opening events and
 * starts a timer, and TestAdDone raises the closing ones. The timer is a tween on the progress
 * image or, when there is no image to fill, a delayed Invoke of the same length, so both paths end
 * in TestAdDone.
 */
#include "game/online/ads/AdDataTest.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void AdDataTest::Cache() {
  AdData::Cache();
  SetStatus(Status::READY);
}

void AdDataTest::Show(const std::string& id) {
  ManagerLog("AdDataTest.Show() id=" + id);
  AdData::Show(id);
  DispatchStarted();
  if (!_testAdInstance && testAdTemplate) {
    eng::GameObject* copy = eng::Instantiate(*testAdTemplate);
    if (eng::IsAlive(copy)) {
      eng::DontDestroyOnLoad(copy);
      _testAdInstance.Reset(copy);
    }
  }
  eng::GameObject* instance = _testAdInstance.Get();
  if (!instance) {
    // Nothing to play on: the ad still ends after its time, so the caller hears its result.
    eng::Debug::LogWarning("AdDataTest: no fake-ad template on " + gameObject().name +
                           "; the ad plays unseen");
    // The method is named by text here, which must match the name registered in Methods.
    Invoke("TestAdDone", PLAY_SECONDS);
    return;
  }
  instance->SetActive(true);
  if (eng::Text* text = instance->GetComponentInChildren<eng::Text>()) text->SetText(adType + " / " + id);
  eng::Transform* progress = instance->transform().Find("Canvas/Progress");
  eng::Image* image = progress ? progress->gameObject().GetComponent<eng::Image>() : nullptr;
  if (!image) {
    eng::Debug::LogWarning("AdDataTest: the fake ad has no Image at Canvas/Progress; the ad plays unseen");
    Invoke("TestAdDone", PLAY_SECONDS);
    return;
  }
  // Stops a tween left over from an earlier show, which would otherwise compete for the fill and
  // end this ad too early.
  eng::Tweens::KillTarget(*image);
  image->SetFillAmount(0);
  // The callbacks run later, when the image or this ad may be gone, so they hold Refs and test
  // them. Without an image the getter answers 1, the end value.
  eng::Ref<eng::Image> fill(image);
  eng::Ref<AdDataTest> self(this);
  eng::Tweens::To([fill] { return fill ? fill->fillAmount() : 1.0f; },
                  [fill](float value) {
                    if (fill) fill->SetFillAmount(value);
                  },
                  1.0f, PLAY_SECONDS)
      .SetEase(eng::Ease::Linear)
      .SetTarget(image)
      .OnComplete([self] {
        if (self) self->TestAdDone();
      });
}

void AdDataTest::TestAdDone() {
  ManagerLog("AdDataTest.TestAdDone()");
  if (eng::GameObject* instance = _testAdInstance.Get()) instance->SetActive(false);
  // Closed comes before Completed, so the sound is back on when the completion handlers run.
  DispatchClosed();
  DispatchCompleted();
  SetStatus(Status::NOT_READY);
}

void AdDataTest::OnDestroy() {
  // The instance is kept across scene loads, so it would outlive this ad if it were not destroyed
  // here.
  if (eng::GameObject* instance = _testAdInstance.Get()) eng::Destroy(instance);
  AdData::OnDestroy();
}
