#pragma once
// The death banner of the score screen, tinted in the active skin's colour (again at every skin
// change).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class SkinCollection;

class YouDied : public eng::Component {
  ENG_TYPE(YouDied, eng::Component)

  SkinCollection* skins = nullptr;
  std::vector<eng::Ref<eng::Image>> _images;

  void Fields(eng::FieldVisitor& v) {
    v("skins", skins);
    v("_images", _images);
  }

  void OnStart() override;
  void OnDestroy() override;
  void Tint();

 private:
  bool _listening = false;
};
