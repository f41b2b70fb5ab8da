/*
 * Draws and saves a fraction when the key is missing, then reads the saved number back in either
 * case.
 */
#include "game/analytics/InstallSample.h"

#include "engine/base/maths/Random.h"
#include "game/storage/SavedData.h"

namespace Quobblix {

InstallSample InstallSample::LoadOrDraw(const std::string& savedKey) {
  const bool isNew = !SavedData::HasKey(savedKey);
  if (isNew) SavedData::SetDouble(savedKey, Random::Stream().Fraction());
  return {SavedData::GetDouble(savedKey), isNew};
}

}  // namespace Quobblix
