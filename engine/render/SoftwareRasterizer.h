#pragma once
// The software device's triangle filler: indexed triangles with per-vertex colour, an optional
// texture (nearest texel, clamped) and the four blend modes, into an ARGB8888 pixel buffer.
// Follows SDL's conventions (pixel centres at +0.5, texture v down) so that a headless frame looks
// like the window's. Each pixel is filled once per triangle pair sharing an edge (left and top
// edges in, right and bottom edges out), so translucent quads show no seam.
#include <cstdint>
#include <span>

#include "engine/render/RenderDevice.h"
#include "engine/render/Vertex.h"

namespace eng {

struct RasterTarget {
  uint32_t* pixels = nullptr;
  int width = 0, height = 0;
  int pitch = 0;    // pixels per row
  PixelRect clip;   // drawing stays inside; must lie within the buffer
  int rowStep = 1;  // fills only rows y with y % rowStep == rowPhase, so threads can share a frame
  int rowPhase = 0;
};

struct RasterTexture {
  const uint32_t* pixels = nullptr;
  int width = 0, height = 0;
  int pitch = 0;  // pixels per row
};

// Indices must be valid for vertices (checked by the caller).
void RasterizeTriangles(const RasterTarget& target, std::span<const Vertex> vertices,
                        std::span<const int> indices, const RasterTexture* texture, BlendMode blend);

}  // namespace eng
