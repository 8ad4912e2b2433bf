/*
 * Resamples textures in the background through a single queue. Billinear checks a job and passes
 * it to the shared scaler, where AddToQue appends it and ProcessQue starts it if nothing is
 * running. Scale fills the result over several frames, raises the job's event and calls
 * QueItemProcessed, which starts the next job. _isBusy is what keeps two jobs from running
 * together, so it must be cleared only when a job has ended.
 */
#include "game/online/web/TextureScaler.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

TextureScaler* TextureScaler::GetInstance() {
  if (!s_instance) {
    eng::GameObject* go = eng::Engine::Current().CreateObject("TextureScaler");
    eng::DontDestroyOnLoad(go);
    s_instance.Reset(go->AddComponent<TextureScaler>());
  }
  return s_instance.Get();
}

bool TextureScaler::IsValidScaleSettings(const TextureScalerItem& item) {
  return item.texture && item.newWidth > 0 && item.newHeight > 0 && item.newWidth <= MAX_SIDE &&
         item.newHeight <= MAX_SIDE;
}

bool TextureScaler::IsTextureReadWriteEnabled(const PixelTexture& texture) {
  return texture.IsReadable();
}

void TextureScaler::Billinear(std::shared_ptr<TextureScalerItem> item) {
  if (!item || !IsValidScaleSettings(*item)) return;
  if (IsTextureReadWriteEnabled(*item->texture)) {
    if (TextureScaler* scaler = GetInstance()) scaler->AddToQue(std::move(item));
  } else {
    // Raised within this call, so the handler must be added before the job is passed in.
    item->DispatchOnCantScale();
  }
}

void TextureScaler::AddToQue(std::shared_ptr<TextureScalerItem> item) {
  _que.push_back(std::move(item));
  ProcessQue();
}

void TextureScaler::ProcessQue() {
  if (_isBusy || _que.empty()) return;
  std::shared_ptr<TextureScalerItem> item = std::move(_que.front());
  _que.pop_front();
  // Set before the routine starts, so a job added from then on waits in the queue.
  _isBusy = true;
  StartRoutine(Scale(std::move(item)));
}

void TextureScaler::QueItemProcessed() {
  _isBusy = false;
  ProcessQue();
}

eng::Routine TextureScaler::Scale(std::shared_ptr<TextureScalerItem> item) {
  const std::shared_ptr<const PixelTexture> sourceRef = item->texture;  // kept for the whole job
  const PixelTexture& source = *sourceRef;
  const int width = item->newWidth;
  const int height = item->newHeight;
  auto result = std::make_shared<PixelTexture>(source.Name(), width, height);
  std::vector<eng::Color>& pixels = result->Pixels();
  const float incX = 1.0f / static_cast<float>(width);
  const float incY = 1.0f / static_cast<float>(height);
  // The job's own rate comes first, then the scaler's, then 1, so the remainder below never
  // divides by zero.
  const int rate = item->pixelPerFrame > 0 ? item->pixelPerFrame : (_pxPerFrame > 0 ? _pxPerFrame : 1);
  const size_t count = pixels.size();
  for (size_t px = 0; px < count; ++px) {
    const size_t column = px % static_cast<size_t>(width);
    const size_t row = px / static_cast<size_t>(width);
    pixels[px] = source.GetPixelBilinear(incX * static_cast<float>(column), incY * static_cast<float>(row));
    // Pauses after pixel 0 and then after every rate-th pixel: 10000 pixels at a rate of 200 take
    // 50 pauses.
    if (px % static_cast<size_t>(rate) == 0) co_await eng::NextFrame();
  }
  item->textureScaled = result;
  // Still busy while the handlers run, so a job they add is only queued and starts after those
  // already waiting.
  item->SetScaledTexture(item.get());
  QueItemProcessed();
}

void TextureScaler::OnDestroy() {
  // The check keeps another scaler's reference intact; once cleared, the next GetInstance creates
  // a new scaler.
  if (s_instance == this) s_instance.Reset();
}
