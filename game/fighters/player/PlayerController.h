#pragma once
// The game scene's single owner of players. With a skin collection it creates the one player from
// the active skin when created; without one, players are created on request (one per versus seat).
// A player created from the skin collection is steered by `_controls`, or when that is empty by the
// first control scheme in the loaded scenes. Players stay in the list until the scene ends. The controller
// does not position a player: the rules resurrect it at the segment's start.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/framework/managers/StaticInstance.h"

class BrumloSkin;
class CharacterSelectorItem;
class Controls;
class Player;
class SkinCollection;

class PlayerController : public StaticInstance<PlayerController> {
  ENG_TYPE(PlayerController, StaticInstance<PlayerController>)

  eng::Event<Player*> Create;
  SkinCollection* _skins = nullptr;
  eng::Ref<Controls> _controls;

  void Fields(eng::FieldVisitor& v);
  void OnCreate() override;

  Player* GetPlayer() const { return _player.Get(); }
  std::vector<Player*> GetPlayers() const;
  // Instantiates the skin's player template; nullptr (logged) when the skin or its template is
  // missing or is no Player. `controls` goes to the player's arrow movement before it starts. The
  // player becomes the scene camera's only target (enemies are added after it).
  Player* CreatePlayer(BrumloSkin* skin, Controls* controls = nullptr);
  // One player per versus seat, in list order, each with the seat's skin and corner scheme.
  void CreatePlayers(const std::vector<CharacterSelectorItem*>& selectorItems);
  // The players ordered by score, highest first, equal scores in creation order: the first of them;
  // nullptr without players.
  Player* GetPlayerWithHighestScore() const;
  // The same order: with one player that player; nullptr when the two best scores are equal.
  Player* GetPlayerInFront() const;
  void DisablePlayers();

 private:
  std::vector<Player*> PlayersByScore() const;

  eng::Ref<Player> _player;
  std::vector<eng::Ref<Player>> _players;
};
