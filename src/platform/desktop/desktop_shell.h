#pragma once
// Opens web addresses in the user's browser through xdg-open, started directly (no shell).
#include <sys/types.h>

#include <vector>

#include <spdlog/logger.h>

#include "platform/services.h"

namespace tarvenia {

// True for an http:// or https:// address with a host and no spaces or control characters.
bool isWebAddress(const std::string& url);

class DesktopShell : public Shell {
public:
    explicit DesktopShell(spdlog::logger& log) : log_(log) {}
    ~DesktopShell() override { reapFinished(); }
    bool openUrl(const std::string& url) override;

private:
    void reapFinished();
    spdlog::logger& log_;
    std::vector<pid_t> started_;
};

}  // namespace tarvenia
