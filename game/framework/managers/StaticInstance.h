#pragma once
// A scene-scoped singleton: the component registers itself when it is created and lives with its
// scene. The last one created wins; `script()` is empty when the loaded scenes hold none (a destroyed
// instance counts as empty), and callers test for that.
#include "engine/core/Component.h"

template <class T>
class StaticInstance : public eng::Component {
 public:
  static T* script() { return Instance().Get(); }
  // Registers this component as the scene's instance. Overrides call it.
  void OnCreate() override { Instance().Reset(static_cast<T*>(this)); }

 private:
  static eng::Ref<T>& Instance() {
    static eng::Ref<T> instance;
    return instance;
  }
};
