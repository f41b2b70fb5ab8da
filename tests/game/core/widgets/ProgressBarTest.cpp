/*
 * Fills a bar and checks that its percentage is shown and that its event comes one frame after the
 * full bar was drawn, and only once.
 */
#include "game/core/widgets/ProgressBar.h"

#include "engine/ui/Text.h"
#include "support/UiTest.h"

using ProgressBarTest = UiTest;

TEST_F(ProgressBarTest, IsDoneOnceAFrameAfterItWasShownFull) {
  const auto bar = Spawn<ProgressBar>("template: ui/ProgressBar");
  int done = 0;
  bar->onDone.Add(bar.Get(), [&] { ++done; });
  bar->SetValue(0.42f);
  RunFrames(3);
  EXPECT_EQ(Named<Text>("Percent").GetText(), "42%");
  bar->SetValue(1);
  RunFrames();
  EXPECT_EQ(done, 0);
  RunFrames();
  EXPECT_EQ(done, 1);
  RunFrames(5);
  EXPECT_EQ(done, 1);
}
