#include "game/devtools/scenes/CustomAnimal.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/maths/Random.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Toggle.h"

namespace Quobblix::Utils::Debug {

REGISTER(CustomAnimal)

namespace {

// Stepping stops short of the last name, which only the random change shows.
constexpr int STEPPED_SKINS = 17;

// The attachment that a creature's skin, or else its skeleton's default skin, has under that name in that slot.
std::shared_ptr<const Attachment> AttachmentNamed(SkeletonAnimation& animal, int slot, const std::string& name) {
  if (const SharedSkin& skin = animal.GetSkeleton().GetSkin()) {
    if (auto found = skin->GetAttachment(slot, name)) return found;
  }
  return animal.Data()->DefaultSkin().GetAttachment(slot, name);
}

}  // namespace

std::string CustomAnimal::GetAnimalKindByIndex(int _index) { return EnumName(static_cast<AnimalSkin>(_index)); }

void CustomAnimal::OnCreate() {
  const std::vector<AnimalSkin> names = EnumValues<AnimalSkin>();
  if (skinKinds.size() != names.size()) {
    Log::Error("The workbench needs a kind for each of its {} skins, and has {}", names.size(), skinKinds.size());
    return;
  }
  // Each skin name is a copy of one of our kinds' skins, so that no kind's own skin is ever written to.
  for (size_t i = 0; i < names.size(); ++i) {
    const SharedSkin kind = baseAnimal->Data()->FindSkin(EnumName(skinKinds[i]));
    if (!kind) {
      Log::Error("The creatures have no skin {}", EnumName(skinKinds[i]));
      skins.clear();
      return;
    }
    skins.push_back(kind->Copy(EnumName(names[i])));
  }
}

void CustomAnimal::SetSkin(SkeletonAnimation& animal, const SharedSkin& skin) const {
  animal.LoadSkin(skin);
  animal.GetSkeleton().SetSlotsToSetupPose();
  animal.Advance(0);
}

void CustomAnimal::SetSkin(SkeletonAnimation& animal, const std::string& name) const {
  const auto skin = std::ranges::find_if(skins, [&](const SharedSkin& each) { return each->Name() == name; });
  if (skin != skins.end()) SetSkin(animal, *skin);
}

void CustomAnimal::NextBaseAnimal() {
  const int i = baseAnimalNum >= STEPPED_SKINS ? 0 : baseAnimalNum;
  const std::string name = GetAnimalKindByIndex(i);
  SetSkin(*donorA, name);
  SetSkin(*baseAnimal, name);
  baseAnimalText->SetText("Base Animal: " + name);
  baseAnimalNum = i + 1;
}

void CustomAnimal::NextCombineAnimal() {
  const int i = combineAnimalNum >= STEPPED_SKINS ? 0 : combineAnimalNum;
  const std::string name = GetAnimalKindByIndex(i);
  SetSkin(*donorB, name);
  SetSkin(*combineAnimal, name);
  combineAnimalText->SetText("Base Animal: " + name);
  combineAnimalNum = i + 1;
}

void CustomAnimal::ChangeBaseAnimal() {
  const std::string name = GetAnimalKindByIndex(Random::Range(0, static_cast<int>(EnumValues<AnimalSkin>().size())));
  SetSkin(*combineAnimal, name);
  baseAnimalText->SetText("Change Base To: " + name);
}

void CustomAnimal::Combine() {
  // From a copy of the first donor's skin: the skin that the donor and the base creature wear stays as it was.
  generatedSkin = donorA->GetSkeleton().GetSkin()->Copy("generatedSkin");
  slotFilter.clear();
  for (const Ref<Toggle>& toggle : slotFilterToggle) {
    if (toggle->IsOn()) slotFilter.push_back(toggle->Object().Name());
  }
  const Rig& rig = skeletonAnimation->Data()->GetRig();
  for (int slot = 0; slot < static_cast<int>(rig.slots.size()); ++slot) {
    const std::string& name = rig.slots[slot].name;
    if (!skeletonAnimation->GetSkeleton().SlotAttachment(name)) continue;
    std::shared_ptr<const Attachment> chosen;
    if (std::ranges::find(slotFilter, name) != slotFilter.end()) chosen = AttachmentNamed(*combineAnimal, slot, name);
    if (!chosen) chosen = AttachmentNamed(*baseAnimal, slot, name);
    if (chosen) generatedSkin->SetAttachment(slot, name, std::move(chosen));
  }
  SetSkin(*skeletonAnimation, generatedSkin);
}

void CustomAnimal::Reset() { SetSkin(*skeletonAnimation, EnumName(AnimalSkin::bear)); }

std::string CustomAnimal::OutputSkin() const { return skeletonAnimation ? skeletonAnimation->SkinName() : ""; }

}  // namespace Quobblix::Utils::Debug
