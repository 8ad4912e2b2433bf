/*
 * Chooses one input source at initialisation and polls it every frame.
 */
#include "game/fighters/controls/MultitouchManager.h"

#include "game/fighters/controls/MultitouchResolverMouseButton.h"
#include "game/fighters/controls/MultitouchResolverTouch.h"

void MultitouchManager::InitManager() {
  ManagerInstance<MultitouchManager>::InitManager();
  // `_mode` is read only here: changing it later keeps the current resolver until the manager is
  // initialised again.
  switch (_mode) {
    case Mode::MouseButton:
      _resolver = std::make_unique<MultitouchResolverMouseButton>();
      break;
    case Mode::Touch:
      _resolver = std::make_unique<MultitouchResolverTouch>();
      break;
    default:
      _resolver.reset();
      break;
  }
}

void MultitouchManager::OnUpdate() {
  if (_resolver) _resolver->Update();
}
