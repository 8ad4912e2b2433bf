#pragma once
// Shows a belt look on a UI image. The belts are drawn with vector shapes: a vector picture goes to
// the image's sibling vector image (the image keeps its size and shows no sprite), any other picture
// to the image itself at its native size. With `switchImage` the image is enabled only for a
// non-vector picture; without it the image's enabled state is left as it is.
#include <string>

namespace eng {
class Image;
}

void ShowBeltPicture(eng::Image& image, const std::string& picture, bool switchImage);
