#pragma once
// What the canvases ask the drawing layer to draw this frame, bottom first. Meshes are in world
// space (screen pixels, origin bottom left, for screen-space canvases); texts carry their box and
// are laid out by the text renderer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/UiMesh.h"

namespace eng {
class Texture;
struct PixelImage;
}

namespace eng {

struct UiDrawCommand {
  enum class Kind { Mesh, Text };
  Kind kind = Kind::Mesh;
  std::string sprite;  // Mesh: the texture; empty for plain colour
  std::shared_ptr<Texture> texture;  // Mesh: a texture given directly (an off-screen image); wins over sprite
  std::shared_ptr<const PixelImage> pixels;  // Mesh: pixels made at run time; after texture, before sprite
  UiMesh mesh;         // Mesh: world-space triangles with colours and texture coordinates
  std::string text;    // Text: UTF-8
  std::string font;
  float fontSize = 0;  // Text: in world units (UI size times the canvas scale)
  Color color;         // Text: its colour
  TextAnchor alignment = TextAnchor::UpperLeft;
  Rect box;            // Text: the world-space box it is laid out in
  float rotation = 0;  // Text: degrees
  bool clipped = false;
  Rect clip;  // world space
  bool screenSpace = true;
  std::string cameraName;  // the canvas's camera, for world-space canvases
  int layerValue = 0;
  int order = 0;
};

class UiRenderer {
 public:
  virtual ~UiRenderer() = default;
  // Called once per frame at the drawing step with the commands in draw order.
  virtual void DrawUi(const std::vector<UiDrawCommand>& commands) = 0;
};

}  // namespace eng
