/*
 * Lays pictures out as a grid on one 32-bit surface and saves it as a PNG. A first pass loads the
 * pictures and settles each row's cell size, because the surface can only be made once its full
 * width and height are known; a second pass scales the pictures into their cells and prints the
 * names. The loaded pictures stay in memory until the sheet is done. A picture that cannot be
 * loaded or a font that cannot be opened does not fail the write; making the surface or saving the
 * file can.
 */
#include "app/mox/ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>

namespace mox_app {

namespace {

constexpr int GAP = 24;
constexpr int TOP = 64;    // the columns' names above them
constexpr int SIDE = 150;  // the rows' names beside them
constexpr int FONT_SIZE = 36;
constexpr SDL_Color INK{0x3A, 0x2E, 0x39, 0xFF};
constexpr Uint32 PAPER = 0xFFFFFFFF;
constexpr Uint32 MISSING = 0xFFB0B0B0;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// Null both for a path that does not exist and for a file that cannot be decoded, so Write draws
// the same grey cell for either.
Surface Load(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {nullptr, SDL_FreeSurface};
  Surface png(IMG_Load(path.string().c_str()), SDL_FreeSurface);
  // The sheet's own format, which the smooth scaling needs.
  return {png ? SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr, SDL_FreeSurface};
}

void Print(SDL_Surface* sheet, TTF_Font* font, const std::string& text, int x, int y) {
  if (!font || text.empty()) return;
  Surface line(TTF_RenderUTF8_Blended(font, text.c_str(), INK), SDL_FreeSurface);
  if (!line) return;
  SDL_Rect at{x, y, line->w, line->h};
  SDL_BlitSurface(line.get(), nullptr, sheet, &at);
}

}  // namespace

bool ContactSheet::Write(const ContactSheetDef& def, const std::filesystem::path& out, std::string& error) {
  // Every cell of a row has the row's picture size: the first picture found sets it.
  std::vector<std::vector<Surface>> pictures;
  std::vector<SDL_Point> cellSize;
  // With three 1080 x 1920 pictures in a row at a scale of 2/3, a cell is 720 x 1280 and the row
  // reaches 150 + 3 * (720 + 24) = 2382; the surface adds one more gap, 2406.
  int width = 0, height = TOP;
  for (const auto& row : def.cells) {
    auto& loaded = pictures.emplace_back();
    SDL_Point size{0, 0};
    for (const auto& path : row) {
      loaded.push_back(Load(path));
      if (loaded.back() && size.x == 0)
        size = {static_cast<int>(static_cast<float>(loaded.back()->w) * def.scale),
                static_cast<int>(static_cast<float>(loaded.back()->h) * def.scale)};
    }
    // A row without one loaded picture still needs a size for its grey cells: 360 x 640 at a scale
    // of 2/3.
    if (size.x == 0) size = {static_cast<int>(540 * def.scale), static_cast<int>(960 * def.scale)};
    cellSize.push_back(size);
    width = std::max(width, SIDE + static_cast<int>(row.size()) * (size.x + GAP));
    height += size.y + GAP;
  }
  Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, width + GAP, height, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
  if (!sheet) {
    error = SDL_GetError();
    return false;
  }
  SDL_FillRect(sheet.get(), nullptr, PAPER);
  // SDL_ttf is started only if nobody has done so yet, and is left running. Without a font, Print
  // returns at once and the sheet has pictures but no names.
  const bool ttf = TTF_WasInit() || TTF_Init() == 0;
  Font font(ttf ? TTF_OpenFont(def.font.string().c_str(), FONT_SIZE) : nullptr, TTF_CloseFont);

  // The names are spaced by the first row's cells, hence the check that there is a row.
  for (std::size_t c = 0; c < def.columns.size() && !cellSize.empty(); ++c)
    Print(sheet.get(), font.get(), def.columns[c], SIDE + static_cast<int>(c) * (cellSize[0].x + GAP), GAP / 2);
  int y = TOP;
  for (std::size_t r = 0; r < pictures.size(); ++r) {
    const SDL_Point size = cellSize[r];
    if (r < def.rows.size()) Print(sheet.get(), font.get(), def.rows[r], GAP / 2, y + size.y / 2);
    for (std::size_t c = 0; c < pictures[r].size(); ++c) {
      SDL_Rect cell{SIDE + static_cast<int>(c) * (size.x + GAP), y, size.x, size.y};
      if (pictures[r][c]) {
        // Smooth, so that small text on the sheet reads as it does on a phone.
        SDL_SoftStretchLinear(pictures[r][c].get(), nullptr, sheet.get(), &cell);
      } else {
        SDL_FillRect(sheet.get(), &cell, MISSING);
        Print(sheet.get(), font.get(), "missing", cell.x + GAP, cell.y + size.y / 2);
      }
    }
    y += size.y + GAP;
  }
  if (IMG_SavePNG(sheet.get(), out.string().c_str()) != 0) {
    error = IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace mox_app
