#pragma once
// Downloads one image on its own object "TextureLoader" (kept across scene loads), raises onLoaded
// with itself once the request is done and then destroys its object. A failed download or an
// answer that is not an image gives an empty texture: the handler treats that as a failure.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/online/web/PixelTexture.h"

class TextureLoader : public eng::Component {
  ENG_TYPE(TextureLoader, eng::Component)

  eng::Event<TextureLoader*> onLoaded;

  static TextureLoader* Create();
  void LoadTexture(const std::string& url);
  std::shared_ptr<PixelTexture> GetTexture() const { return _texture; }
  const std::string& Url() const { return _url; }

  // PNG, JPEG and the other formats of the image library; nullptr (logged) for anything else.
  static std::shared_ptr<PixelTexture> Decode(const std::string& name,
                                              const std::vector<unsigned char>& bytes);

 private:
  eng::Routine Load();
  std::shared_ptr<PixelTexture> _texture;
  std::string _url;
};
