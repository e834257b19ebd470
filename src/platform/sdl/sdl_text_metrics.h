#pragma once
// Text measured with SDL2_ttf in the very files, faces and styles the labels are drawn with.
// Needs no window: the headless run measures exactly as the windowed one draws.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include <SDL_ttf.h>
#include <spdlog/logger.h>

#include "platform/sdl/sdl_font_files.h"
#include "platform/sdl/sdl_rich_text.h"
#include "platform/text_metrics.h"

namespace tarvenia {

class SdlTextMetrics : public TextMetrics {
public:
    // Null (with a warning) when SDL_ttf cannot start or the regular face cannot be opened.
    static std::unique_ptr<SdlTextMetrics> open(const FontFiles& files, spdlog::logger& log);
    ~SdlTextMetrics() override;
    SdlTextMetrics(const SdlTextMetrics&) = delete;
    SdlTextMetrics& operator=(const SdlTextMetrics&) = delete;

    Vec2 measure(std::string_view text, float lineHeight, bool bold) override;

private:
    SdlTextMetrics(FontFiles files, TTF_Font* regular, spdlog::logger& log);
    // `text` in multiples of the line height, measured at the reference size.
    Vec2 measureInLines(std::string_view text, bool bold);
    Vec2 measureLine(const TextLine& line, bool bold);
    TTF_Font* font(const TextStyle& style);
    unsigned referenceDpi() const;

    FontFiles files_;
    spdlog::logger& log_;
    int referenceLinePixels_;
    float pointsPerLinePixel_;
    bool haveBoldFace_ = false;
    // Faces stay open for the life of the metrics, one per file and size.
    std::map<std::pair<bool, unsigned>, TTF_Font*> fonts_;
    // Sizes already measured, by face and text, in multiples of the line height.
    std::unordered_map<std::string, Vec2> measured_;
};

}  // namespace tarvenia
