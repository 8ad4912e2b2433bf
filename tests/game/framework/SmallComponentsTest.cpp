/*
 * Checks four small helpers: timed self-destruction, a layer test on a bit mask, resource
 * references that share loaded objects by path, and a sum of conditional weights. The first two
 * classes supply the weights, one by comparing an amount with a threshold and one by ignoring its
 * condition, so the totals show which object was asked.
 */
#include <gtest/gtest.h>

#include "engine/core/Asset.h"
#include "engine/core/Engine.h"
#include "game/framework/DestroyAfterTime.h"
#include "game/framework/utils/LayerMaskExtensions.h"
#include "game/framework/WeakReference.h"
#include "game/framework/utils/WeightCalculator.h"
#include "game/support/FakeResources.h"

namespace {

// Answers like a counted object holding `amount`.
class HeldAmount : public eng::Asset, public IWeightable {
  ENG_TYPE(HeldAmount, eng::Asset)
  float amount = 0;
  float GetWeight(AboveOrBelow side, float threshold, float bonus, float penalty) override {
    // Both comparisons are strict, so an amount equal to the threshold earns the penalty on either
    // side.
    bool holds = side == AboveOrBelow::Above ? threshold < amount : amount < threshold;
    return holds ? bonus : penalty;
  }
};
// Returns ten times the bonus whatever the condition, which makes its share easy to recognise in a
// sum.
class HeldAmountComponent : public eng::Component, public IWeightable {
  ENG_TYPE(HeldAmountComponent, eng::Component)
  float GetWeight(AboveOrBelow, float, float bonus, float) override { return bonus * 10; }
};

TEST(DestroyAfterTimeTest, DestroysAfterItsGameTimeAndWaitsWhileTimeStands) {
  eng::Engine engine;
  auto* go = engine.CreateObject("short-lived");
  go->AddComponent<DestroyAfterTime>();
  eng::Ref<eng::GameObject> ref(go);
  engine.RunSeconds(0.9f);
  EXPECT_TRUE(ref);
  // At scale 0 the 120 frames add no game time. The object has used 0.9 s before them and goes
  // within the 0.2 s that follow.
  eng::Time::SetTimeScale(0);
  engine.RunFrames(120);
  EXPECT_TRUE(ref);
  eng::Time::SetTimeScale(1);
  engine.RunSeconds(0.2f);
  EXPECT_FALSE(ref);
}

TEST(DestroyAfterTimeTest, DestroyingFirstCancelsTheCall) {
  eng::Engine engine;
  eng::LogCapture log;
  auto* go = engine.CreateObject("gone");
  go->AddComponent<DestroyAfterTime>()->time = 0.5f;
  engine.Frame();
  eng::Destroy(go);
  // Runs past the 0.5 s mark, where a call left behind for the destroyed object would show up as a
  // logged error.
  engine.RunSeconds(1);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

TEST(LayerMaskExtensionsTest, AllThirtyTwoLayers) {
  EXPECT_TRUE(LayerMaskExtensions::IsInLayerMask(1u << 31, 31));
  EXPECT_FALSE(LayerMaskExtensions::IsInLayerMask(0u, 0));
  // 0b101 has bits 0 and 2 set, so layer 2 is in the mask and layer 1 is not.
  EXPECT_TRUE(LayerMaskExtensions::IsInLayerMask(0b101u, 2));
  EXPECT_FALSE(LayerMaskExtensions::IsInLayerMask(0b101u, 1));
  // Layers outside 0 to 31 are answered with false even for a full mask. Shifting a 32-bit value
  // by 32 or by -1 would be undefined.
  EXPECT_FALSE(LayerMaskExtensions::IsInLayerMask(0xffffffffu, 32));
  EXPECT_FALSE(LayerMaskExtensions::IsInLayerMask(0xffffffffu, -1));
  eng::Engine engine;
  auto* go = engine.CreateObject("layered");
  go->SetLayer(4);
  EXPECT_TRUE(LayerMaskExtensions::IsInLayerMask(1u << 4, *go));
}

TEST(WeakReferenceTest, PathsAreFormattedAndLoadedOncePerPath) {
  test::FakeResources resources;
  eng::Engine engine;
  resources.AddTemplate("Players/Player");
  // Two separate references with equal text, to show that the loaded object is shared by path and
  // not kept per reference.
  WeakReference a{"Assets/Resources/Players/Player.prefab"};
  WeakReference b{"Assets/Resources/Players/Player.prefab"};
  EXPECT_EQ(a.GetWellFormattedPath(), "Players/Player");
  // The cut is made after the last "Resources/", and the next line shows that a repeated extension
  // is removed completely.
  EXPECT_EQ(WeakReference{"A/Resources/x/Resources/y.prefab"}.GetWellFormattedPath(), "y");
  EXPECT_EQ(WeakReference{"plain/thing.prefab.prefab"}.GetWellFormattedPath(), "plain/thing");
  eng::Object* loaded = a.Object();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(b.Object(), loaded);
  EXPECT_EQ(resources.lookups, 1);
  WeakReference missing{"Resources/none"};
  EXPECT_EQ(missing.Object(), nullptr);
  EXPECT_EQ(WeakReference{"Resources/none"}.Object(), nullptr);
  EXPECT_EQ(resources.loads, 1);  // a failed path is not looked up again
}

TEST(WeightCalculatorTest, SumsTheWeightsOfItsConditions) {
  eng::Engine engine;
  HeldAmount five;
  five.amount = 5;
  WeightCalculator calc;
  EXPECT_EQ(calc.GetWeight(), 0);
  // The threshold 3 is below the amount 5, so the bonus 2 counts. Raising the threshold to 5 makes
  // them equal and gives the penalty -1.
  calc.weightedItems.push_back({eng::Ref<eng::Object>(&five), AboveOrBelow::Above, 3, 2, -1});
  EXPECT_EQ(calc.GetWeight(), 2);
  calc.weightedItems[0]._amount = 5;
  EXPECT_EQ(calc.GetWeight(), -1);
  calc.weightedItems[0]._aboveOrBelow = AboveOrBelow::Below;
  calc.weightedItems[0]._amount = 6;
  // Now the amount 5 is below the threshold 6, so the bonus applies again.
  EXPECT_EQ(calc.GetWeight(), 2);
  auto* go = engine.CreateObject("weighed");
  go->AddComponent<HeldAmountComponent>();
  auto* other = go->AddComponent<eng::Component>();
  // This reference names a plain component without a weight. The weighable component on the same
  // object answers instead, with 1 * 10 = 10.
  calc.weightedItems.push_back({eng::Ref<eng::Object>(other), AboveOrBelow::Above, 0, 1, 0});
  calc.weightedItems.push_back({eng::Ref<eng::Object>(), AboveOrBelow::Above, 0, 1, 0});
  EXPECT_EQ(calc.GetWeight(), 12);  // 2 + the object's IWeightable component + 0 for none
}

}  // namespace
