/*
 * A hand-set wall clock and offset give exact texts for DateTime to write and read back. Exact
 * text carries seven decimals of a second; Parse takes freer forms and yields nothing for what it
 * cannot read. Sums past either end of time stop there.
 */
#include "engine/platform/clock/DateTime.h"

#include "engine/platform/clock/WallClock.h"
#include "support/EngineTest.h"

namespace {

using DateTimeTest = EngineTest;

TEST_F(DateTimeTest, TheRoundTripTextNamesTheSameMomentInAnyZone) {
  WallClock::Instance().Set(DateTime({2024, 2, 29, 23, 30}), TimeSpan::FromMinutes(-210));
  // The unit is 100 ns, so 1234567 of them make the .1234567 s below; 23:30 less 210 minutes is
  // 20:00.
  WallClock::Instance().Advance({1234567});
  const std::string text = DateTime::Now().ToRoundTrip();
  EXPECT_EQ(text, "2024-02-29T20:00:00.1234567-03:30");
  EXPECT_EQ(DateTime::UtcNow().ToRoundTrip(), "2024-02-29T23:30:00.1234567Z");
  EXPECT_NEAR(DateTime::Now().UnixSeconds(), 1709249400.123, 0.001);

  WallClock::Instance().Set(DateTime({2025}), TimeSpan::FromHours(2));
  // The offset written is the clock's present one: 20:00 at -03:30 is 23:30 UTC, and two hours on
  // falls past the leap day.
  EXPECT_EQ(DateTime::ParseRoundTrip(text)->ToRoundTrip(), "2024-03-01T01:30:00.1234567+02:00");
  EXPECT_FALSE(DateTime::ParseRoundTrip("2024-02-29T20:00:00"));
}

TEST_F(DateTimeTest, TheEndsOfTimeSurviveTextAndArithmetic) {
  EXPECT_EQ(DateTime::MinValue().AddDays(-1).ToRoundTrip(), "0001-01-01T00:00:00.0000000");
  EXPECT_EQ(DateTime::MaxValue().AddSeconds(1e300).ToRoundTrip(), "9999-12-31T23:59:59.9999999");
  EXPECT_EQ(DateTime::ParseRoundTrip(DateTime::MaxValue().ToRoundTrip()), DateTime::MaxValue());
}

TEST_F(DateTimeTest, ReadsTheFormsOfManyCountries) {
  const DateTime expected({2022, 12, 5, 22, 7, 9});
  for (const char* text : {"2022-12-05T22:07:09", "12/5/2022 10:07:09 PM", "12/05/22 10:07:09 p. m.",
                           "2022. 12. 05. 22:07:09", "5 December 2022 22.07.09", "Dec 5, 2022 22:07:09"}) {
    EXPECT_EQ(DateTime::Parse(text), expected) << text;
  }
  EXPECT_EQ(DateTime::Parse("05.12.2022 22:07:09", DateOrder::DayFirst), expected);
  EXPECT_EQ(DateTime::Parse("12/5/2022 12:00 AM"), expected.Date());
  // 13/5/2022 is refused rather than read day first, as the month leads unless asked otherwise.
  for (const char* text : {"", "soon", "2023-02-29", "13/5/2022", "12/5/2022 24:00", "5 Smarch 2022", "1.2.3"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

}  // namespace
