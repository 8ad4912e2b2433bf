/*
 * Builds players from skins and answers questions about their ranking. A skin names a template
 * object, which is cloned, given its controls, listed, handed to the camera and then announced
 * through Create. One player is made at creation when a skin collection is set; CreatePlayers adds
 * one per selector item. The ranking queries work on a fresh list of the players that still exist.
 */
#include "game/fighters/player/PlayerController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/fighters/enemies/ArrowMovement.h"
#include "game/fighters/controls/Controls.h"
#include "game/fighters/player/Player.h"
#include "game/modes/ScoreItem.h"
#include "game/modes/versus/CharacterSelectorItem.h"
#include "game/progression/skins/BrumloSkin.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/world/camera/Camera2D.h"
#include "game/world/camera/Camera2DTargets.h"

void PlayerController::Fields(eng::FieldVisitor& v) {
  v("_skins", _skins);
  v("_controls", _controls);
}

void PlayerController::OnCreate() {
  StaticInstance<PlayerController>::OnCreate();
  if (!_skins) return;
  auto* skin = dynamic_cast<BrumloSkin*>(_skins->ActiveSkin());
  if (!skin) {
    eng::Debug::LogError("PlayerController: the active skin of " + _skins->name +
                         " is no BrumloSkin; give the collection fighter skins");
    return;
  }
  // Controls set in the fields win; otherwise the first one found in the scene is used, and with
  // none the player is created without controls.
  if (!_controls) {
    std::vector<Controls*> found = eng::FindObjectsOfType<Controls>();
    if (!found.empty()) _controls.Reset(found.front());
  }
  CreatePlayer(skin, _controls.Get());
}

// _players may hold references whose player is gone; they are skipped here and stay in the list.
std::vector<Player*> PlayerController::GetPlayers() const {
  std::vector<Player*> out;
  for (auto& p : _players)
    if (p) out.push_back(p.Get());
  return out;
}

Player* PlayerController::CreatePlayer(BrumloSkin* skin, Controls* controls) {
  if (!skin) {
    eng::Debug::LogError("PlayerController.CreatePlayer: no skin given");
    return nullptr;
  }
  auto* original = dynamic_cast<eng::GameObject*>(skin->character.Object());
  Player* templatePlayer = original ? original->GetComponent<Player>() : nullptr;
  if (!templatePlayer) {
    eng::Debug::LogError("PlayerController.CreatePlayer: skin " + skin->GetId() +
                         " names no Player template (\"" + skin->character.path + "\")");
    return nullptr;
  }
  // The skin must be in place before the player's creation hooks run on the clone.
  BrumloSkin* previous = templatePlayer->skin;
  // The template lends the skin to its clone, since creation hooks run inside Instantiate. The old
  // value is put back straight after, so the shared template stays unchanged for the next player.
  templatePlayer->skin = skin;
  eng::GameObject* object = eng::Instantiate(*original);
  templatePlayer->skin = previous;
  Player* player = object ? object->GetComponent<Player>() : nullptr;
  if (!player) return nullptr;
  player->skin = skin;
  if (auto* movement = player->movement.Get()) movement->controls.Reset(controls);
  _players.emplace_back(player);
  // _player refers to the latest one created, so after CreatePlayers it is the last item that
  // succeeded.
  _player.Reset(player);
  if (Camera2D* camera = Camera2D::script())
    if (Camera2DTargets* targets = camera->targets.Get()) targets->SetTarget(object, true);
  // Invoked last, so listeners find the player already listed, with its skin and controls in
  // place.
  Create.Invoke(player);
  return player;
}

void PlayerController::CreatePlayers(const std::vector<CharacterSelectorItem*>& selectorItems) {
  for (CharacterSelectorItem* item : selectorItems)
    if (item) CreatePlayer(item->GetSkin(), item->GetControls());
}

std::vector<Player*> PlayerController::PlayersByScore() const {
  std::vector<Player*> players = GetPlayers();
  auto scoreOf = [](const Player* p) { return p->scoreItem ? p->scoreItem->GetScore() : 0.0f; };
  // Highest first, and the stable sort keeps creation order among equals: scores 5, 8, 5 give the
  // second player, then the first, then the third. A player without a score item counts as 0.
  std::stable_sort(players.begin(), players.end(),
                   [&](const Player* a, const Player* b) { return scoreOf(a) > scoreOf(b); });
  return players;
}

Player* PlayerController::GetPlayerWithHighestScore() const {
  std::vector<Player*> players = PlayersByScore();
  return players.empty() ? nullptr : players.front();
}

Player* PlayerController::GetPlayerInFront() const {
  std::vector<Player*> players = PlayersByScore();
  if (players.empty()) return nullptr;
  if (players.size() == 1) return players.front();
  auto scoreOf = [](const Player* p) { return p->scoreItem ? p->scoreItem->GetScore() : 0.0f; };
  // A tie at the top means nobody leads: 8, 8, 3 gives null, while 8, 5, 5 gives the first. A lone
  // player leads whatever the score.
  return scoreOf(players[0]) == scoreOf(players[1]) ? nullptr : players.front();
}

void PlayerController::DisablePlayers() {
  // The objects are only switched off; the players stay listed and can still be ranked.
  for (Player* p : GetPlayers()) p->gameObject().SetActive(false);
}
