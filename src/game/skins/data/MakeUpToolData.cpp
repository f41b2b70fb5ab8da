/*
 * Finds a tool's picture by slot; the returned reference points into the tool's own map.
 */
#include "game/skins/data/MakeUpToolData.h"

REGISTER(MakeUpToolData)

const Asset<Sprite>& MakeUpToolData::MakeUpSprite(MakeUpSlot slot) const {
  if (const Asset<Sprite>* sprite = makeUpSprites.Find(slot)) return *sprite;
  throw BadContent("the make-up tool " + Name() + " has no picture for " + EnumName(slot));
}
