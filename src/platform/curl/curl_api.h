#pragma once
// The libcurl functions the HTTP client calls, looked up at its first request rather than linked:
// libcurl brings in TLS, Kerberos and LDAP, which a run without remote calls never needs.
#include <optional>
#include <string>

#include <curl/curl.h>

namespace tarvenia {

inline constexpr const char* kCurlLibrary = "libcurl.so.4";

struct CurlApi {
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_global_init) globalInit;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
};

// Empty, with the reason, when the library is missing or lacks one of the functions.
std::optional<CurlApi> loadCurlApi(const char* soname, std::string& error);

}  // namespace tarvenia
