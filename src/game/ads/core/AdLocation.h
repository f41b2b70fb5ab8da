/*
 * Holds the vocabulary of ad places and the record that ties one configured ad to one of them.
 * Game code names a place by a keyword constant, and AdServices asks the two group tests which
 * rules apply to it. Forced places must wait for timers, and soft ones are what the paid edition
 * still shows. A record shares its ad with other records and adds what is particular to the place,
 * such as rank and campaign.
 */
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"

namespace Quobblix {

// Only declared, because AdData.h includes this header. A shared_ptr member may hold an incomplete
// type; code that looks into the ad needs AdData.h.
class AdData;

// Names a place in the game where an ad may be shown. It only looks at its text, so do not keep one made of a string.
struct AdLocationKeyword {
  std::string_view keyword;

  // Compares the text and not the address, so a keyword built at run time equals the constant with
  // the same letters. The group tests below rely on it.
  bool operator==(const AdLocationKeyword&) const = default;
};

// One configured ad at one place.
struct AdLocation : Tracked {
  static constexpr AdLocationKeyword KEYWORD_START{"start"};
  static constexpr AdLocationKeyword KEYWORD_BETWEEN_SCENES{"between_scenes"};
  static constexpr AdLocationKeyword KEYWORD_MOVIE_THEATER{"movie_theater"};
  static constexpr AdLocationKeyword KEYWORD_SCENE_BANNER{"scene_banner"};
  // The text differs from the name. It is one place among the four of forced_locations, not a word
  // for the whole group.
  static constexpr AdLocationKeyword KEYWORD_BRANCH_END{"forced"};
  static constexpr AdLocationKeyword KEYWORD_PURCHASE_BRANCH{"purchase_branch"};
  static constexpr AdLocationKeyword KEYWORD_PURCHASE_UNLOCK_ALL{"purchase_unlock_all"};
  static constexpr AdLocationKeyword KEYWORD_PURCHASE_TIME_LIMIT{"purchase_time_limit"};
  static constexpr AdLocationKeyword KEYWORD_DRESS_UP_ITEM{"dressup_item"};
  static constexpr AdLocationKeyword KEYWORD_DECORATE_ITEM{"decorate_item"};
  static constexpr AdLocationKeyword KEYWORD_DRAWING_COLOR{"drawing_color"};
  static constexpr AdLocationKeyword KEYWORD_DRAWING_ITEM{"drawing_item"};
  static constexpr AdLocationKeyword KEYWORD_MAIN_MAP_PANEL{"main_map_panel"};
  static constexpr AdLocationKeyword KEYWORD_MAP_PANEL{"map_panel"};
  static constexpr AdLocationKeyword KEYWORD_START_PANEL{"start_panel"};
  static constexpr AdLocationKeyword KEYWORD_PURCHASE_LIVE{"purchase_live"};
  static constexpr AdLocationKeyword KEYWORD_INCREASE_STATUS{"increase_status"};
  static constexpr AdLocationKeyword KEYWORD_DRAG_ITEM{"drag_and_drop_item"};
  static constexpr AdLocationKeyword KEYWORD_REWARD_COINS{"reward_coins"};
  static constexpr AdLocationKeyword KEYWORD_DOUBLE_COINS{"double_coins"};
  static constexpr AdLocationKeyword KEYWORD_TOOL_UNLOCK{"tool_unlock"};
  static constexpr AdLocationKeyword KEYWORD_NOT_ENOUGH_COINS{"not_enough_coins"};
  static constexpr AdLocationKeyword KEYWORD_TIMED_GIFT{"timed_gift"};
  static constexpr AdLocationKeyword KEYWORD_CUSTOM_MORE_APPS{"custom_more_apps"};
  static constexpr AdLocationKeyword KEYWORD_WATCH_AD_BUTTON{"watch_ad_button"};
  // Forced too, but it waits only for the general timer; KEYWORD_BRANCH_END has a second one of
  // its own.
  static constexpr AdLocationKeyword KEYWORD_BRANCH_START_END{"branch_start_end"};
  // In none of the lists below, so it is neither forced nor soft: no timer holds it back, but the
  // paid edition refuses it.
  static constexpr AdLocationKeyword KEYWORD_DEBUG_CONSOLE{"debug_console"};

  // Ads that the player did not ask for; they keep a distance in time.
  static constexpr std::array forced_locations = {KEYWORD_START, KEYWORD_BETWEEN_SCENES, KEYWORD_BRANCH_END,
                                                  KEYWORD_BRANCH_START_END};
  // The only ones of the paid edition.
  static constexpr std::array soft_locations = {KEYWORD_START_PANEL, KEYWORD_MAIN_MAP_PANEL, KEYWORD_MAP_PANEL,
                                                KEYWORD_MOVIE_THEATER};
  // All but the console's.
  static constexpr std::array all_locations = {
      KEYWORD_START,           KEYWORD_BETWEEN_SCENES,   KEYWORD_MOVIE_THEATER,       KEYWORD_SCENE_BANNER,
      KEYWORD_BRANCH_END,      KEYWORD_PURCHASE_BRANCH,  KEYWORD_PURCHASE_UNLOCK_ALL, KEYWORD_PURCHASE_TIME_LIMIT,
      KEYWORD_DRESS_UP_ITEM,   KEYWORD_DECORATE_ITEM,    KEYWORD_DRAWING_COLOR,       KEYWORD_DRAWING_ITEM,
      KEYWORD_MAIN_MAP_PANEL,  KEYWORD_MAP_PANEL,        KEYWORD_START_PANEL,         KEYWORD_PURCHASE_LIVE,
      KEYWORD_INCREASE_STATUS, KEYWORD_DRAG_ITEM,        KEYWORD_REWARD_COINS,        KEYWORD_DOUBLE_COINS,
      KEYWORD_TOOL_UNLOCK,     KEYWORD_NOT_ENOUGH_COINS, KEYWORD_TIMED_GIFT,          KEYWORD_CUSTOM_MORE_APPS,
      KEYWORD_WATCH_AD_BUTTON, KEYWORD_BRANCH_START_END};

  // An unknown keyword gives false, and so is not held back by the forced timers.
  static bool IsLocationForced(AdLocationKeyword place) { return std::ranges::count(forced_locations, place) > 0; }
  static bool IsLocationSoft(AdLocationKeyword place) { return std::ranges::count(soft_locations, place) > 0; }

  // An owned copy, unlike the view in AdLocationKeyword. A keyword made from it is valid only
  // while this record lives and the string is unchanged.
  std::string keyword;
  int location_id = 0;
  // Sent to the ad tracker together with ad_id when an event has a location.
  int campaign_id = 0;
  int ad_id = 0;
  // Its weight in the draw.
  double fill_rate = 0;
  // Smaller comes first.
  int priority = 0;
  // Must be set before the location is shown or tracked: AdServices::TryShow and
  // AdService::TrackEvent use it without a check.
  std::shared_ptr<AdData> ad;
};

}  // namespace Quobblix

using Quobblix::AdLocation;
using Quobblix::AdLocationKeyword;
