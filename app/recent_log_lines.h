#pragma once
// The window's last log lines, formatted, for a bug report. Lines are kept as they arrive, so a
// short run holds a few hundred bytes rather than the whole capacity set aside at the start.
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include <spdlog/sinks/base_sink.h>

namespace tarvenia {

class RecentLogLines : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit RecentLogLines(std::size_t capacity) : capacity_(capacity) {}

    // Oldest first.
    std::vector<std::string> lines() {
        std::lock_guard<std::mutex> lock(mutex_);
        return {lines_.begin(), lines_.end()};
    }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t formatted;
        formatter_->format(message, formatted);
        lines_.emplace_back(formatted.data(), formatted.size());
        if (lines_.size() > capacity_) lines_.pop_front();
    }
    void flush_() override {}

private:
    std::size_t capacity_;
    std::deque<std::string> lines_;
};

}  // namespace tarvenia
