#pragma once
// The label font's metrics as the game opens them, for tests that measure text.
#include <gtest/gtest.h>
#include <spdlog/sinks/null_sink.h>

#include <memory>

#include "platform/sdl/sdl_text_metrics.h"

namespace tarvenia {

class LabelFontMetricsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(metrics_) << "DejaVu Sans must be installed"; }

    spdlog::logger log_{"test", std::make_shared<spdlog::sinks::null_sink_mt>()};
    FontFiles files_ = findFontFiles(defaultFontFolders());
    std::unique_ptr<SdlTextMetrics> metrics_ = SdlTextMetrics::open(files_, log_);
};

}  // namespace tarvenia
