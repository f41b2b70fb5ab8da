/*
 * Checks how the game's helpers read text and machine facts: version strings, numbers and dates
 * written in different national styles, the device's memory class and the package list. The tests
 * change the shared Device and GameSettings objects, and the helpers read them at the call, so
 * each setting must come before the check that depends on it.
 */
#include "game/bridges/SystemUtils.h"

#include "engine/platform/Device.h"
#include "game/bridges/DeviceInfoManager.h"
#include "game/bridges/MathUtils.h"
#include "game/bridges/PackageVersions.h"
#include "game/config/GameSettings.h"
#include "support/ServicesTest.h"

namespace {

using testing::Contains, testing::Property, testing::SizeIs;
using SystemUtilsTest = ServicesTest;

TEST_F(SystemUtilsTest, VersionCodes) {
  // Three decimal digits are kept for each lower part: 1 * 1'000'000 + 2 * 1'000 + 3 = 1'002'003.
  // The way back joins the parts with underscores, not dots.
  EXPECT_EQ(SystemUtils::ConvertVersionStringToCode("1.2.3"), 1'002'003);
  EXPECT_EQ(SystemUtils::ConvertVersionCodeToString(1'002'003), "1_2_3");
  for (const char* bad : {"1.2b", "", "1..2", "3.0.0.0"}) {
    EXPECT_EQ(SystemUtils::ConvertVersionStringToCode(bad), -1) << bad;
    // Taking the errors in each round keeps the count at one for each bad string.
    EXPECT_THAT(TakeErrors(), SizeIs(1));
  }
}

TEST_F(SystemUtilsTest, NumbersOfAnyCountry) {
  const std::pair<const char*, double> cases[] = {
      {"1,5", 1.5}, {" -1.5 ", -1.5}, {"1,234.5", 1234.5}, {"1.234,5", 1234.5}, {"1E-05", 1e-5}, {"abc", 9}, {"", 9}};
  // The 9 is the fallback for text that is no number. When both separators occur, the last one is
  // the decimal mark, so "1,234.5" and "1.234,5" are the same number.
  for (const auto& [text, number] : cases) EXPECT_EQ(MathUtils::ParseDouble(text, 9), number) << text;
  EXPECT_EQ(MathUtils::ParseFloat("NaN", 9), 9);
}

TEST_F(SystemUtilsTest, ADateFarAheadIsRepairedOrRefused) {
  const DateTime fallback({2000});
  // The month is read first, so 6/5 is June 5, while 25/5 can only have the day first. 12/5 as
  // December 5 lies too far ahead and is turned round to May 12. 12/7 is refused both ways, and
  // 12/25 has no second reading.
  const std::pair<const char*, DateTime> cases[] = {{"6/5/2024", DateTime({2024, 6, 5})},
                                                    {"25/5/2024", DateTime({2024, 5, 25})},
                                                    {"12/5/2024", DateTime({2024, 5, 12})},
                                                    {"12/7/2024", fallback},
                                                    {"12/25/2024", fallback},
                                                    {"never", fallback}};
  for (const auto& [text, date] : cases) EXPECT_EQ(SystemUtils::DateTimeParse(text, fallback), date) << text;
  // German dates put the day first, so 3.4. is April 3.
  Device::Instance().language = "de";
  EXPECT_EQ(SystemUtils::DateTimeParse("3.4.2024"), DateTime({2024, 4, 3}));
}

TEST_F(SystemUtilsTest, TheMemorySettingOrTheMachineGivesTheDeviceClass) {
  using enum DeviceInfoManager::DeviceCapabilitiesType;
  // The row with setting 0 falls back on these 2000 MB and lands in Low, between the 1500 and 2500
  // rows.
  Device::Instance().memoryMb = 2000;
  for (const auto& [setting, expected] :
       {std::pair{1499, Minimal}, {1500, Low}, {2500, High}, {3500, Maximum}, {0, Low}}) {
    GameSettings::Current().memoryMb = setting;
    EXPECT_EQ(DeviceInfoManager().DeviceCapabilities(), expected) << setting;
  }
  // The setting is still 0 from the last row, so the same 2000 MB now give Medium because of the
  // graphics API.
  Device::Instance().graphicsApi = "Vulkan";
  EXPECT_EQ(DeviceInfoManager().DeviceCapabilities(), Medium);
}

TEST_F(SystemUtilsTest, PackagesReportTheirVersions) {
  using Quobblix::PackageVersion;
  EXPECT_THAT(Quobblix::PackageVersions::Init(),
              Contains(Property(&PackageVersion::ToString, "Quobblix Base Package: 1.3.139 December 09, 2022")));
  EXPECT_EQ((PackageVersion{"QuobAds", "1"}).GetFormattedName(), "Quob Ads Package");
}

}  // namespace
