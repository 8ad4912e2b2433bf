#pragma once
// Dresses a sprite renderer with one picture drawn uniformly from _sprites when created.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/VectorSprite.h"

class RandomSprite : public eng::Component {
  ENG_TYPE(RandomSprite, eng::Component)

  std::vector<VectorSprite*> _sprites;
  eng::Ref<eng::SpriteRenderer> _renderer;  // may be empty: then nothing happens

  void Fields(eng::FieldVisitor& v) {
    v("_sprites", _sprites);
    v("_renderer", _renderer);
  }

  void OnCreate() override;
};
