/*
 * Plays a song while the cat, and the visitor once it has arrived, dance beside the speaker.
 * EndEquip starts the song, the cat's own dance loop and a wait for the visitor. Dances in step
 * come from that wait or from a tap; they stop both solo loops and start them again at the end.
 * BeginRemove stops all routines before the cat leaves. ToggleVisibility is separate from this and
 * moves the speaker aside or back along the paths made in Init.
 */
#include "game/catroom/toys/ToyCatSpeaker.h"

#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/maths/Random.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/catroom/CatRoomAnimal.h"
#include "game/core/audio/SoundController.h"
#include "game/core/audio/lists/SoundListDataExtensions.h"
#include "game/core/audio/music/MainGameMusic.h"
#include "game/core/audio/music/MusicController.h"
#include "game/core/feedback/HoverFeedback.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(ToyCatSpeaker)

using SoundListDataExtensions::TryPlaySpatialSound;

namespace {

// A speaker standing alone has no list.
void Play(const Asset<CatRoomSoundListData>& sounds, CatRoomSounds sound, Ref<AudioSource>& source, float x,
          SoundSettings settings = {}) {
  if (sounds) TryPlaySpatialSound(sounds, sound, source, x, settings);
}

// Null when there is no music controller, so callers test it before use.
MainGameMusic* MainMusic() {
  const Ref<MusicController> music = MusicController::Current();
  return music ? &music->MainMusic() : nullptr;
}

}  // namespace

// A tap picks a beat other than the one playing.
void ToyCatSpeaker::OnLoaded() {
  if (playAnimations.size() < 2) throw BadContent("the speaker needs at least two playAnimations");
  if (idleAnimations.empty()) throw BadContent("the speaker needs an idle animation");
}

void ToyCatSpeaker::Init(Ref<CatRoomAnimal> visitor, Asset<CatRoomSoundListData> sounds) {
  CatRoomToy::Init(visitor, sounds);
  // Both paths are built from this resting place. The way back swaps the ends and the control
  // points of the way out, so it follows the same curve in reverse.
  initPosition = Object().LocalPosition();
  PlayRandomIdle();
  const float x = initPosition.x;
  const float y = initPosition.y;
  const float z = initPosition.z;
  // It springs up and over to the side, and comes back the same way.
  const Vec3 rest{x, y, z};
  const Vec3 high{x / X2_CONTROL_POINT_MODIFIER, y + Y2_CONTROL_POINT_MODIFIER, z};
  const Vec3 low{x / X1_CONTROL_POINT_MODIFIER, y + Y1_CONTROL_POINT_MODIFIER, z};
  const Vec3 aside{x + HIDE_POS_X_OFFSET, y, z};
  pathOnHide = {.start = rest, .startControl = high, .endControl = low, .end = aside};
  pathOnShowUp = {.start = aside, .startControl = low, .endControl = high, .end = rest};
}

void ToyCatSpeaker::PlayRandomIdle() {
  if (idleAnimations.empty()) return;
  skeletonAnimation->State().SetAnimation(0, Random::Pick(idleAnimations), true);
}

void ToyCatSpeaker::PlayOtherPlayAnim() {
  std::vector<AnimationRef> others;
  for (const AnimationRef& play : playAnimations) {
    if (!(play == lastPlayAnim)) others.push_back(play);
  }
  // Happens only if all entries are the same animation; the one playing then goes on.
  if (others.empty()) return;
  lastPlayAnim = Random::Pick(others);
  skeletonAnimation->State().SetAnimation(0, lastPlayAnim, true);
}

void ToyCatSpeaker::EndEquip() {
  CatRoomToy::EndEquip();
  // The handle is kept so that a dance in step can stop this loop.
  catDanceRoutine = StartRoutine(CatDanceLoop());
  StartRoutine(WaitForReduzu());
  if (hoverFeedback) hoverFeedback->SetCanHover(true);
  cat->FlipToDirection(Direction::Right);
  if (MainGameMusic* music = MainMusic()) music->SetMusicVolume(WorldTypeMusic::Garden, GARDEN_MUSIC_VOLUME);
  Play(soundList, CatRoomSounds::SpeakerSong, speakerSource, Object().Position().x,
       {.customPitch = 1, .isLooping = true});
  // Remembered so that the first tap can choose a different beat.
  lastPlayAnim = Random::Pick(playAnimations);
  skeletonAnimation->State().SetAnimation(0, lastPlayAnim, true);
}

// The cat dances a while and rests as long; the visitor dances on without a rest.
Routine ToyCatSpeaker::CatDanceLoop() {
  // Dance gives its length in seconds, and the wait is twice that: a dance of 4 s is followed by 4
  // s of rest.
  for (;;) co_await Seconds(2 * cat->Dance(CatDanceType::Random));
}

Routine ToyCatSpeaker::ReduzuDanceLoop() {
  // A dance that gave no length would loop within the frame.
  for (;;) co_await Seconds(std::max(reduzu->Dance(CatDanceType::Random), 0.1f));
}

// The visitor's walk to the speaker ends with it standing by, its state None.
Routine ToyCatSpeaker::WaitForReduzu() {
  // Also ends when there is no visitor, in which case the cat goes on dancing alone.
  co_await Until([this] { return !reduzu || reduzu->State() == AnimalState::None; });
  if (!reduzu) co_return;
  StartSyncedDance(CatDanceType::Fast, Random::Range(SYNCED_DANCE_DURATION_MIN, SYNCED_DANCE_DURATION_MAX));
}

void ToyCatSpeaker::StartSyncedDance(CatDanceType type, float duration) {
  // A tap may come during an earlier dance in step. Stopping that one keeps its ending from
  // starting the solo loops in the middle of the new dance.
  syncedDanceRoutine.Stop();
  syncedDanceRoutine = StartRoutine(SyncedDance(type, duration));
}

Routine ToyCatSpeaker::SyncedDance(CatDanceType type, float duration) {
  // The solo loops must stop first, or their next round would break into the shared dance. The
  // visitor must exist here; both callers check for it.
  catDanceRoutine.Stop();
  reduzuDanceRoutine.Stop();
  syncedDancing = true;
  reduzu->Dance(type);
  cat->Dance(type);
  co_await Seconds(duration);
  syncedDancing = false;
  reduzuDanceRoutine = StartRoutine(ReduzuDanceLoop());
  catDanceRoutine = StartRoutine(CatDanceLoop());
}

void ToyCatSpeaker::OnTouch(const SharedTouch& touch) {
  CatRoomToy::OnTouch(touch);
  if (state != ToyState::Equipped) return;
  if (hoverFeedback) hoverFeedback->SetHovering(true);
  // Each tap gives back some of the stay, never more than a whole one.
  equipedTimer = Math::Clamp(equipedTimer - EQUIP_DURATION_EXTENSION_ON_CLICK, 0, timeInToy);
  PlayOtherPlayAnim();
  // Until the visitor stands by, a tap only lengthens the stay and changes the beat. After that it
  // also starts a slow or a fast dance, with even chances.
  if (reduzu && reduzu->State() == AnimalState::None) {
    const CatDanceType type = Random::Value() < 0.5f ? CatDanceType::Slow : CatDanceType::Fast;
    StartSyncedDance(type, Random::Range(TAPPED_DANCE_DURATION_MIN, TAPPED_DANCE_DURATION_MAX));
  }
}

void ToyCatSpeaker::OnTouchEnd() {
  Touchable::OnTouchEnd();
  if (state == ToyState::Equipped && hoverFeedback) hoverFeedback->SetHovering(false);
}

void ToyCatSpeaker::BeginRemove() {
  // Ends the wait for the visitor as well as the dances, so none can begin while the cat leaves. A
  // stopped dance never reaches its own reset of syncedDancing, hence the next line.
  StopAllRoutines();
  syncedDancing = false;
  CatRoomToy::BeginRemove();
  if (reduzu) reduzu->SetStateFromOutside(AnimalState::ShowAffection);
  if (MainGameMusic* music = MainMusic()) music->FadeIn();
  if (const Ref<SoundController> sounds = SoundController::Current()) {
    // The member is emptied as the source is handed over, so OnDisable cannot cut the fade short.
    sounds->StopAudioSourceWithFade(std::exchange(speakerSource, nullptr), SONG_FADE_OUT);
  }
  // It lands a step before the speaker, on the floor there.
  beginPos.y -= 1;
  // The depth follows from y, so it is worked out again after y is lowered.
  beginPos.z = RoomBase::GetZFromY(beginPos.y);
  PlayRandomIdle();
}

// The song ends with the room.
void ToyCatSpeaker::OnDisable() {
  CatRoomToy::OnDisable();
  if (speakerSource) speakerSource->Stop();
  speakerSource = nullptr;
}

void ToyCatSpeaker::ToggleVisibility(bool visible) {
  // While inactive it changes nothing: no sound, no animation and no move.
  if (!Object().IsActiveInHierarchy()) return;
  // Only its way: a scale-in out of its present goes on.
  moveTween.Cancel();
  AnimationState& tracks = skeletonAnimation->State();
  if (visible) {
    Ref<AudioSource> unused;
    Play(soundList, CatRoomSounds::BoomboxAppear, unused, Object().Position().x);
    tracks.SetAnimation(0, showAnimation, false);
    // The idle is queued to follow the showing animation, which plays once.
    if (!idleAnimations.empty()) tracks.AddAnimation(0, Random::Pick(idleAnimations), true);
    moveTween = Tween::MoveLocalAlong(this, pathOnShowUp, SHOW_TIME).Ease(EaseType::easeInOutSine);
  } else {
    Ref<AudioSource> unused;
    Play(soundList, CatRoomSounds::BoomboxDisappear, unused, Object().Position().x, {.volume = 0.6f});
    tracks.SetAnimation(0, hideAnimation, false);
    // The delay lets the hiding animation begin before the speaker moves off. No idle is queued,
    // as it is on its way out.
    moveTween = Tween::MoveLocalAlong(this, pathOnHide, HIDE_TIME).Ease(EaseType::easeInOutSine).Delay(HIDE_DELAY);
  }
}
