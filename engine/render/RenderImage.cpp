/*
 * Constructor and destructor are defined here because destroying the canvas needs SoftwareDevice
 * complete.
 */
#include "engine/render/RenderImage.h"

#include "engine/render/SoftwareDevice.h"
#include "engine/render/Texture.h"

namespace eng {

RenderImage::RenderImage() = default;
RenderImage::~RenderImage() = default;

}  // namespace eng
