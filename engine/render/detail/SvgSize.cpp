#include "engine/render/detail/SvgSize.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <utility>

namespace engine::detail {

namespace {

constexpr float DPI = 96;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The value of attribute `name` in the tag text, or nothing.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  std::size_t pos = 0;
  while (pos < tag.size()) {
    while (pos < tag.size() && IsSpace(tag[pos])) ++pos;
    std::size_t nameStart = pos;
    while (pos < tag.size() && !IsSpace(tag[pos]) && tag[pos] != '=') ++pos;
    std::string_view attr = tag.substr(nameStart, pos - nameStart);
    while (pos < tag.size() && IsSpace(tag[pos])) ++pos;
    if (pos >= tag.size() || tag[pos] != '=') {
      ++pos;
      continue;
    }
    ++pos;
    while (pos < tag.size() && IsSpace(tag[pos])) ++pos;
    if (pos >= tag.size() || (tag[pos] != '"' && tag[pos] != '\'')) return std::nullopt;
    char quote = tag[pos++];
    std::size_t end = tag.find(quote, pos);
    if (end == std::string_view::npos) return std::nullopt;
    if (attr == name) return tag.substr(pos, end - pos);
    pos = end + 1;
  }
  return std::nullopt;
}

// A length in pixels; nothing for text that is not a number with an absolute unit.
std::optional<float> Length(std::string_view text) {
  std::string value(text);
  const char* begin = value.c_str();
  while (IsSpace(*begin)) ++begin;
  char* end = nullptr;
  float number = std::strtof(begin, &end);
  if (end == begin || !std::isfinite(number)) return std::nullopt;
  std::string_view unit(end);
  while (!unit.empty() && IsSpace(unit.back())) unit.remove_suffix(1);
  for (auto [name, perUnit] : {std::pair{"", 1.0f}, {"px", 1.0f}, {"pt", DPI / 72}, {"pc", DPI / 6}, {"mm", DPI / 25.4f},
                               {"cm", DPI / 2.54f}, {"in", DPI}})
    if (unit == name) return number * perUnit;
  return std::nullopt;
}

}  // namespace

SvgSize SvgSize::Read(std::string_view svg) {
  SvgSize size;
  std::size_t open = svg.find("<svg");
  while (open != std::string_view::npos && open + 4 < svg.size() && !IsSpace(svg[open + 4]) && svg[open + 4] != '>')
    open = svg.find("<svg", open + 4);
  std::size_t close = open == std::string_view::npos ? open : svg.find('>', open);
  if (close == std::string_view::npos) {
    size.problem = "no <svg> element";
    return size;
  }
  // A later <svg> element would restate the size the rasterizer scales by.
  if (svg.find("<svg", close) != std::string_view::npos) {
    size.problem = "more than one <svg> element";
    return size;
  }
  std::string_view tag = svg.substr(open + 4, close - open - 4);
  float box[4] = {0, 0, 0, 0};
  if (std::optional<std::string_view> viewBox = Attribute(tag, "viewBox")) {
    std::string text(*viewBox);
    const char* p = text.c_str();
    for (float& v : box) {
      while (IsSpace(*p) || *p == ',') ++p;
      char* end = nullptr;
      v = std::strtof(p, &end);
      if (end == p || !std::isfinite(v)) {
        size.problem = "unreadable viewBox \"" + text + "\"";
        return size;
      }
      p = end;
    }
  }
  for (auto [side, name, fromBox] : {std::tuple{&size.width, "width", box[2]}, {&size.height, "height", box[3]}}) {
    if (std::optional<std::string_view> attr = Attribute(tag, name)) {
      std::optional<float> length = Length(*attr);
      if (!length) {
        size.problem = std::string(name) + " \"" + std::string(*attr) + "\" is not a length in px, pt, pc, mm, cm or in";
        return size;
      }
      *side = *length;
    }
    if (*side <= 0) *side = fromBox;
    if (*side <= 0) {
      size.problem = std::string("declares no ") + name + " (neither the attribute nor a viewBox)";
      return size;
    }
  }
  return size;
}

}  // namespace engine::detail
