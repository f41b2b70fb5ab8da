/*
 * Follows a link from its text to the method it calls. The first tests launch the whole game and
 * count how often a link opened it. The later ones spawn a manager with a configuration of their
 * own and two FarmLinks, which note the calls they receive. Between these, the parsing of queries
 * and the conversion of values are tested alone. A call passes the list of enabled links, then the
 * controllers under the same scheme and host, and last the conversion of each argument.
 */
#include "engine/platform/AppLinks.h"
#include "game/bridges/SDKDebug.h"
#include "game/bridges/deeplinking/DeepLinkingManager.h"
#include "support/ServicesTest.h"

#include <fmt/ranges.h>

NAMED_ENUM(Barn, Cows, Hens)

namespace {

using namespace Quobblix;
using namespace Quobblix::DeepLinking;
using testing::ElementsAre, testing::IsEmpty, testing::SizeIs, testing::HasSubstr;

// Notes each call of its routes.
class FarmLinks : public DeepLinkController {
 public:
  std::optional<DLControllerAttribute> Controller() const override {
    // Stands for a controller class without the attribute, which the manager must refuse.
    if (bare) return std::nullopt;
    return DLControllerAttribute{"derivozo", "deeplink"};
  }
  std::vector<DeepLinkRoute> Routes() override {
    // The names are matched to the arguments of Feed by position, so the two lists must keep the
    // same order. The slashes around the route do not matter: links to deeplink/Feed reach it.
    return {Route(this, "/Feed/", &FarmLinks::Feed, {"count", "barn", "days", "name"}),
            Route(this, "Game", &FarmLinks::Game)};
  }
  std::string TypeName() const override { return "FarmLinks"; }

  void Feed(int count, Barn barn, std::vector<int> days, std::string name) {
    // Empty days and an empty name leave two spaces at the end, which is why the tests expect "0
    // Cows  ".
    heard.push_back(fmt::format("{} {} {} {}", count, EnumName(barn), fmt::join(days, ","), name));
  }
  void Game() { heard.push_back(label + " game"); }

  std::vector<std::string> heard;
  std::string label = "farm";
  bool bare = false;
  DESIGNER_FIELDS(FarmLinks, DeepLinkController)
};
REGISTER(FarmLinks)

class DeepLinkTest : public ServicesTest {
 protected:
  // The launch link is set through a static call, outside the fixture, so it is cleared to keep it
  // from the next test.
  ~DeepLinkTest() override { AppLinks::SetLaunchLink(""); }

  void LaunchWith(const std::string& link) {
    // Must be set first, because the game looks at the link while it launches.
    AppLinks::SetLaunchLink(link);
    Launch();
  }
  size_t Opened() const { return Logged("Opened from deep link").size(); }
};

TEST_F(DeepLinkTest, TheGamesLinkAtLaunchOpensItOnceWhateverTheCaseOfSchemeAndHostAndTheSlashes) {
  // Scheme and host ignore case, doubled and trailing slashes are dropped, and a query or fragment
  // does not keep the route from matching.
  for (const char* link : {"derivozo://deeplink/Game", "DERIVOZO://DeepLink/Game", "derivozo://deeplink//Game/",
                           "derivozo://deeplink/Game?x=1#top"}) {
    LaunchWith(link);
    EXPECT_EQ(Opened(), 1u) << link;
    Quit();
  }
}

TEST_F(DeepLinkTest, OtherLinksOpenNothingAndBreakNothing) {
  // The game refuses this link for its length, although the query parser alone accepts a value ten
  // times as long, as a later test shows.
  const std::string longValue = "derivozo://deeplink/Game?x=" + std::string(100'000, 'a');
  // The path does respect case, so "game" is not "Game". The others have a foreign scheme, a key
  // given twice, a value that is too long, no slashes after the scheme, a space in the host, or no
  // scheme at all.
  for (const std::string& link :
       {std::string("derivozo://deeplink/game"), std::string("stagixdl://deeplink/Game"),
        std::string("derivozo://deeplink/Game?a=1&a=2"), longValue, std::string("derivozo:deeplink/Game"),
        std::string("derivozo://deep link/Game"), std::string("not a link")}) {
    LaunchWith(link);
    EXPECT_EQ(Opened(), 0u) << link.substr(0, 60);
    Quit();
  }
}

TEST_F(DeepLinkTest, ALinkWhileRunningOpensAsOneAtLaunchDoes) {
  Launch();
  RunFrames(2);
  EXPECT_EQ(Opened(), 0u);
  // Two links to the same place count as two openings, as repeated links are not merged.
  AppLinks::Instance().Open("derivozo://deeplink/Game");
  AppLinks::Instance().Open("derivozo://deeplink/Game/?");
  EXPECT_EQ(Opened(), 2u);
}

TEST(QueryStringTest, KeysAndValuesFollowTheRuleOfTheLink) {
  const auto Query = [](const std::string& link) { return UriExtensions::ParseQueryString(*Uri::Parse(link)); };
  using Map = std::map<std::string, std::string, std::less<>>;
  // A key without a value and a value without a key are dropped. Values keep their escapes here,
  // and a second question mark separates pairs just as an ampersand does.
  EXPECT_EQ(Query("a://b/c?x=1&y.z=%20two&empty=&=3&_k=v?w=5"),
            (Map{{"x", "1"}, {"y.z", "%20two"}, {"_k", "v"}, {"w", "5"}}));
  // An ampersand directly after the path starts the query too.
  EXPECT_EQ(Query("a://b/c&p=path?q=query"), (Map{{"p", "path"}, {"q", "query"}}));
  // A key may not begin with a dot, and a key without an equals sign is left out.
  EXPECT_EQ(Query("a://b/c?.x=1&x"), Map());
  // A repeated key makes the whole query invalid, which is different from a valid query with no
  // pairs.
  EXPECT_EQ(Query("a://b/c?x=1&x=2"), std::nullopt);
  const std::string huge(1'000'000, 'v');
  EXPECT_EQ(Query("a://b/c?k=" + huge)->at("k").size(), huge.size());
}

// A manager of its own, enabling only derivozo://deeplink/Feed, with the farm's links registered.
class DeepLinkRoutesTest : public EngineTest {
 protected:
  DeepLinkRoutesTest() {
    // Game is disabled for android and listed only for ios, so its link must stay without effect
    // in these tests.
    AddContent(
        "farm/links",
        "type: DeepLinkConfigObject\n"
        "platform_deep_link_data:\n"
        "  - {platform: android, deep_links: [{scheme: derivozo, authority: deeplink, route: Feed},\n"
        "                                     {enabled: false, scheme: derivozo, authority: deeplink, route: Game}]}\n"
        "  - {platform: ios, deep_links: [{scheme: derivozo, authority: deeplink, route: Game}]}\n");
    // First is listed twice on purpose, so each test starts with one warning in its reports.
    // Second is left out, and tests register it when they need it.
    root = Spawn(R"(
      name: Links
      DeepLinkingManager: {deep_link_config: farm/links, controllers: [First, First]}
      children:
        - {name: First, FarmLinks: {}}
        - {name: Second, FarmLinks: {}}
    )");
    farm = root->Find("First")->GetComponent<FarmLinks>();
    second = root->Find("Second")->GetComponent<FarmLinks>();
    second->label = "second";
    manager = root->GetComponent<DeepLinkingManager>();
  }
  static std::vector<std::string> Reports() {
    std::vector<std::string> lines;
    for (const auto& entry : SDKDebug::Instance().logQueue) {
      // The queue has its newest entry first. Inserting at the front turns it round, so index 0 is
      // the warning from the spawn.
      if (entry.service_name == SDKDebug::ServiceName::DeepLinking) lines.insert(lines.begin(), entry.message);
    }
    return lines;
  }

  Ref<GameObject> root;
  Ref<FarmLinks> farm;
  Ref<FarmLinks> second;
  Ref<DeepLinkingManager> manager;
};

TEST_F(DeepLinkRoutesTest, QueryValuesBecomeTheArgumentsAndMissingOnesTheirDefaults) {
  manager->OnDeepLinkActivated("derivozo://deeplink/Feed?count=3&barn=Hens&days=1;2;3&name=Old%20Mac");
  // An empty count is treated as missing and becomes 0, while the number 1 names Hens.
  manager->OnDeepLinkActivated("derivozo://deeplink/Feed?count=&barn=1");
  manager->OnDeepLinkActivated("derivozo://deeplink/Game");
  EXPECT_THAT(farm->heard, ElementsAre("3 Hens 1,2,3 Old Mac", "0 Hens  "));
  EXPECT_THAT(Reports(),
              ElementsAre("[DeepLinking] Warning! Deep link controller of type 'FarmLinks' already registered"));
}

TEST_F(DeepLinkRoutesTest, AValueThatDoesNotConvertIsReportedAndTheCallStillHappens) {
  // None of the three values converts: a word for a number, 7 for an enumeration of two, and a
  // list with one bad element, which discards the whole list. Each falls back to its default.
  manager->OnDeepLinkActivated("derivozo://deeplink/Feed?count=many&barn=7&days=1;x");
  EXPECT_THAT(farm->heard, ElementsAre("0 Cows  "));
  const std::vector<std::string> reports = Reports();
  // The warning from the spawn plus one error for each bad value.
  ASSERT_THAT(reports, SizeIs(4));
  EXPECT_EQ(reports[1],
            "[DeepLinking] Error! Provided parameter count cannot be converted to Int32. \n"
            "Full message: Input string was not in a correct format.");
  EXPECT_THAT(reports[2], HasSubstr("parameter barn cannot be converted to Enum"));
  EXPECT_THAT(reports[3], HasSubstr("parameter days cannot be converted to Int32[]"));
}

TEST_F(DeepLinkRoutesTest, ControllersOfOneKeyShareARouteListAndAGoneOneIsSkipped) {
  manager->RegisterController(second);
  manager->OnDeepLinkActivated("derivozo://deeplink/Feed?count=1");
  // Both controllers have the route, but only the one registered first is called.
  EXPECT_THAT(farm->heard, SizeIs(1));
  EXPECT_THAT(second->heard, IsEmpty());
  farm->Object().Destroy();
  RunFrames(1);
  manager->OnDeepLinkActivated("derivozo://deeplink/Feed?count=2");
  // With the first one destroyed, the same link moves on to the next controller instead of
  // failing.
  EXPECT_THAT(second->heard, ElementsAre("2 Cows  "));
}

TEST_F(DeepLinkRoutesTest, ABareControllerOrNoneIsReported) {
  // Set before registering, because that is when the attribute is needed.
  second->bare = true;
  manager->RegisterController(second);
  manager->RegisterController(nullptr);
  const std::vector<std::string> reports = Reports();
  ASSERT_THAT(reports, SizeIs(3));
  EXPECT_EQ(reports[1],
            "[DeepLinking] Error! Cannot register controller. Class 'FarmLinks' is missing DLControllerAttribute");
  EXPECT_EQ(reports[2], "[DeepLinking] Error! Cannot register a null controller");
}

TEST(DeepLinkConversionTest, EnumerationsTakeANameOrANumberThatNamesAMember) {
  const std::vector<std::pair<std::string, std::optional<Barn>>> cases = {
      {"Hens", Barn::Hens}, {"1", Barn::Hens}, {"0", Barn::Cows}, {"7", std::nullopt}, {"hens", std::nullopt}};
  for (const auto& [value, expected] : cases) {
    std::optional<Barn> converted;
    try {
      // A failed conversion throws and leaves the optional empty, which matches the nullopt
      // expected for 7 and for the lowercase name.
      converted = ConvertParameter<Barn>(value);
    } catch (const ConversionError&) {
    }
    EXPECT_EQ(converted, expected) << value;
  }
  // Escapes are resolved before the number is read: %32 is the character 2.
  EXPECT_THAT(ConvertParameter<std::vector<int>>("1;%32;3"), ElementsAre(1, 2, 3));
  // Trailing text is an error, so 12x does not become 12. The number below is refused because it
  // does not fit into 32 bits.
  EXPECT_THROW(ConvertParameter<int>("12x"), ConversionError);
  EXPECT_THROW(ConvertParameter<int>("99999999999"), ConversionError);
  EXPECT_THROW(ConvertParameter<std::string>("%zz"), ConversionError);
  // A plus sign stays a plus sign and is not read as a space, unlike in web forms.
  EXPECT_EQ(ConvertParameter<std::string>("a+b%26c"), "a+b&c");
  EXPECT_TRUE(ConvertParameter<bool>("True"));
  EXPECT_DOUBLE_EQ(ConvertParameter<double>("2.5"), 2.5);
}

}  // namespace
