#pragma once
// The remote configuration document: one JSON object of string members, read into `Data`, and
// the number and switch readings the remote check makes of its texts.
#include <optional>
#include <string>
#include <string_view>

namespace tarvenia {

// The document's members, in the document's order; a member the document lacks is empty.
struct Data {
    std::optional<std::string> Crashapp;
    std::optional<std::string> CrashTarveniaSoccer;
    std::optional<std::string> ShowTarveniaSoccerUpdate;
    std::optional<std::string> TarveniaSoccerAppVersion;
    std::optional<std::string> ConnexionCheck;
    std::optional<std::string> DateClose;
    std::optional<std::string> CourrentYear;
    std::optional<std::string> TournamentYearTarvenia;
    std::optional<std::string> ShowAds;
    friend bool operator==(const Data&, const Data&) = default;
};

struct ParsedDocument {
    std::optional<Data> data;  // empty when the body is not a JSON object of strings
    std::string error;         // why, when it is not
};

// Every member must be a JSON string; members the game does not know are read and left aside.
ParsedDocument parseRemoteDocument(std::string_view body);

// A body worth parsing: not blank, and naming the stop switch.
bool looksLikeRemoteDocument(std::string_view body);

// A plain decimal number ("1.5", "-2", ".5"), white space around it allowed; no exponent, no
// second dot, nothing infinite.
std::optional<double> parseDecimal(std::string_view text);
// A whole number within 32 bits ("2027", "+7", "-12"), white space around it allowed.
std::optional<int> parseWholeNumber(std::string_view text);
// "Yes" in any letter case.
bool isYes(const std::optional<std::string>& text);

}  // namespace tarvenia
