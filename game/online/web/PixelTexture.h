#pragma once
// A texture kept in memory as colours, row by row from the bottom: what downloads produce and the
// scaler reads and writes. A texture that is not readable keeps its size but gives no pixels:
// reading one logs "Texture '<name>' is not readable" and answers transparent black.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PixelImage.h"

class PixelTexture {
 public:
  PixelTexture(std::string name, int width, int height, bool readable = true);

  const std::string& Name() const { return _name; }
  int Width() const { return _width; }
  int Height() const { return _height; }
  bool IsReadable() const { return _readable; }

  // Out-of-range coordinates are clamped to the edge.
  eng::Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, eng::Color color);
  // The bilinear blend of the four pixels around (u x width - 0.5, v x height - 0.5), clamped.
  eng::Color GetPixelBilinear(float u, float v) const;
  // The pixels, width x height entries (empty for an unreadable texture).
  std::vector<eng::Color>& Pixels() { return _pixels; }
  // The pixels as the drawing layer shows them (UI RawImage); null for an unreadable texture.
  std::shared_ptr<eng::PixelImage> ToPixelImage() const;
  const std::vector<eng::Color>& Pixels() const { return _pixels; }

 private:
  bool Warned() const;
  size_t Index(int x, int y) const;
  std::string _name;
  int _width;
  int _height;
  bool _readable;
  std::vector<eng::Color> _pixels;
};
