#pragma once
// The run-long keeper of toasts: one template per concrete toast type, at most one live toast per
// type (a repeated request resets and updates the live one and drops the new copy), and a basic
// text toast for plain messages.
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/framework/managers/ManagerInstance.h"
#include "game/ui/notifications/OverlayToast.h"

class ToastManager : public ManagerInstance<ToastManager> {
  ENG_TYPE(ToastManager, ManagerInstance<ToastManager>)

  eng::GameObject* basicToast = nullptr;  // template of the basic text toast (brings its own canvas)
  std::vector<eng::GameObject*> _toasts;  // toast templates, one per concrete type

  void Fields(eng::FieldVisitor& v) {
    v("basicToast", basicToast);
    v("_toasts", _toasts);
  }

  // Builds the type table from _toasts once: empty entries and templates without an OverlayToast
  // are skipped (logged); a type listed twice keeps its first template (logged).
  void InitManager() override;

  // A basic toast with `message`, instantiated without a parent. nullptr (logged) without the
  // template; otherwise the toast that shows the message (the live basic toast when one is up).
  OverlayToast* ShowToast(const std::string& message);
  // Registers an instantiated toast. A live toast of exactly the same type is Reset, takes the new
  // one's content, and is returned; the new one is then destroyed without ever opening.
  OverlayToast* ShowToast(OverlayToast* toast);
  // A new instance of the template registered for exactly `type`; none registered: logs "The toast
  // you are looking for does not exist" and returns nullptr.
  OverlayToast* GetToast(const eng::TypeInfo& type);
  template <class T>
  T* GetToast() {
    return dynamic_cast<T*>(GetToast(T::StaticType()));
  }
  // Closes the toast when it is live; nothing otherwise.
  void RemoveToast(OverlayToast* toast);
  // The live toasts, oldest first.
  std::vector<OverlayToast*> CurrentToasts() const;

  void ToastDestroyed(OverlayToast* toast);

 private:
  OverlayToast* LiveOfType(const eng::TypeInfo& type) const;

  std::map<const eng::TypeInfo*, eng::GameObject*> _typeToToast;
  std::vector<eng::Ref<OverlayToast>> _currentToasts;
};
