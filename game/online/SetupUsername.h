#pragma once
// Gives a new account a random two-word display name ("Mighty Panda"): one word of _first, a space,
// one word of _last, each chosen uniformly. Lives across scene loads until the profile turns out to
// have a name or the new name was set, then destroys its own object. A name the service refuses
// leaves it waiting for the next PlayerProfileLoaded, which tries a new random name.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class SetupUsername : public eng::Component {
  ENG_TYPE(SetupUsername, eng::Component)

  std::vector<std::string> _first = {"Fast",     "Beasty", "Mighty",     "Rough",  "Kind",      "Slow",
                                     "Slippery", "Misty",  "Mysterious", "Rogue",  "Crazy",     "Weird",
                                     "Mutant",   "Blind",  "Kung-fu",    "Ninja",  "Tiny",      "Slimy",
                                     "Dancing",  "Broken", "Tired",      "Choppy", "Slim",      "Regular",
                                     "Bouncy",   "Funny",  "Mellow",     "Master", "Legendary", "Epic"};
  std::vector<std::string> _last = {
      "Snake", "Monkey",   "Kong",      "Moth",  "Lava",   "Punisher", "Bee",    "Viper",
      "Cobra", "Squirrel", "Dog",       "Lama",  "Turkey", "Frog",     "Pony",   "Worm",
      "Snail", "Racoon",   "Plankton",  "Puma",  "Lion",   "Mule",     "Donkey", "Horse",
      "Tiger", "Zebra",    "Elephant",  "Duck",  "Turtle", "Panda",    "Human",  "Cyclops",
      "Melon", "Banana",   "Pineapple", "Apple", "Dragon"};

  void Fields(eng::FieldVisitor& v);

  // Keeps the object across scene loads.
  void OnCreate() override;
  // Subscribes to the manager's PlayerProfileLoaded.
  void OnStart() override;
  // Removes both handlers while the manager still exists.
  void OnDestroy() override;

  // A random "first last" name; empty when either list is empty.
  std::string MakeName() const;
  void OnPlayerProfileLoaded();
  void OnDisplayNameUpdated();
};
