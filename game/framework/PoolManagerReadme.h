#pragma once
// A sample component for the pool: fires an empty call every 0.05 s from the moment it starts.
#include "engine/core/GameObject.h"

class PoolManagerReadme : public eng::Component {
  ENG_TYPE(PoolManagerReadme, eng::Component)

  eng::Ref<eng::GameObject> _testItem;
  void Fields(eng::FieldVisitor& v) { v("_testItem", _testItem); }
  static void Methods(eng::MethodTable<PoolManagerReadme>& m) { m.Add("Fire", &PoolManagerReadme::Fire); }

  void OnStart() override { InvokeRepeating("Fire", 0, 0.05f); }
  void Fire() {}
};
