#include "engine/render/detail/SvgSize.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace engine::detail {

namespace {

// The rasterizer reads the picture with a parser of its own. Only the plainest forms are let through,
// those that both read alike: a root tag of name="value" pairs, numbers in plain decimal.
constexpr float DPI = 96;
constexpr std::size_t MAX_NUMBER_LENGTH = 24;
constexpr std::size_t MAX_ATTRIBUTES = 64;  // the rasterizer drops the attributes of an element past its own limit

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':' || c == '-' || c == '.'; }

// [+-]digits[.digits][e[+-]digits] at the start of text; nothing when text does not start so.
std::optional<float> Number(std::string_view& text) {
  std::size_t i = 0;
  auto digits = [&] {
    std::size_t start = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    return i > start;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool whole = digits(), fraction = false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    fraction = digits();
  }
  if (!whole && !fraction) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (!digits()) return std::nullopt;
  }
  // The rasterizer copies a number into a small buffer and reads a longer one cut short.
  if (i > MAX_NUMBER_LENGTH) return std::nullopt;
  float value = std::strtof(std::string(text.substr(0, i)).c_str(), nullptr);
  text.remove_prefix(i);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// A length in pixels: a number and an absolute unit, or nothing.
std::optional<float> Length(std::string_view text) {
  std::optional<float> number = Number(text);
  if (!number) return std::nullopt;
  for (auto [name, perUnit] : {std::pair{"", 1.0f}, {"px", 1.0f}, {"pt", DPI / 72}, {"pc", DPI / 6}, {"mm", DPI / 25.4f},
                               {"cm", DPI / 2.54f}, {"in", DPI}})
    if (text == name) return *number * perUnit;
  return std::nullopt;
}

// The first element's tag text after "<svg", past the markup before it (<?...>, <!...>), each
// ended at its first '>' as the rasterizer ends it.
std::optional<std::string_view> RootTag(std::string_view svg, std::string& problem) {
  // A second <svg> anywhere, even in a comment, could be the one the rasterizer sizes by.
  std::size_t first = svg.find("<svg");
  if (first != std::string_view::npos && svg.find("<svg", first + 4) != std::string_view::npos) {
    problem = "more than one <svg> element";
    return std::nullopt;
  }
  std::size_t pos = svg.find('<');
  while (pos != std::string_view::npos && pos + 1 < svg.size() && (svg[pos + 1] == '?' || svg[pos + 1] == '!')) {
    pos = svg.find('>', pos);
    if (pos != std::string_view::npos) pos = svg.find('<', pos);
  }
  if (pos == std::string_view::npos || pos != first || pos + 4 >= svg.size() || (!IsSpace(svg[pos + 4]) && svg[pos + 4] != '>')) {
    problem = "the root element is not <svg>";
    return std::nullopt;
  }
  std::size_t close = svg.find('>', pos);
  if (close == std::string_view::npos) {
    problem = "the <svg> element is not closed";
    return std::nullopt;
  }
  std::string_view tag = svg.substr(pos + 4, close - pos - 4);
  if (!tag.empty() && tag.back() == '/') tag.remove_suffix(1);
  return tag;
}

// name="value" (or single quotes) pairs parted by white space; nothing when the tag has another form.
std::optional<std::vector<std::pair<std::string_view, std::string_view>>> Attributes(std::string_view tag) {
  std::vector<std::pair<std::string_view, std::string_view>> out;
  std::size_t i = 0;
  for (;;) {
    std::size_t spaces = i;
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i == tag.size()) return out;
    if (i == spaces) return std::nullopt;  // pairs are parted by white space
    std::size_t nameStart = i;
    while (i < tag.size() && IsNameChar(tag[i])) ++i;
    if (i == nameStart || i + 1 >= tag.size() || tag[i] != '=' || (tag[i + 1] != '"' && tag[i + 1] != '\'')) return std::nullopt;
    std::string_view name = tag.substr(nameStart, i - nameStart);
    char quote = tag[i + 1];
    std::size_t end = tag.find(quote, i + 2);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view value = tag.substr(i + 2, end - i - 2);
    if (value.find_first_of("<&") != std::string_view::npos) return std::nullopt;
    out.emplace_back(name, value);
    i = end + 1;
  }
}

}  // namespace

SvgSize SvgSize::Read(std::string_view svg) {
  SvgSize size;
  std::optional<std::string_view> tag = RootTag(svg, size.problem);
  if (!tag) return size;
  auto attributes = Attributes(*tag);
  if (!attributes) {
    size.problem = "the <svg> element's attributes are not plain name=\"value\" pairs";
    return size;
  }
  if (attributes->size() > MAX_ATTRIBUTES) {
    size.problem = "the <svg> element has more than " + std::to_string(MAX_ATTRIBUTES) + " attributes";
    return size;
  }
  auto find = [&](std::string_view name) -> std::optional<std::string_view> {
    std::optional<std::string_view> found;
    for (const auto& [n, v] : *attributes)
      if (n == name) {
        if (found) return std::string_view("twice");  // not a length: refused below
        found = v;
      }
    return found;
  };
  float box[4] = {0, 0, 0, 0};
  if (std::optional<std::string_view> viewBox = find("viewBox")) {
    std::string_view text = *viewBox;
    for (int k = 0; k < 4; ++k) {
      while (!text.empty() && (text.front() == ' ' || text.front() == ',') && k > 0) text.remove_prefix(1);
      std::optional<float> v = Number(text);
      if (!v || (k < 3 && (text.empty() || (text.front() != ' ' && text.front() != ',')))) {
        size.problem = "the viewBox \"" + std::string(*viewBox) + "\" is not four numbers";
        return size;
      }
      box[k] = *v;
    }
    if (!text.empty() || box[2] <= 0 || box[3] <= 0) {
      size.problem = "the viewBox \"" + std::string(*viewBox) + "\" is not four numbers with a size above 0";
      return size;
    }
  }
  for (auto [side, name, fromBox] : {std::tuple{&size.width, "width", box[2]}, {&size.height, "height", box[3]}}) {
    if (std::optional<std::string_view> attr = find(name)) {
      std::optional<float> length = Length(*attr);
      if (!length || *length <= 0) {
        size.problem = std::string(name) + " \"" + std::string(*attr) + "\" is not a length above 0 in px, pt, pc, mm, cm or in";
        return size;
      }
      *side = *length;
    } else {
      *side = fromBox;
    }
    if (*side <= 0) {
      size.problem = std::string("declares no ") + name + " (neither the attribute nor a viewBox)";
      return size;
    }
  }
  return size;
}

}  // namespace engine::detail
