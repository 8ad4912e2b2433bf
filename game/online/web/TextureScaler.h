#pragma once
// Bilinear copies of readable textures, one job at a time in arrival order, spread over frames at
// a fixed number of pixels per frame (200 unless the job asks for its own rate), so no frame
// stalls. The scaler lives on its own object from first use to the end of the run.
#include <deque>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/online/web/PixelTexture.h"

// One scaling job. Its events are raised on the main thread; a job keeps its source alive.
class TextureScalerItem {
 public:
  TextureScalerItem(std::shared_ptr<const PixelTexture> texture, int newWidth, int newHeight,
                    int pixelPerFrame = -1)
      : texture(std::move(texture)), newWidth(newWidth), newHeight(newHeight), pixelPerFrame(pixelPerFrame) {}

  eng::Event<TextureScalerItem*> onDoneScaling;
  eng::Event<TextureScalerItem*> onCantScale;
  std::shared_ptr<const PixelTexture> texture;
  std::shared_ptr<PixelTexture> textureScaled;
  int newWidth;
  int newHeight;
  int pixelPerFrame;  // <= 0: the scaler's rate

  void DispatchOnCantScale() { onCantScale(this); }
  void SetScaledTexture(TextureScalerItem* item) { onDoneScaling(item); }
};

class TextureScaler : public eng::Component {
  ENG_TYPE(TextureScaler, eng::Component)

  static constexpr int DEFAULT_PIXELS_PER_FRAME = 200;
  // Largest target side: a bigger job is taken as invalid (it would hold the queue for minutes).
  static constexpr int MAX_SIDE = 4096;

  // Queues a readable job; an unreadable source raises onCantScale at once; an invalid job (no
  // texture, a side of 0 or less) is dropped without an event.
  static void Billinear(std::shared_ptr<TextureScalerItem> item);
  // The scaler, created on first use on its own object "TextureScaler" kept across scene loads.
  static TextureScaler* GetInstance();
  static bool IsValidScaleSettings(const TextureScalerItem& item);
  static bool IsTextureReadWriteEnabled(const PixelTexture& texture);

  void AddToQue(std::shared_ptr<TextureScalerItem> item);
  void ProcessQue();
  void QueItemProcessed();
  bool IsBusy() const { return _isBusy; }
  size_t Queued() const { return _que.size(); }

  int _pxPerFrame = DEFAULT_PIXELS_PER_FRAME;

  void OnDestroy() override;

 private:
  eng::Routine Scale(std::shared_ptr<TextureScalerItem> item);
  bool _isBusy = false;
  std::deque<std::shared_ptr<TextureScalerItem>> _que;
  static inline eng::Ref<TextureScaler> s_instance;
};
