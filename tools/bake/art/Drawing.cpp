/*
 * Turns one picture of a sheet into markup that stands on its own. Flatten reads the picture's
 * settings, wraps it in a group with the sheet's default attributes and lets a Flattener expand
 * the tree from there. Expanding replaces variables, styles and classes by plain attributes,
 * copies in whatever is referenced, and turns the data- effects into ordinary groups. Referenced
 * gradients and clips collect in one list of definitions, which is written before the drawing.
 * Scopes are mostly passed by value, so what an element sets reaches its content but not its
 * siblings.
 */
#include "bake/art/Drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <sstream>

#include "bake/art/Shapes.h"

namespace Art {

namespace {

// Expand drops children with these names; references are looked up in the sheet's shapes instead.
constexpr std::array NOT_DRAWN = {"defs", "style", "title", "desc"};
constexpr std::array ROOT_ONLY = {"xmlns", "xmlns:xlink", "viewBox", "width", "height", "id"};
// ReadSettings evaluates these for the whole picture. Expand strips them, so that they do not
// count as unknown settings.
constexpr std::array SETTINGS = {"data-scale", "data-rect", "data-border", "data-page", "data-opaque", "data-alone"};

// What an element inherits from those around it.
struct Scope {
  // Changes when a reference leads into another file, so that ids and classes are then looked up
  // there.
  const Sheet* sheet = nullptr;
  Variables variables;
  float strokeWidth = 1;
  std::vector<const XmlElement*> enclosing = {};  // the definitions that are being drawn
};

XmlElement With(XmlElement element, const Declarations& attributes) {
  for (const auto& [name, value] : attributes) element.Set(name, value);
  return element;
}

XmlElement Group(std::vector<XmlElement> children, Declarations attributes = {}) {
  return {.name = "g", .attributes = std::move(attributes), .children = std::move(children)};
}

// A picture's translate() only lays it out on the sheet: its own origin is the pivot.
XmlElement WithoutLayout(XmlElement picture) {
  const std::string transform = picture.Get("transform");
  // "translate(10 20) rotate(5)" keeps only " rotate(5)". A transform that begins with anything
  // else stays whole.
  if (transform.starts_with("translate(")) picture.Set("transform", transform.substr(transform.find(')') + 1));
  return picture;
}

// Draws the element's content twice: all outlines first, then all fills over them, which leaves one outline.
XmlElement Merged(XmlElement group, float strokeWidth) {
  // A stroke is centred on its edge and the fills cover its inner half, so it is drawn at double
  // width: 2 becomes 4, of which 2 remain visible outside. Both values are only inherited, so a
  // child with its own stroke or stroke-width keeps it.
  group.children = {Group(group.children, {{"stroke-width", fmt::to_string(strokeWidth * 2)}}),
                    Group(group.children, {{"stroke", "none"}})};
  return group;
}

// Draws a wide line in the stroke colour and a narrower one in currentColor over it. A width of 10
// with a stroke of 1 gives 12 under 10, which leaves an edge of 1 on either side. The other
// attributes, such as a transform, move to the group around both.
XmlElement Tube(XmlElement path, float width, float strokeWidth) {
  const XmlElement line = With(path.name == "g" ? Group(path.children) : TakeGeometry(path), {{"fill", "none"}});
  return Group({With(line, {{"stroke-width", fmt::to_string(width + strokeWidth * 2)}}),
                With(line, {{"stroke-width", fmt::to_string(width)}, {"stroke", "currentColor"}})},
               path.attributes);
}

// "6 rotate(60)": six copies, each moved by the transform once more than the one before.
XmlElement Repeated(const XmlElement& element, const std::string& repeat) {
  std::istringstream words(repeat);
  int count = 0;
  std::string step;
  if (!(words >> count) || !std::getline(words, step)) element.Fail("data-repeat must be a count and a transform");
  XmlElement copies = Group({});
  std::string transform;
  // "3 rotate(60)" gives the transforms "", " rotate(60)" and " rotate(60) rotate(60)", so the
  // first copy stays in place. A count of 0 gives an empty group.
  for (int copy = 0; copy < count; ++copy, transform += step) {
    copies.children.push_back(Group({element}, {{"transform", transform}}));
  }
  return copies;
}

// One instance serves one picture, because the definitions it gathers belong to that picture's
// markup.
class Flattener {
 public:
  explicit Flattener(SheetLibrary& library) : library(library) {}

  XmlElement Expand(XmlElement element, Scope scope);
  const XmlElement& Definitions() const { return definitions; }

 private:
  void ApplyStyle(XmlElement& element, Scope& scope);
  void ApplyClass(const std::string& name, XmlElement& element, const Scope& scope);
  std::string Resolve(const std::string& value, const XmlElement& where, const Scope& scope);
  XmlElement Target(const std::string& href, const XmlElement& where, Scope& scope);
  XmlElement Inline(XmlElement use, Scope scope);
  XmlElement WithInside(XmlElement shape, const XmlElement& outline);
  std::string Define(XmlElement definition);

  SheetLibrary& library;
  XmlElement definitions{.name = "defs"};
  // Maps the text of a definition to its id, so that equal definitions are written once.
  std::map<std::string, std::string> idsByText;
};

XmlElement Flattener::Expand(XmlElement element, Scope scope) {
  if (element.name.empty()) return element;
  // Styles come first because a class may supply any attribute, including the stroke width and the
  // data- settings read below.
  ApplyStyle(element, scope);
  ConvertToPath(element);
  scope.strokeWidth = element.Number("stroke-width", scope.strokeWidth);

  const bool mirror = element.Take("data-mirror") == "true";
  const bool merge = element.Take("data-merge") == "true";
  const std::string repeat = element.Take("data-repeat");
  // Number only reads the setting, so it is also taken away before the check for unknown data-
  // names.
  const float tube = element.Number("data-tube", 0);
  element.Take("data-tube");
  // The element may be copied many times, and repeated ids would clash. The ids in the result are
  // those that Define hands out.
  element.Take("id");
  for (const char* setting : SETTINGS) element.Take(setting);
  for (const auto& [name, value] : element.attributes) {
    if (name.starts_with("data-")) element.Fail(fmt::format("there is no setting {}", name));
  }

  std::erase_if(element.children, [](const XmlElement& child) { return std::ranges::count(NOT_DRAWN, child.name); });
  // Children are expanded before the element is inlined, so drawings inside a <use> see the user's
  // sheet and variables, not those of the target.
  for (XmlElement& child : element.children) child = Expand(std::move(child), scope);

  if (element.name == "use" || element.name == "include") {
    element = Inline(std::move(element), scope);
  } else if (element.Has("href")) {
    XmlElement target = Target(element.Get("href"), element, scope);
    // Other elements with an href keep the reference, but it now points to an expanded copy among
    // the definitions.
    element.Set("href", "#" + Define(Expand(std::move(target), scope)));
  } else if (IsPlainShape(element) && !element.children.empty()) {
    // The geometry is split off before the element is moved, since the outline is needed on its
    // own for the clip and for both passes.
    const XmlElement outline = TakeGeometry(element);
    element = WithInside(std::move(element), outline);
  }
  // The order sets the nesting, with the tube innermost and the mirror outermost. A repeat of 3
  // that is also mirrored shows six copies.
  if (tube > 0) element = Tube(std::move(element), tube, scope.strokeWidth);
  if (merge) element = Merged(std::move(element), scope.strokeWidth);
  if (!repeat.empty()) element = Repeated(element, repeat);
  if (mirror) element = Group({Group({element}, {{"transform", "scale(-1 1)"}}), element});
  return element;
}

// Unlike in a browser, an element's own attributes win over its classes, so that a class can be varied in place.
void Flattener::ApplyStyle(XmlElement& element, Scope& scope) {
  // New variables are computed from the values around the element, so their order within the style
  // does not matter and one can be redefined in terms of its outer value.
  const Variables outer = scope.variables;
  for (const auto& [name, value] : ParseDeclarations(element.Take("style"), element)) {
    if (name.starts_with("--")) {
      scope.variables.Set(name.substr(2), outer.WithHue(outer.Substitute(value, element)));
    } else {
      element.Set(name, value);
    }
  }
  // Runs once the style is fully read, so attributes see the variables that this same element has
  // just set.
  for (auto& [name, value] : element.attributes) value = Resolve(value, element, scope);

  std::istringstream words(element.Take("class"));
  const std::vector<std::string> classes(std::istream_iterator<std::string>(words), {});
  // ApplyClass only fills in what is missing, so going backwards lets the last class win: in "a
  // b", b decides where both set a property.
  for (auto name = classes.rbegin(); name != classes.rend(); ++name) ApplyClass(*name, element, scope);
}

void Flattener::ApplyClass(const std::string& name, XmlElement& element, const Scope& scope) {
  // A hue bound by the class name applies to this class's properties only, hence the copy.
  Scope inner = scope;
  const auto& classes = scope.sheet->classes;
  // An exact class name wins; only otherwise is the name tried as a generic class with a hue bound
  // to it.
  const auto rule = classes.find(classes.contains(name) ? name : inner.variables.BindHue(name));
  if (rule == classes.end()) element.Fail(fmt::format("there is no class '{}'", name));
  for (const auto& [property, value] : rule->second) {
    if (!element.Has(property)) element.Set(property, Resolve(value, element, inner));
  }
}

// Gradients, clips and filters are copied for each use, because their variables are those of the user.
std::string Flattener::Resolve(const std::string& value, const XmlElement& where, const Scope& scope) {
  constexpr std::string_view OPENING = "url(";
  const std::string text = scope.variables.Substitute(value, where);
  if (!text.starts_with(OPENING)) return text;
  Scope inner = scope;
  // For "url(#glow)" this takes the 5 characters from position 4, "#glow", and the id becomes
  // "glow".
  const std::string href = text.substr(OPENING.size(), text.find(')') - OPENING.size());
  const std::string id = href.substr(href.find('#') + 1);
  const std::string generic = inner.variables.BindHue(id);
  // The generic shape is used only if this sheet has one; otherwise the reference is looked up as
  // written.
  const bool isOfHue = href.starts_with('#') && generic != id && scope.sheet->shapes.contains(generic);
  XmlElement target = Target(isOfHue ? "#" + generic : href, where, inner);
  return fmt::format("url(#{})", Define(Expand(std::move(target), inner)));
}

// Finds "#id" or "file.svg#id". Another file's drawing sees that file's ids and classes, but the user's variables.
XmlElement Flattener::Target(const std::string& href, const XmlElement& where, Scope& scope) {
  const size_t hash = href.find('#');
  // A plain "file.svg" is refused. In "#id" the hash is at 0, so the current sheet stays.
  if (hash == std::string::npos) where.Fail(fmt::format("'{}' must be #id or file.svg#id", href));
  if (hash > 0) {
    scope.sheet = &library.Open(href.substr(0, hash), where);
    scope.variables.AddDefaults(scope.sheet->variables);
  }
  const std::string id = href.substr(hash + 1);
  const auto found = scope.sheet->shapes.find(id);
  if (found == scope.sheet->shapes.end()) where.Fail(fmt::format("there is no '{}'", href));
  // Inside a definition its own id means the one that it replaced.
  for (auto shape = found->second.rbegin(); shape != found->second.rend(); ++shape) {
    if (std::ranges::count(scope.enclosing, *shape) > 0) continue;
    // Marks the shape as being drawn. A reference to its id from within then skips it, which is
    // what stops endless recursion.
    scope.enclosing.push_back(*shape);
    return scope.sheet->IsPicture(id) ? WithoutLayout(**shape) : **shape;
  }
  where.Fail(fmt::format("'{}' contains itself", id));
}

XmlElement Flattener::Inline(XmlElement use, Scope scope) {
  XmlElement target = Target(use.Take("href"), use, scope);
  target = Expand(std::move(target), scope);
  if (use.Has("x") || use.Has("y")) {
    // The offset goes behind the element's own transform, so it is applied in the rotated or
    // scaled space: "rotate(90)" with x = 5 becomes "rotate(90) translate(5 0)".
    use.Set("transform",
            fmt::format("{} translate({} {})", use.Get("transform"), use.Number("x", 0), use.Number("y", 0)));
  }
  // The result is not needed: the call strips the geometry from the element, which is about to
  // become a group.
  TakeGeometry(use);
  if (!use.children.empty()) {
    // A <use> of a <use> is still one shape.
    while (target.name == "g" && target.attributes.empty() && target.children.size() == 1) {
      // The child lives inside target, so it is copied out before target is overwritten.
      target = XmlElement(target.children.front());
    }
    if (!IsPlainShape(target)) use.Fail("only a single shape can have drawings inside it");
    return WithInside(std::move(use), target);
  }
  use.name = "g";
  // The attributes of the <use> stay on the group, so the target inherits them where it sets none
  // of its own.
  use.children = {std::move(target)};
  return use;
}

// The shape's fill, its children clipped to it, and its outline over both.
XmlElement Flattener::WithInside(XmlElement shape, const XmlElement& outline) {
  // The clip is the bare outline. Fill and stroke stay on the surrounding group, and the two
  // outline copies inherit them, each with one switched off.
  const std::string clip = Define({.name = "clipPath", .children = {outline}});
  shape.name = "g";
  shape.children = {With(outline, {{"stroke", "none"}}),
                    Group(std::move(shape.children), {{"clip-path", fmt::format("url(#{})", clip)}}),
                    With(outline, {{"fill", "none"}})};
  return shape;
}

std::string Flattener::Define(XmlElement definition) {
  // The text is taken before the id is set, so equal content finds the earlier entry. The first
  // definition becomes "d0", the next different one "d1".
  const auto [entry, isNew] = idsByText.emplace(definition.ToText(), fmt::format("d{}", idsByText.size()));
  if (isNew) definitions.children.push_back(With(std::move(definition), {{"id", entry->second}}));
  return entry->second;
}

void ReadSettings(const Sheet& sheet, Drawing& drawing) {
  // Works on a copy, because the source element belongs to the sheet and must stay as it was read.
  XmlElement settings = *drawing.source;
  for (const char* name : SETTINGS) {
    // The picture's own setting wins over the sheet's default, and variables are then replaced in
    // either.
    if (!settings.Has(name) && sheet.defaults.Has(name)) settings.Set(name, sheet.defaults.Get(name));
    if (settings.Has(name)) settings.Set(name, sheet.variables.Substitute(settings.Get(name), settings));
  }
  drawing.scale = settings.Number("data-scale", 1);
  if (drawing.scale <= 0) settings.Fail("data-scale must be above 0");
  if (settings.Has("data-rect")) {
    const std::vector<float> rect = settings.Numbers("data-rect", 4);
    if (rect[2] <= 0 || rect[3] <= 0) settings.Fail("data-rect is x, y, width and height");
    drawing.rect = Area{rect[0], rect[1], rect[2], rect[3]};
  }
  if (settings.Has("data-border")) drawing.border = settings.Numbers("data-border", 4);
  drawing.page = settings.Get("data-page");
  drawing.opaque = settings.Get("data-opaque") == "true";
  drawing.tiled = settings.Get("data-alone") == "tiled";
  // "tiled" implies a page of its own, so both flags are set.
  drawing.alone = drawing.tiled || settings.Get("data-alone") == "true";
  if (drawing.opaque && !drawing.rect) settings.Fail("an opaque picture needs a data-rect");
}

}  // namespace

Drawing Flatten(SheetLibrary& library, const Sheet& sheet, const std::string& picture) {
  Drawing drawing;
  drawing.name = picture;
  // Where an id was defined more than once, the last definition is the picture. The name must
  // exist in the sheet, since at() throws otherwise.
  drawing.source = sheet.shapes.at(picture).back();
  ReadSettings(sheet, drawing);

  XmlElement root = Group({WithoutLayout(*drawing.source)}, sheet.defaults.attributes);
  root.file = drawing.source->file;
  root.line = 1;
  for (const char* attribute : ROOT_ONLY) root.Take(attribute);
  Flattener flattener(library);
  // The picture starts out as enclosing itself, so a reference back to it finds an earlier
  // definition of that id or fails.
  const XmlElement flat =
      flattener.Expand(std::move(root), {.sheet = &sheet, .variables = sheet.variables, .enclosing = {drawing.source}});
  // The definitions are complete only after Expand has returned, so they are turned into text
  // here, though they come first in the markup.
  drawing.markup = flattener.Definitions().ToText() + flat.ToText();
  return drawing;
}

}  // namespace Art
