/*
 * Runs the content check and reports each fault as a failure of its own, so one run lists them
 * all.
 */
#include "engine/assets/ContentCheck.h"

#include "support/EngineTest.h"

using ContentCheckTest = EngineTest;

TEST_F(ContentCheckTest, AllTheGamesContentIsSound) {
  for (const std::string& fault : CheckContent()) ADD_FAILURE() << fault;
}
