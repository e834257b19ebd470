/*
 * Turns the text of a recorded run into header values and events, and formats the same kinds of
 * line for writing. parseInputRecording passes each line through tokenize to one RecordingReader,
 * which looks at the first token: a number starts an event, another word is a header line or the
 * end line. The reader carries state from line to line (format line seen, header words seen, last
 * frame), so lines must reach it in text order, and finish has to pass before take hands over the
 * result. The format functions are the writing half: their words, field order and escapes must
 * stay in step with the reader.
 */
#include "platform/input_recording.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <set>

#include "platform/input_text.h"

namespace tarvenia {

namespace {
using Kind = RecordedEvent::Kind;

constexpr std::string_view kMagic = "recording";
constexpr char kFramePrefix = '@';
constexpr double kLongestStep = 1.0;          // a step beyond this was edited by hand
constexpr int kWidestUtcOffset = 18 * 3600;   // time zones stay within 18 hours of UTC
// A header line must leave room for its words around the value.
constexpr std::size_t kLongestWrittenLine = kMaxInputLineBytes - 16;

// One table serves both directions: eventBody looks up the word to get the kind, eventWord the
// kind to get the word. A kind left out of it would be written as "?", which the reader refuses as
// an unknown event.
struct EventName {
    std::string_view word;
    Kind kind;
};
constexpr EventName kEventNames[] = {
    {"step", Kind::Step},       {"clock", Kind::Clock},   {"scene", Kind::Scene},     {"press", Kind::Press},
    {"move", Kind::Move},       {"release", Kind::Release}, {"keydown", Kind::KeyDown}, {"keyup", Kind::KeyUp},
    {"key", Kind::Key},         {"touch", Kind::Touch},
};
// Indexed by the numeric value of TouchPhase, both when writing and when reading, so the order
// here has to match the enum.
constexpr std::string_view kPhaseNames[] = {"began", "moved", "stationary", "ended"};

std::string_view eventWord(Kind kind) {
    for (const EventName& e : kEventNames)
        if (e.kind == kind) return e.word;
    return "?";
}

// A string in double quotes: quotes, backslashes, '#' (which would start a comment) and
// control bytes escaped, so any value stays on one line and reads back exactly.
std::string quotedValue(std::string_view value) {
    std::string text = "\"";
    for (char c : value) {
        // Compared as unsigned: where char is signed, a UTF-8 byte such as 0xC3 would be negative,
        // count as below 0x20 and be escaped. This way bytes from 0x80 up pass through unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            text += {'\\', c};
        else if (c == '\n')
            text += "\\n";
        else if (c == '#' || byte < 0x20 || byte == 0x7f)
            text += fmt::format("\\x{:02x}", byte);
        else
            text += c;
    }
    return text + "\"";
}

// One word of a line with its escapes already undone. The flag keeps what the text alone loses: a
// quoted "42" is text and never a number, and a quoted "recording" is not the format word.
struct Token {
    std::string text;
    bool quoted = false;
};

// The value 0 to 15, or nothing. readQuoted tests whether there is a result, not its value, so the
// digit 0 counts as valid and \x00 can be read.
std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Reads the quoted string that starts at line[i]; leaves i after its closing quote.
std::optional<std::string> readQuoted(std::string_view line, std::size_t& i, Token& token) {
    // Set before reading, so that an empty pair of quotes still gives a token, one with empty
    // text.
    token.quoted = true;
    for (++i; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            ++i;
            return std::nullopt;
        }
        if (c != '\\') {
            token.text += c;
            continue;
        }
        // A backslash as the last character of the line has nothing to escape; leaving the loop
        // reports it as a missing closing quote.
        if (++i >= line.size()) break;
        const char e = line[i];
        if (e == '"' || e == '\\') {
            token.text += e;
        } else if (e == 'n') {
            token.text += '\n';
        } else if (e == 'x' && i + 2 < line.size() && hexDigit(line[i + 1]) && hexDigit(line[i + 2])) {
            // For \x23 this is 2 * 16 + 3 = 35, the '#' that quotedValue wrote that way. i then
            // moves to the second digit, and the loop's own increment steps past it.
            token.text += char(*hexDigit(line[i + 1]) * 16 + *hexDigit(line[i + 2]));
            i += 2;
        } else {
            return fmt::format("unknown escape {} in a quoted string", quotedInputWord(line.substr(i - 1, 2)));
        }
    }
    return std::string("a quoted string has no closing quote");
}

// Splits a line into tokens, or returns what is wrong with it. A quote opens a string only at the
// start of a token; inside a plain word it is an ordinary character. A blank line gives no tokens
// and no error.
std::optional<std::string> tokenize(std::string_view line, std::vector<Token>& tokens) {
    constexpr std::string_view kSpace = " \t\r\v\f";
    for (std::size_t i = line.find_first_not_of(kSpace); i != std::string_view::npos;
         i = line.find_first_not_of(kSpace, i)) {
        Token token;
        if (line[i] == '"') {
            if (auto wrong = readQuoted(line, i, token)) return wrong;
            // Refuses text glued to a closing quote, as in "a"b, which would otherwise split into
            // two tokens without a space between them.
            if (i < line.size() && kSpace.find(line[i]) == std::string_view::npos)
                return std::string("a quoted string must be followed by a space");
        } else {
            // With no space after the word the search gives npos, and the minimum turns that into
            // the end of the line.
            const std::size_t end = std::min(line.find_first_of(kSpace, i), line.size());
            token.text = line.substr(i, end - i);
            i = end;
        }
        tokens.push_back(std::move(token));
    }
    return std::nullopt;
}

// Reads an unquoted token as a number and accepts it only when the number uses up the whole token:
// "12" passes, "12x", "+12" and an empty token do not. A value too large for T comes back as
// nothing too, never cut down to fit.
template <class T>
std::optional<T> parseWhole(const Token& token) {
    T value{};
    const char* end = token.text.data() + token.text.size();
    const auto [stop, ec] = std::from_chars(token.text.data(), end, value);
    if (token.quoted || ec != std::errc() || stop != end) return std::nullopt;
    return value;
}

// from_chars reads "inf" and "nan" as valid floats, so those are turned away here before they can
// become a position.
std::optional<float> parseCoordinate(const Token& token) {
    std::optional<float> value = parseWhole<float>(token);
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

// Reads a recording line by line; each method returns what is wrong with a line, or nothing.
class RecordingReader {
public:
    // The order of the checks matters. Blank lines return first, so they may stand after the end
    // line, while other content there is an error. The format line must come before anything else
    // is read, and only then does the first token choose between an event and a header line.
    std::optional<std::string> line(int lineNumber, std::vector<Token> tokens) {
        lineNumber_ = lineNumber;
        tokens_ = std::move(tokens);
        if (tokens_.empty()) return std::nullopt;
        if (result_.endFrame) return std::string("nothing may follow the end line");
        if (!sawMagic_) return magic();
        if (parseInputNumber(tokens_[0].text) && !tokens_[0].quoted) return event();
        return headerLine();
    }
    // Called once the lines are used up. A missing end line is accepted, so a recording that was
    // cut short still loads with endFrame empty; a missing format line or required header line is
    // not.
    std::optional<std::string> finish() const {
        if (!sawMagic_) return std::string("the text is not an input recording (it has no \"recording\" line)");
        return missingHeader();
    }
    // Moves the result out, so the reader is spent afterwards.
    InputRecording take() { return std::move(result_); }

private:
    // The count includes the leading word: "seed 42" has 2 tokens.
    std::optional<std::string> expectCount(std::size_t count, std::string_view usage) const {
        if (tokens_.size() != count) return fmt::format("expected \"{}\"", usage);
        return std::nullopt;
    }

    std::optional<std::string> magic() {
        if (tokens_[0].text != kMagic || tokens_[0].quoted)
            return std::string("the text is not an input recording (it must start with \"recording\")");
        if (auto wrong = expectCount(2, "recording FORMAT")) return wrong;
        // An unreadable number gives an empty optional, which is unequal to the format too, so
        // both cases end in the same error.
        if (parseWhole<int>(tokens_[1]) != kInputRecordingFormat)
            return fmt::format("unknown recording format {}", quotedInputWord(tokens_[1].text));
        sawMagic_ = true;
        return std::nullopt;
    }

    // "layers", "clock", "setting" and "pref" may be absent; the header then keeps its defaults,
    // such as headless layers and a clock of 0. Runs before each event as well as at the end, so
    // the first event cannot precede a required line.
    std::optional<std::string> missingHeader() const {
        constexpr std::string_view kRequired[] = {"version", "seed", "scene"};
        for (std::string_view word : kRequired)
            if (!seen_.count(std::string(word))) return fmt::format("the header has no \"{}\" line", word);
        return std::nullopt;
    }

    // Once an event has been read, "end" is the only word still let through, which keeps the
    // header in one block at the top.
    std::optional<std::string> headerLine() {
        if (!result_.events.empty() && tokens_[0].text != "end")
            return fmt::format("{} belongs in the header", quotedInputWord(tokens_[0].text));
        const std::string word = tokens_[0].text;
        std::optional<std::string> wrong;
        if (word == "version") wrong = version();
        else if (word == "seed") wrong = seed();
        else if (word == "scene") wrong = firstScene();
        else if (word == "layers") wrong = layers();
        else if (word == "setting") wrong = setting();
        else if (word == "pref") wrong = pref();
        else if (word == "clock") wrong = clock();
        else if (word == "end") wrong = end();
        else return fmt::format("unknown header line {}", quotedInputWord(word));
        // A word is noted only after its line was read without error. "setting" may repeat and
        // keeps its order; pref looks for repeated keys itself, so neither is checked here.
        if (!wrong && word != "setting" && word != "pref" && !seen_.insert(word).second)
            wrong = fmt::format("a second \"{}\" line", word);
        return wrong;
    }

    std::optional<std::string> version() {
        if (auto wrong = expectCount(2, "version \"VERSION\"")) return wrong;
        result_.header.version = tokens_[1].text;
        result_.header.versionLine = lineNumber_;
        return std::nullopt;
    }
    std::optional<std::string> seed() {
        if (auto wrong = expectCount(2, "seed N")) return wrong;
        // Read as unsigned, so the full 64-bit range is allowed and a minus sign is refused.
        auto value = parseWhole<std::uint64_t>(tokens_[1]);
        if (!value) return fmt::format("the seed is not a whole number: {}", quotedInputWord(tokens_[1].text));
        result_.header.seed = *value;
        return std::nullopt;
    }
    std::optional<std::string> firstScene() {
        if (auto wrong = expectCount(2, "scene \"NAME\"")) return wrong;
        result_.header.firstScene = tokens_[1].text;
        return std::nullopt;
    }
    std::optional<std::string> layers() {
        if (auto wrong = expectCount(3, "layers window|headless ads|no-ads")) return wrong;
        const std::string& kind = tokens_[1].text;
        const std::string& ads = tokens_[2].text;
        if ((kind != "window" && kind != "headless") || (ads != "ads" && ads != "no-ads"))
            return std::string("expected \"layers window|headless ads|no-ads\"");
        result_.header.layers = kind == "window" ? RecordedLayers::Window : RecordedLayers::Headless;
        result_.header.adsShown = ads == "ads";
        return std::nullopt;
    }
    std::optional<std::string> setting() {
        if (auto wrong = expectCount(3, "setting \"NAME\" \"VALUE\"")) return wrong;
        result_.header.settings.emplace_back(tokens_[1].text, tokens_[2].text);
        return std::nullopt;
    }
    // The type word decides which alternative of PrefValue is stored, so a 0 written as int64 does
    // not come back as a 32-bit value. Numbers must be unquoted and text must be quoted: text 5 is
    // refused, text "5" is accepted.
    std::optional<std::string> pref() {
        if (auto wrong = expectCount(4, "pref \"KEY\" int|int64|text VALUE")) return wrong;
        const std::string& type = tokens_[2].text;
        std::optional<PrefValue> value;
        if (type == "int") {
            if (auto v = parseWhole<std::int32_t>(tokens_[3])) value = *v;
        } else if (type == "int64") {
            if (auto v = parseWhole<std::int64_t>(tokens_[3])) value = *v;
        } else if (type == "text") {
            if (tokens_[3].quoted) value = tokens_[3].text;
        } else {
            return fmt::format("unknown type {}: int, int64 or text", quotedInputWord(type));
        }
        if (!value) return fmt::format("not a valid {} value: {}", type, quotedInputWord(tokens_[3].text));
        // emplace leaves an existing key alone and reports it, so a repeated key becomes an error
        // and does not replace the first value.
        if (!result_.header.prefs.emplace(tokens_[1].text, *value).second)
            return fmt::format("the stored value {} is given twice", quotedInputWord(tokens_[1].text));
        return std::nullopt;
    }
    std::optional<std::string> clock() {
        if (auto wrong = expectCount(3, "clock UTC OFFSET")) return wrong;
        return readClock(1, result_.header.clockUtc, result_.header.clockOffset);
    }
    // Shared by the header line, whose numbers start at token 1, and the clock event, where they
    // start at token 3. The caller has to check the token count first. Both outputs are set
    // together, and only when both numbers are good.
    std::optional<std::string> readClock(std::size_t first, std::int64_t& utc, int& offset) const {
        auto seconds = parseWhole<std::int64_t>(tokens_[first]);
        auto shift = parseWhole<int>(tokens_[first + 1]);
        if (!seconds || !shift || std::abs(*shift) > kWidestUtcOffset)
            return fmt::format("the clock needs whole UTC seconds and an offset within {} s", kWidestUtcOffset);
        utc = *seconds;
        offset = *shift;
        return std::nullopt;
    }
    std::optional<std::string> end() {
        if (auto wrong = expectCount(2, "end FRAMES")) return wrong;
        auto frames = parseWhole<std::int64_t>(tokens_[1]);
        // The end may equal the last event's frame but not come before it. With no events
        // lastFrame_ is still 0, so "end 0" is valid.
        if (!frames || *frames < lastFrame_)
            return fmt::format("end must be a frame from {}: {}", lastFrame_, quotedInputWord(tokens_[1].text));
        result_.endFrame = *frames;
        return std::nullopt;
    }

    std::optional<std::string> event() {
        if (auto wrong = missingHeader()) return wrong;
        // Guards the indexes used below: token 0 is the time, 1 the frame and 2 the event word,
        // with arguments from 3 on.
        if (tokens_.size() < 3) return std::string("expected \"SECONDS @FRAME EVENT ARGS\"");
        RecordedEvent e;
        e.line = lineNumber_;
        // Can be dereferenced without a test because line() comes here only after the same token
        // parsed as a number.
        e.seconds = *parseInputNumber(tokens_[0].text);
        if (e.seconds < 0) return fmt::format("the time must not be negative: {}", quotedInputWord(tokens_[0].text));
        if (auto wrong = frame(e)) return wrong;
        if (auto wrong = eventBody(e)) return wrong;
        // Moves forward only after the whole line was accepted. The seconds are not compared with
        // earlier lines; the frame number alone sets the order.
        lastFrame_ = e.frame;
        result_.events.push_back(std::move(e));
        return std::nullopt;
    }
    std::optional<std::string> frame(RecordedEvent& e) const {
        const std::string& word = tokens_[1].text;
        std::optional<std::int64_t> number;
        // Needs at least one character after the '@', so "@75" gives 75 and a lone "@" fails.
        if (!tokens_[1].quoted && word.size() > 1 && word[0] == kFramePrefix)
            number = parseWhole<std::int64_t>(Token{word.substr(1)});
        if (!number || *number < 1) return fmt::format("expected a frame \"@N\" from 1, got {}", quotedInputWord(word));
        // An equal frame is fine, since one frame often holds several events, such as its step,
        // scene and press.
        if (*number < lastFrame_)
            return fmt::format("frame {} comes after frame {}: frames must not go back", *number, lastFrame_);
        e.frame = *number;
        return std::nullopt;
    }
    std::optional<std::string> eventBody(RecordedEvent& e) const {
        const std::string& word = tokens_[2].text;
        const EventName* name = nullptr;
        for (const EventName& candidate : kEventNames)
            if (word == candidate.word && !tokens_[2].quoted) name = &candidate;
        if (!name) return fmt::format("unknown event {}", quotedInputWord(word));
        e.kind = name->kind;
        switch (e.kind) {
            case Kind::Step: return step(e);
            case Kind::Clock:
                if (tokens_.size() != 5) return std::string("expected \"clock UTC OFFSET\"");
                return readClock(3, e.utc, e.offset);
            case Kind::Scene:
                if (tokens_.size() != 4) return std::string("expected \"scene \\\"NAME\\\"\"");
                e.scene = tokens_[3].text;
                return std::nullopt;
            case Kind::Press:
            case Kind::Move:
            case Kind::Release: return point(e, 3, fmt::format("{} X Y", word));
            case Kind::KeyDown:
            case Kind::KeyUp:
            case Kind::Key: return key(e);
            case Kind::Touch: return touch(e);
        }
        return std::nullopt;
    }
    std::optional<std::string> step(RecordedEvent& e) const {
        if (tokens_.size() != 4) return std::string("expected \"step SECONDS\"");
        auto seconds = parseWhole<double>(tokens_[3]);
        // Written as a negated range so that NaN, for which both comparisons are false, is refused
        // along with 0, negative steps and steps over 1 second.
        if (!seconds || !(*seconds > 0 && *seconds <= kLongestStep))
            return fmt::format("a step must be in (0, {}] s: {}", kLongestStep, quotedInputWord(tokens_[3].text));
        e.step = *seconds;
        return std::nullopt;
    }
    // `first` is the index of X, and X and Y must end the line. A press passes 3 and so needs 5
    // tokens; a touch passes 5 and needs 7.
    std::optional<std::string> point(RecordedEvent& e, std::size_t first, const std::string& usage) const {
        if (tokens_.size() != first + 2) return fmt::format("expected \"{}\"", usage);
        auto x = parseCoordinate(tokens_[first]);
        auto y = parseCoordinate(tokens_[first + 1]);
        if (!x || !y) return fmt::format("{}: X and Y must be finite numbers", usage);
        e.x = *x;
        e.y = *y;
        return std::nullopt;
    }
    std::optional<std::string> key(RecordedEvent& e) const {
        if (tokens_.size() != 4) return fmt::format("expected \"{} KEY\"", tokens_[2].text);
        auto code = KeyCode::fromName(tokens_[3].text);
        if (!code) return fmt::format("unknown key {}", quotedInputWord(tokens_[3].text));
        e.key = *code;
        return std::nullopt;
    }
    std::optional<std::string> touch(RecordedEvent& e) const {
        constexpr std::string_view kUsage = "touch ID began|moved|stationary|ended X Y";
        if (tokens_.size() != 7) return fmt::format("expected \"{}\"", kUsage);
        auto id = parseWhole<int>(tokens_[3]);
        std::optional<TouchPhase> phase;
        for (std::size_t i = 0; i < std::size(kPhaseNames); ++i)
            if (tokens_[4].text == kPhaseNames[i]) phase = TouchPhase(i);
        if (!id || !phase) return fmt::format("expected \"{}\"", kUsage);
        e.touchId = *id;
        e.phase = *phase;
        return point(e, 5, std::string(kUsage));
    }

    InputRecording result_;
    std::vector<Token> tokens_;
    // Header words already accepted, used to find both repeated and missing lines.
    std::set<std::string> seen_;
    int lineNumber_ = 0;
    std::int64_t lastFrame_ = 0;
    bool sawMagic_ = false;
};

std::string prefLine(const std::string& key, const PrefValue& value) {
    if (const auto* small = std::get_if<std::int32_t>(&value)) return fmt::format("pref {} int {}", quotedValue(key), *small);
    if (const auto* wide = std::get_if<std::int64_t>(&value)) return fmt::format("pref {} int64 {}", quotedValue(key), *wide);
    return fmt::format("pref {} text {}", quotedValue(key), quotedValue(std::get<std::string>(value)));
}
}  // namespace

// Looks at the first word only, so a recording with an unknown format number still counts as one,
// and parseInputRecording then gives the precise error. Text without a non-blank line gives false.
bool isInputRecording(std::string_view text) {
    bool recording = false;
    forEachInputLine(text, [&](int, std::string_view line) -> std::optional<std::string> {
        const auto words = splitInputWords(line);
        if (words.empty()) return std::nullopt;
        recording = words[0] == kMagic;
        // Not an error: returning a text ends the walk, so later lines cannot change the answer.
        return std::string("decided");
    });
    return recording;
}

InputRecordingResult parseInputRecording(std::string_view text) {
    RecordingReader reader;
    InputRecordingResult result;
    std::optional<std::string> wrong = forEachInputLine(text, [&](int number, std::string_view line) {
        std::vector<Token> tokens;
        if (auto bad = tokenize(line, tokens)) return bad;
        return reader.line(number, std::move(tokens));
    });
    // The closing checks run only when no line failed, so the first bad line is what gets
    // reported. On failure the recording in the result stays at its defaults.
    if (!wrong) wrong = reader.finish();
    if (wrong)
        result.error = *wrong;
    else
        result.recording = reader.take();
    return result;
}

std::optional<std::string> formatRecordingHeader(const RecordingHeader& header, std::string& error) {
    std::vector<std::string> lines = {
        fmt::format("{} {}", kMagic, kInputRecordingFormat),
        fmt::format("version {}", quotedValue(header.version)),
        fmt::format("seed {}", header.seed),
        fmt::format("scene {}", quotedValue(header.firstScene)),
        fmt::format("layers {} {}", header.layers == RecordedLayers::Window ? "window" : "headless",
                    header.adsShown ? "ads" : "no-ads"),
    };
    for (const auto& [name, value] : header.settings)
        lines.push_back(fmt::format("setting {} {}", quotedValue(name), quotedValue(value)));
    for (const auto& [key, value] : header.prefs) lines.push_back(prefLine(key, value));
    lines.push_back(fmt::format("clock {} {}", header.clockUtc, header.clockOffset));
    std::string text = "# Tarvenia Soccer input recording: play it again with --input or --replay\n";
    for (const std::string& line : lines) {
        // Measures the line after escaping, where a single '#' takes four bytes. One line over the
        // limit drops the whole header, so the caller never gets part of it.
        if (line.size() > kLongestWrittenLine) {
            error = fmt::format("a header line is longer than {} bytes: {}", kLongestWrittenLine, quotedInputWord(line));
            return std::nullopt;
        }
        text += line + '\n';
    }
    return text;
}

// Each case writes its fields in the order eventBody expects them. Numbers use the plain {}
// format, which gives the shortest digits that read back to the same value, so a step or position
// survives the round trip exactly.
std::string formatRecordedEvent(const RecordedEvent& e, const std::string& note) {
    std::string body;
    switch (e.kind) {
        case Kind::Step: body = fmt::format("{}", e.step); break;
        case Kind::Clock: body = fmt::format("{} {}", e.utc, e.offset); break;
        case Kind::Scene: body = quotedValue(e.scene); break;
        case Kind::Press:
        case Kind::Move:
        case Kind::Release: body = fmt::format("{} {}", e.x, e.y); break;
        case Kind::KeyDown:
        case Kind::KeyUp:
        case Kind::Key: body = e.key.name(); break;
        case Kind::Touch:
            body = fmt::format("{} {} {} {}", e.touchId, kPhaseNames[int(e.phase)], e.x, e.y);
            break;
    }
    // The note is written as it is, unescaped, so it has to fit on the event's own line.
    const std::string comment = note.empty() ? "" : "  # " + note;
    // Three decimals are enough for the time because replay goes by the frame: 1.25 s at frame 75
    // gives "1.250 @75 press 640 360".
    return fmt::format("{:.3f} {}{} {} {}{}\n", e.seconds, kFramePrefix, e.frame, eventWord(e.kind), body, comment);
}

// `frames` must not be below the frame of the last event written, or the reader refuses the line.
std::string formatRecordingEnd(std::int64_t frames) { return fmt::format("end {}\n", frames); }

}  // namespace tarvenia
