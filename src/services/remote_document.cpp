/*
 * Turns a downloaded body into a Data of optional texts and reads numbers and yes-switches out of
 * such texts. looksLikeRemoteDocument is the quick test to run first; parseRemoteDocument does the
 * full check and reports bad JSON as an error text without data. Values stay text until a caller
 * passes them to the number or switch readers, so a malformed number does not fail the parse.
 */
#include "services/remote_document.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/log_text.h"

namespace tarvenia {

namespace {
constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";
constexpr std::string_view kStopSwitchName = "Crashapp";
constexpr std::string_view kYes = "yes";

struct Member {
    const char* name;
    std::optional<std::string> Data::*field;
};

// Pairs each JSON name with the field it fills. A new field of Data needs a row here, or it stays
// empty.
const Member kMembers[] = {
    {"Crashapp", &Data::Crashapp},
    {"CrashTarveniaSoccer", &Data::CrashTarveniaSoccer},
    {"ShowTarveniaSoccerUpdate", &Data::ShowTarveniaSoccerUpdate},
    {"TarveniaSoccerAppVersion", &Data::TarveniaSoccerAppVersion},
    {"ConnexionCheck", &Data::ConnexionCheck},
    {"DateClose", &Data::DateClose},
    {"CourrentYear", &Data::CourrentYear},
    {"TournamentYearTarvenia", &Data::TournamentYearTarvenia},
    {"ShowAds", &Data::ShowAds},
};

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// The sign a reader of numbers accepts; std::from_chars takes only '-'.
std::string_view withoutPlusSign(std::string_view text) {
    // "+5" becomes "5", while "+-5" and a lone "+" stay as they are and are refused later.
    return text.size() > 1 && text.front() == '+' && text[1] != '-' ? text.substr(1) : text;
}

// Keeps out forms that std::from_chars would accept, such as "1e5", "inf" and "nan". "-1.5" and
// ".5" pass; "1.2.3" and "." do not.
bool isPlainDecimal(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    const bool digitsAndOneDot =
        std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; }) &&
        std::count(text.begin(), text.end(), '.') <= 1;
    return digitsAndOneDot && std::any_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

template <class Number>
std::optional<Number> wholeText(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "12a" stops at the letter and "2027.5" read as an int
    // stops at the dot, so both give nothing. Overflow does too.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

ParsedDocument parseRemoteDocument(std::string_view body) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(body.begin(), body.end());
    } catch (const nlohmann::json::exception& e) {
        return {std::nullopt, quotedForLog(e.what())};  // it may quote the body
    }
    if (!document.is_object()) return {std::nullopt, "the document is not a JSON object"};
    // Members not listed in kMembers are checked too, so one extra numeric member refuses the
    // whole document.
    for (const auto& [name, value] : document.items())
        if (!value.is_string()) return {std::nullopt, "member " + quotedForLog(name) + " is not a string"};
    Data data;
    // An absent name leaves its field unset, which callers can tell from an empty text. The check
    // above ensures that get finds a string.
    for (const Member& member : kMembers)
        if (auto it = document.find(member.name); it != document.end()) data.*member.field = it->get<std::string>();
    return {data, {}};
}

bool looksLikeRemoteDocument(std::string_view body) {
    // The search is case-sensitive and covers the whole body, so a match does not prove valid
    // JSON.
    return !trimmed(body).empty() && body.find(kStopSwitchName) != std::string_view::npos;
}

std::optional<double> parseDecimal(std::string_view text) {
    text = withoutPlusSign(trimmed(text));
    if (!isPlainDecimal(text)) return std::nullopt;
    auto value = wholeText<double>(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<int> parseWholeNumber(std::string_view text) { return wholeText<int>(withoutPlusSign(trimmed(text))); }

bool isYes(const std::optional<std::string>& text) {
    // Case is ignored but spaces are not: "YES" counts, "yes " does not. Only the first argument
    // is lowered, so kYes must stay in lower case.
    return text && std::equal(text->begin(), text->end(), kYes.begin(), kYes.end(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

}  // namespace tarvenia
