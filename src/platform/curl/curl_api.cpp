/*
 * Fills a table of libcurl function pointers by looking each one up by name in a library opened at
 * run time, so callers go through the table instead of linking to libcurl.
 */
#include "platform/curl/curl_api.h"

#include "platform/desktop/shared_library.h"

namespace tarvenia {

std::optional<CurlApi> loadCurlApi(const char* soname, std::string& error) {
    return loadFunctionTable<CurlApi>(soname, error, [](SharedLibrary& library, CurlApi& curl) {
        // The compiler cannot match a name to its member: a wrong pairing would call one function
        // through another's type.
        library.find(curl.easyCleanup, "curl_easy_cleanup");
        library.find(curl.easyGetinfo, "curl_easy_getinfo");
        library.find(curl.easyInit, "curl_easy_init");
        library.find(curl.easySetopt, "curl_easy_setopt");
        library.find(curl.easyStrerror, "curl_easy_strerror");
        library.find(curl.globalInit, "curl_global_init");
        library.find(curl.multiAddHandle, "curl_multi_add_handle");
        library.find(curl.multiCleanup, "curl_multi_cleanup");
        library.find(curl.multiInfoRead, "curl_multi_info_read");
        library.find(curl.multiInit, "curl_multi_init");
        library.find(curl.multiPerform, "curl_multi_perform");
        library.find(curl.multiRemoveHandle, "curl_multi_remove_handle");
    });
}

}  // namespace tarvenia
