#pragma once
// The UI's part in the frame. At the input step it advances the input (when an InputSystem runs),
// lays the canvases out if fingers are down, and routes pointer events; at the drawing step it lays
// the canvases out and hands this frame's draw commands to the renderer. World-space canvases are
// hit through their camera's screen-to-world conversion (Canvas::worldCamera), unless the event
// system is given another. Construct it after the
// engine (and after the input system, when there is one); it registers itself and unregisters when
// destroyed.
#include <cstdint>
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
  // Lays the canvases out once per frame. Builds the draw commands too, except when no renderer is
  // set and the running render system draws nothing (the null device): then nobody reads them,
  // and lastCommands keeps the last ones built.
  void OnDraw() override;

  // The commands of the last drawing step that built them.
  const std::vector<UiDrawCommand>& lastCommands() const { return _commands; }
  // Lays out and rebuilds lastCommands now, unless that was already done in this frame's drawing
  // step (for drawers that may run before this system's OnDraw).
  void RefreshCommands();
  // Builds the commands for the canvases as they are now (layout as of the last pass).
  static std::vector<UiDrawCommand> BuildCommands();

 private:
  void LayOut();

  Engine& _engine;
  EventSystem _events;
  UiRenderer* _renderer = nullptr;
  std::vector<UiDrawCommand> _commands;
  uint64_t _commandsFrame = UINT64_MAX;  // Time::frameCount of the last build
  uint64_t _layoutFrame = UINT64_MAX;    // Time::frameCount of the drawing step's layout
};

}  // namespace eng
