/*
 * Reads a campaign's conversion steps from JSON text and writes them back under the same member
 * names, so what ToString gives can go through FromJson again.
 */
#include "game/ads/quobads/ConversionModel.h"

#include "engine/json/Json.h"

namespace Quobblix {
namespace {

// A missing member and a JSON null both give empty text, so the caller can't tell them apart from
// "".
std::string Text(const Json& object, std::string_view name) {
  const Json* member = object.Find(name);
  return member && !member->IsNull() ? member->AsString() : "";
}

}  // namespace

std::optional<ConversionModel> ConversionModel::FromJson(const std::string& text) {
  try {
    const Json document = Json::Parse(text);
    // The result is dropped; the call is there for its type check on the top value.
    document.AsObject();
    ConversionModel model{Text(document, "name"), Text(document, "keyword"), Text(document, "ad_type"), {}};
    // Missing or null levels leave the list empty, and ToString then writes it as [].
    if (const Json* levels = document.Find("levels"); levels && !levels->IsNull()) {
      for (const Json& level : levels->AsArray()) model.levels.push_back({Text(level, "keyword"), Text(level, "link")});
    }
    return model;
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

std::string ConversionModel::ToString() const {
  Json::Array list;
  for (const ConversionLevel& level : levels) {
    list.push_back(Json(Json::Object{{"keyword", Json(level.keyword)}, {"link", Json(level.link)}}));
  }
  return Json(Json::Object{{"name", Json(name)},
                           {"keyword", Json(keyword)},
                           {"ad_type", Json(ad_type)},
                           {"levels", Json(std::move(list))}})
      .DumpIndented();
}

}  // namespace Quobblix
