/*
 * Replaces the spaces once, on start; a text set later keeps its ordinary spaces.
 */
#include "game/core/util/NotBreakableText.h"

#include "engine/base/Strings.h"
#include "engine/ui/Text.h"

REGISTER(NotBreakableText)

void NotBreakableText::OnStart() {
  constexpr std::string_view NO_BREAK_SPACE = "\u00A0";
  const Ref<Text> text = GetComponent<Text>();
  text->SetText(Strings::ReplaceAll(text->GetText(), " ", NO_BREAK_SPACE));
}
