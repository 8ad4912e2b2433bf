/*
 * Draws vector pictures as UI graphics and decides whether a content path is shown by the vector
 * image or by the plain image. ShowPicture switches one object between the two, while
 * UISpriteLookup lets plain images draw vector pictures as sprites. Both load the path as an asset
 * and test whether it is a VectorSprite.
 */
#include "game/ui/UIVectorImage.h"

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ContentSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/Resources.h"

void UIVectorImage::PopulateMesh(eng::UiMesh& mesh) const {
  mesh.Clear();
  // The fit scales by rectangle size over picture size, so a picture without width or height
  // cannot be fitted.
  if (!picture || picture->size.x <= 0 || picture->size.y <= 0) return;
  const eng::Rect r = rectTransform().rect();
  if (r.width <= 0 || r.height <= 0) return;
  PlaceTiled(mesh, r, [this](eng::UiMesh& m, const eng::Rect& cell) { DrawPicture(m, cell); });
}

void UIVectorImage::DrawPicture(eng::UiMesh& mesh, const eng::Rect& r) const {
  mesh.AddPicture(picture->shapes, picture->size, r, color());
}

bool ShowPicture(eng::Image& image, const std::string& picture) {
  auto* shapes = image.GetComponent<UIVectorImage>();
  auto* vector = shapes && !picture.empty() ? dynamic_cast<VectorSprite*>(Resources::LoadAsset(picture)) : nullptr;
  if (vector) {
    shapes->picture = vector;
    image.sprite.clear();
    image.SetEnabled(false);
    return true;
  }
  // Emptied so that the old vector picture is not drawn together with the sprite.
  if (shapes) shapes->picture = nullptr;
  image.sprite = picture;
  // The native size comes from the sprite, so this follows its assignment.
  if (!picture.empty()) image.SetNativeSize();
  image.SetEnabled(true);
  return false;
}

eng::UiDrawer::SpriteLookup UISpriteLookup(std::filesystem::path contentRoot) {
  auto files = eng::ContentSprites::Lookup(std::move(contentRoot));
  // Shared ownership lets copies of the returned function use one cache.
  auto pictures = std::make_shared<std::unordered_map<std::string, std::optional<eng::Sprite>>>();
  return [files = std::move(files), pictures](const std::string& name) -> const eng::Sprite* {
    auto it = pictures->find(name);
    if (it == pictures->end()) {
      std::optional<eng::Sprite> sprite;
      if (name.ends_with(".json"))
        if (auto* vector = dynamic_cast<VectorSprite*>(Resources::LoadAsset(name)); vector && !vector->shapes.empty()) {
          sprite = eng::Sprite{};
          sprite->picture = vector->shapes;
          sprite->pictureSize = vector->size;
        }
      // Names that are not vector pictures are stored as an empty optional, so the load is not
      // tried again for them.
      it = pictures->emplace(name, std::move(sprite)).first;
    }
    // Map elements stay in place when the map grows, so the returned pointer remains valid as long
    // as the cache lives.
    return it->second ? &*it->second : files(name);
  };
}
