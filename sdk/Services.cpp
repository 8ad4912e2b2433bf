/*
 * Keeps one pointer per outside service in a single shared record that the setters overwrite and
 * the getters return. A slot reads as null until something is installed, and access takes no lock.
 */
#include "sdk/Services.h"

namespace sdk {
namespace {
struct Slots {
  AnalyticsService* analytics = nullptr;
  EventStatsService* eventStats = nullptr;
  AttributionService* attribution = nullptr;
  PublisherSdk* publisher = nullptr;
  DeviceBridge* device = nullptr;
  BackendClient* backend = nullptr;
  SocialSdk* social = nullptr;
  ClipShareService* clipShare = nullptr;
};
// The record is built on first use, so a setter called while another file's statics are being
// initialized still finds it ready.
Slots& Current() {
  static Slots slots;
  return slots;
}
}  // namespace

AnalyticsService* Services::Analytics() {
  return Current().analytics;
}
EventStatsService* Services::EventStats() {
  return Current().eventStats;
}
AttributionService* Services::Attribution() {
  return Current().attribution;
}
PublisherSdk* Services::Publisher() {
  return Current().publisher;
}
DeviceBridge* Services::Device() {
  return Current().device;
}
// Replaces the pointer without touching the service held before; passing null empties the slot.
void Services::SetAnalytics(AnalyticsService* service) {
  Current().analytics = service;
}
void Services::SetEventStats(EventStatsService* service) {
  Current().eventStats = service;
}
void Services::SetAttribution(AttributionService* service) {
  Current().attribution = service;
}
void Services::SetPublisher(PublisherSdk* service) {
  Current().publisher = service;
}
void Services::SetDevice(DeviceBridge* service) {
  Current().device = service;
}
BackendClient* Services::Backend() {
  return Current().backend;
}
void Services::SetBackend(BackendClient* client) {
  Current().backend = client;
}
SocialSdk* Services::Social() {
  return Current().social;
}
void Services::SetSocial(SocialSdk* service) {
  Current().social = service;
}
ClipShareService* Services::ClipShare() {
  return Current().clipShare;
}
void Services::SetClipShare(ClipShareService* service) {
  Current().clipShare = service;
}
// Assigning a fresh record resets every slot through its default, so a new field with a null
// default needs no change here.
void Services::Clear() {
  Current() = Slots{};
}

}  // namespace sdk
