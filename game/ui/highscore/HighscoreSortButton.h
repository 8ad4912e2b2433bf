#pragma once
// A column head of a highscore list that sorts the list by its column: a click goes ascending,
// descending, then back to the board's own rank order. Its label shows the column's name with an
// arrow for the direction, and follows language changes. With a SortButtonGroup over the heads only
// one column sorts at a time.
#include <string>

#include "engine/ui/Text.h"
#include "game/framework/ICustomLocalization.h"
#include "game/ui/buttons/UISortButton.h"
#include "game/ui/highscore/HighscoreList.h"

class HighscoreSortButton : public UISortButton, public ICustomLocalization {
  ENG_TYPE(HighscoreSortButton, UISortButton)

  eng::Ref<HighscoreList> _list;
  HighscoreList::SortColumn _column = HighscoreList::SortColumn::SCORE;
  eng::Ref<eng::Text> _label;
  std::string _term;  // the column's name, a localization term

  void Fields(eng::FieldVisitor& v);

  void OnCreate() override;
  void OnDestroy() override;
  void OnStart() override;
  void SetNone() override { Apply(); }
  void SetAscending() override { Apply(); }
  void SetDescending() override { Apply(); }
  void Translate() override { UpdateLabel(); }

 private:
  void Apply();
  void UpdateLabel();
};
