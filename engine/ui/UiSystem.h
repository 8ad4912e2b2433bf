#pragma once
// The UI's part in the frame. At the input step it advances the input (when an InputSystem runs),
// lays the canvases out if fingers are down, and routes pointer events; at the drawing step it lays
// the canvases out and hands this frame's draw commands to the renderer. Construct it after the
// engine (and after the input system, when there is one); it registers itself and unregisters when
// destroyed.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiDrawList.h"

namespace eng {

class UiSystem final : public EngineSystem {
 public:
  explicit UiSystem(Engine& engine);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  EventSystem& events() { return _events; }
  // Not owned; nullptr: commands are built (and kept for lastCommands) but not drawn.
  void SetRenderer(UiRenderer* renderer) { _renderer = renderer; }

  void OnInput() override;
  void OnDraw() override;

  // The commands of the last drawing step.
  const std::vector<UiDrawCommand>& lastCommands() const { return _commands; }
  // Builds the commands for the canvases as they are now (layout as of the last pass).
  static std::vector<UiDrawCommand> BuildCommands();

 private:
  Engine& _engine;
  EventSystem _events;
  UiRenderer* _renderer = nullptr;
  std::vector<UiDrawCommand> _commands;
};

}  // namespace eng
