#include "platform/desktop/desktop_shell.h"
#include "platform/log_text.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>

extern char** environ;

namespace tarvenia {

bool isWebAddress(const std::string& url) {
    std::string lower;
    for (char c : url) {
        if (std::iscntrl(static_cast<unsigned char>(c)) || c == ' ') return false;
        lower += char(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const std::string scheme : {"http://", "https://"})
        if (lower.rfind(scheme, 0) == 0 && lower.size() > scheme.size() && lower[scheme.size()] != '/') return true;
    return false;
}

// xdg-open hands the address to the browser and exits; collect those that have, never waiting.
void DesktopShell::reapFinished() {
    std::erase_if(started_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool DesktopShell::openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        log_.warn("Shell: refused to open {}: only http and https addresses are opened", quotedForLog(url));
        return false;
    }
    // The address is one argument of its own, so nothing in it is read by a shell.
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (rc != 0) {
        log_.warn("Shell: could not start xdg-open for {} (error {})", quotedForLog(url), rc);
        return false;
    }
    log_.info("Shell: opening {}", quotedForLog(url));
    started_.push_back(pid);
    reapFinished();
    return true;
}

}  // namespace tarvenia
