#include "platform/sdl/sdl_text_metrics.h"

#include <algorithm>

#include "platform/sdl/sdl_label_fonts.h"

namespace tarvenia {

namespace {
// Texts whose sizes are kept; past this many (a label whose text keeps changing) the cache
// starts again.
constexpr std::size_t kMaxMeasuredTexts = 2048;

std::string measuredKey(std::string_view text, bool bold) { return (bold ? "b:" : "r:") + std::string(text); }
}  // namespace

std::unique_ptr<SdlTextMetrics> SdlTextMetrics::open(const FontFiles& files, spdlog::logger& log) {
    if (TTF_Init() != 0) {
        log.warn("Text cannot be measured by its font: {}", TTF_GetError());
        return nullptr;
    }
    TTF_Font* regular = openReferenceLabelFont(files.regular, log);
    if (!regular) {
        log.warn("DejaVu Sans was not found; text cannot be measured by its font");
        TTF_Quit();
        return nullptr;
    }
    return std::unique_ptr<SdlTextMetrics>(new SdlTextMetrics(files, regular, log));
}

SdlTextMetrics::SdlTextMetrics(FontFiles files, TTF_Font* regular, spdlog::logger& log)
    : files_(std::move(files)),
      log_(log),
      referenceLinePixels_(std::max(1, TTF_FontLineSkip(regular))),
      pointsPerLinePixel_(labelPointsPerLinePixel(regular)) {
    fonts_[{false, referenceDpi()}] = regular;
    // As the renderer does, a bold file that does not open leaves bold to the regular face.
    TTF_Font* bold = openReferenceLabelFont(files_.bold, log_);
    haveBoldFace_ = bold != nullptr;
    if (bold) fonts_[{true, referenceDpi()}] = bold;
}

SdlTextMetrics::~SdlTextMetrics() {
    for (auto& [face, font] : fonts_)
        if (font) TTF_CloseFont(font);
    TTF_Quit();
}

// Every text is measured once, with lines at the reference size, and scaled to the line height
// asked for: the fit is a factor of the line height, and the drawn size depends on the window's
// pixel scale, which the game does not know. Hinting at the drawn size may move it a pixel or so.
Vec2 SdlTextMetrics::measure(std::string_view text, float lineHeight, bool bold) {
    std::string key = measuredKey(text, bold);
    auto it = measured_.find(key);
    if (it == measured_.end()) {
        if (measured_.size() >= kMaxMeasuredTexts) measured_.clear();
        it = measured_.emplace(std::move(key), measureInLines(text, bold)).first;
    }
    return {it->second.x * lineHeight, it->second.y * lineHeight};
}

Vec2 SdlTextMetrics::measureInLines(std::string_view text, bool bold) {
    Vec2 size;
    for (const TextLine& line : parseRichText(text)) {
        Vec2 lineSize = measureLine(line, bold);
        size.x = std::max(size.x, lineSize.x);
        size.y += lineSize.y;
    }
    float reference = float(referenceLinePixels_);
    return {size.x / reference, size.y / reference};
}

// As the renderer sets a line: its runs side by side, as high as its tallest face; a line
// without runs is one regular line high.
Vec2 SdlTextMetrics::measureLine(const TextLine& line, bool bold) {
    if (line.empty()) return {0, float(referenceLinePixels_)};
    Vec2 size;
    for (const TextRun& run : line) {
        TextStyle style = run.style;
        style.bold = style.bold || bold;
        TTF_Font* face = font(style);
        int width = 0, height = 0;
        if (!face || TTF_SizeUTF8(face, run.text.c_str(), &width, &height) != 0) continue;
        size.x += float(width);
        size.y = std::max(size.y, float(TTF_FontLineSkip(face)));
    }
    return size;
}

// The size a plain run takes at the reference line height: that of the faces opened first.
unsigned SdlTextMetrics::referenceDpi() const {
    return chooseLabelFont(TextStyle{}, referenceLinePixels_, pointsPerLinePixel_, haveBoldFace_).dpi;
}

TTF_Font* SdlTextMetrics::font(const TextStyle& style) {
    FontChoice choice = chooseLabelFont(style, referenceLinePixels_, pointsPerLinePixel_, haveBoldFace_);
    auto [it, added] = fonts_.try_emplace({choice.boldFace, choice.dpi}, nullptr);
    if (added) it->second = openLabelFont(choice.boldFace ? files_.bold : files_.regular, choice.dpi, log_);
    TTF_Font* face = it->second;
    if (face && TTF_GetFontStyle(face) != choice.ttfStyle) TTF_SetFontStyle(face, choice.ttfStyle);
    return face;
}

}  // namespace tarvenia
