// libFuzzer target: any bytes as the remote configuration document. Reading must never crash; a
// document read is an object of strings that reads back the same once written out again, and
// the number readings keep to their ranges.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "services/remote_document.h"

namespace {
void check(bool condition) {
    if (!condition) std::abort();
}

std::string writtenOut(const tarvenia::Data& data) {
    nlohmann::json json = nlohmann::json::object();
    auto put = [&](const char* name, const std::optional<std::string>& member) {
        if (member) json[name] = *member;
    };
    put("Crashapp", data.Crashapp);
    put("CrashTarveniaSoccer", data.CrashTarveniaSoccer);
    put("ShowTarveniaSoccerUpdate", data.ShowTarveniaSoccerUpdate);
    put("TarveniaSoccerAppVersion", data.TarveniaSoccerAppVersion);
    put("ConnexionCheck", data.ConnexionCheck);
    put("DateClose", data.DateClose);
    put("CourrentYear", data.CourrentYear);
    put("TournamentYearTarvenia", data.TournamentYearTarvenia);
    put("ShowAds", data.ShowAds);
    return json.dump();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tarvenia::ParsedDocument parsed = tarvenia::parseRemoteDocument(text);
    check(parsed.data.has_value() == parsed.error.empty());
    if (parsed.data) {
        const tarvenia::ParsedDocument again = tarvenia::parseRemoteDocument(writtenOut(*parsed.data));
        check(again.data && *again.data == *parsed.data);
    }
    if (tarvenia::looksLikeRemoteDocument(text)) check(text.find("Crashapp") != std::string_view::npos);
    if (auto decimal = tarvenia::parseDecimal(text)) check(std::isfinite(*decimal));
    if (auto whole = tarvenia::parseWholeNumber(text)) check(tarvenia::parseWholeNumber(std::to_string(*whole)) == whole);
    return 0;
}
