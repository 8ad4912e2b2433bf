#pragma once
// The game's fighter skin: its colours, the coin product that sells it, the menu figure and the
// template of the physics fighter made from it. Content links the skin to its product only (the
// reverse link would be a reference cycle): when loaded, the skin fills in an empty skin of its
// skin product.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/framework/WeakReference.h"
#include "game/progression/skins/Skin.h"

class Product;

class BrumloSkin : public Skin {
  ENG_TYPE(BrumloSkin, Skin)

  eng::Color color = eng::Color::White();
  eng::Color levelSelectorBackgroundColor = eng::Color::White();
  eng::Color trailColor = eng::Color::White();
  std::string trailMaterial;  // material of the power-release particles; may be empty
  Product* product = nullptr;
  eng::GameObject* characterAnimatedForUI = nullptr;  // template of the menu figure; may be empty
  // The template of the Player that PlayerController::CreatePlayer instantiates.
  WeakReference character;
  void Fields(eng::FieldVisitor& v);
  void OnCreate() override;

  // color blended 30 % toward white, alpha included.
  eng::Color GetContrastColor() const;
  // color with its alpha faded by t (clamped to 0..1): alpha = color.a x (1 - t).
  eng::Color GetColorMixedWithAlpha(float t) const;
};
