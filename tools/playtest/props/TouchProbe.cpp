/*
 * Turns touches, keys, focus and launches into state and log lines that can be checked from
 * outside. OnStart leaves traces in the saved data and the preferences, and OnUpdate counts
 * fingers and obeys the keys on each frame. The shown state mixes counters kept here with
 * functions that ask the engine afresh.
 */
#include <csignal>

#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/maths/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/clock/DateTime.h"
#include "engine/platform/files/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"
#include "game/storage/SavedData.h"

// Shows what reaches the game from outside, for the plays that test playtest itself. The back key quits, the space
// key logs an error, backspace crashes, and a finger drags the camera sideways as in a room.
class TouchProbe : public Component {
 public:
  void OnStart() override {
    Quobblix::SavedData::SetJSON("Probe", R"({"Started":true})");
    // Continues from the stored number, so it goes on across launches, while lifts and cancels
    // begin at zero in each.
    Preferences::Instance().SetInt("launches", Preferences::Instance().GetInt("launches") + 1);
    wanderer->SetPosition({Random::Range(-3.f, 3.f), Random::Range(1.f, 3.f), 0});
  }

  void OnUpdate() override {
    for (const Touch& touch : Input::Touches()) {
      if (touch.phase == TouchPhase::Ended) ++lifts;
      if (touch.phase == TouchPhase::Canceled) ++cancels;
    }
    // A second finger stops the drag.
    if (Input::TouchCount() == 1) DragCamera(Input::GetTouch(0).deltaPosition.x);
    if (Input::KeyWentDown(KeyCode::Escape)) Engine::RequestQuit();
    if (Input::KeyWentDown(KeyCode::Space)) Log::Error("The probe complains");
    // This signal cannot be caught, so OnApplicationQuit gets no chance to log its line.
    if (Input::KeyWentDown(KeyCode::Backspace)) std::raise(SIGKILL);
    wanderer->Rotate(Random::Range(0.f, 6.f));
  }

  void OnApplicationFocus(bool hasFocus) override { focused = hasFocus; }
  void OnApplicationQuit() override { Log::Info("The probe quits"); }

 private:
  static void DragCamera(float pixels) {
    const Ref<Camera> camera = Camera::Main();
    // The view is twice the orthographic size high. With size 5 on a screen 1000 high, 100 pixels
    // make 1 unit. The minus moves the camera against the finger, so the scene follows it.
    camera->Object().Translate({-pixels * 2 * camera->OrthographicSize() / Screen::Size().y, 0, 0});
  }

  int Fingers() const { return Input::TouchCount(); }
  Vec2 Pointer() const { return glm::round(Input::PointerPosition()); }
  int ScreenWidth() const { return Screen::Width(); }
  std::string Now() const { return DateTime::UtcNow().ToRoundTrip(); }

  Ref<GameObject> wanderer;
  int lifts = 0;
  int cancels = 0;
  bool focused = true;
  SHOWN_STATE(lifts, cancels, focused, Fingers(), Pointer(), ScreenWidth(), Now())
  DESIGNER_FIELDS(TouchProbe, Component, wanderer)
};

REGISTER(TouchProbe)
