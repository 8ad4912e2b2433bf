/*
 * Hands a push on in two steps: the break-off effect for its angle, then the ForceReceived
 * listeners with the unchanged values.
 */
#include "game/fighters/PushForceReceiver.h"

void PushForceReceiver::ApplyForce(float angle, eng::Vec2 velocity, float force, float forceRatio,
                                   eng::GameObject* other) {
  BreakOffEffect(angle);
  ForceReceived.Invoke(angle, velocity, force, forceRatio, other);
}
