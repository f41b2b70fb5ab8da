#include "engine/scene/Component.h"
#include "game/core/data/PlayerDataManager.h"

// Notes when the player leaves the game. The rooms grow trash and dirt for the time since then, and time spent playing
// must not count.
class LastTimeKeeper : public Component {
 public:
  void OnApplicationFocus(bool hasFocus) override {
    if (!hasFocus) NoteTime();
  }
  void OnApplicationQuit() override { NoteTime(); }

 private:
  static void NoteTime() { PlayerDataManager::Instance().SetLastTime(DateTime::Now()); }

  DESIGNER_FIELDS(LastTimeKeeper, Component)
};

REGISTER(LastTimeKeeper)
