#pragma once
// One row of the score screen's rank ladder: a fighter title.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class RankItem : public eng::Component {
  ENG_TYPE(RankItem, eng::Component)

  eng::Ref<eng::Text> text;

  void Fields(eng::FieldVisitor& v) { v("text", text); }
};
