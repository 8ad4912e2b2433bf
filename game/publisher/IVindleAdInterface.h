#pragma once
// The native ad road the publisher ad manager drives. Load callbacks take whether the ad loaded;
// show callbacks take each status of their request. Callbacks run on the main thread, later, when
// the native side answers; every request's callback is answered (see VindleSDKAdapter).
#include <functional>
#include <string>

#include "game/publisher/VindleIntersitialStatus.h"
#include "game/publisher/VindleVideoStatus.h"

class IVindleAdInterface {
 public:
  using LoadCallback = std::function<void(bool)>;
  using VideoCallback = std::function<void(VindleVideoStatus)>;
  using IntersitialCallback = std::function<void(VindleIntersitialStatus)>;

  virtual ~IVindleAdInterface() = default;

  virtual void Init() = 0;
  virtual void LoadBanner(LoadCallback _callback) = 0;
  virtual void LoadInterstitial(LoadCallback _callback, const std::string& interId) = 0;
  virtual void LoadVideo(LoadCallback _callback) = 0;
  virtual void LoadNative(LoadCallback _callback) = 0;
  virtual void ShowVideo(const std::string& eventPosition, VideoCallback _callback) = 0;
  virtual void ShowIntersitial(IntersitialCallback _callback, const std::string& interId) = 0;
  virtual void ShowBanner() = 0;
  virtual void RemoveBanner(bool _clean) = 0;
  virtual void ShowNative(float x, float y, float w, float h) = 0;
  virtual void RemoveNative(bool _clean) = 0;
  virtual void ShowCrossPromotion(const std::string& _url, LoadCallback _callback) = 0;
  virtual bool IsReadyVideo() = 0;
  virtual bool IsReadyIntersitial(const std::string& interId) = 0;
  virtual bool IsReadyBanner() = 0;
  virtual bool IsReadyNative() = 0;
};
