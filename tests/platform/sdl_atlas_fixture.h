#pragma once
// A window on SDL's dummy video driver and an atlas on its renderer, for tests of what the
// display uploads.
#include <gtest/gtest.h>
#include <spdlog/sinks/null_sink.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "platform/sdl/sdl_texture_atlas.h"
#include "platform/sdl/sdl_window.h"

namespace tarvenia {

class AtlasFixture : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        window_ = SdlWindow::open(log_, error);
        ASSERT_TRUE(window_) << error;
        atlas_ = std::make_unique<TextureAtlas>(window_->renderer());
    }

    spdlog::logger log_{"test", std::make_shared<spdlog::sinks::null_sink_mt>()};
    std::shared_ptr<SdlWindow> window_;
    std::unique_ptr<TextureAtlas> atlas_;
};

}  // namespace tarvenia
