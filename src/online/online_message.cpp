/*
 * Turns messages into bytes and back. `encode` puts a type byte first and lets the `write`
 * overload for that type append its fields; `decode` picks the reader from that byte and accepts
 * the result if the body was valid and fully used. Fields carry no tags, so each `write` and its
 * reader must keep the same order and widths. `frameInputOf` and `applyFrameInput` convert between
 * the live input state and the form that travels.
 */
#include "online/online_message.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "match/match_state.h"

namespace tarvenia::online {

namespace {
// One bit each, so the three pointer states share a byte: down and held together travel as 3.
constexpr std::uint8_t kPrimaryDown = 1, kPrimaryHeld = 2, kPrimaryUp = 4;
constexpr std::uint8_t kKnownPrimaryBits = kPrimaryDown | kPrimaryHeld | kPrimaryUp;
constexpr float kScreenWidth = 1280, kScreenHeight = 720;

// Numbers go out low byte first by shifting, so the layout doesn't depend on the machine's byte
// order.
class Writer {
public:
    explicit Writer(MessageType type) { bytes_.push_back(std::uint8_t(type)); }
    void u8(std::uint8_t v) { bytes_.push_back(v); }
    void u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) u8(std::uint8_t(v >> (8 * i)));
    }
    void u64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) u8(std::uint8_t(v >> (8 * i)));
    }
    void i32(std::int32_t v) { u32(std::uint32_t(v)); }
    void f32(float v) { u32(std::bit_cast<std::uint32_t>(v)); }
    void text(const std::string& t) {
        // Cut here because `Reader::text` refuses a longer length; the limit must also fit the
        // one-byte count.
        const std::size_t n = std::min(t.size(), kLongestText);
        u8(std::uint8_t(n));
        bytes_.insert(bytes_.end(), t.begin(), t.begin() + std::ptrdiff_t(n));
    }
    // Moves the buffer out, so this is the last call on a writer.
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

// Reads in order; the first short read or bad value fails the whole message and keeps why.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    // Later failures often follow from the first, so the first reason is the one kept. Reads may
    // go on after a failure; what they return has no meaning and `decode` drops it.
    void fail(std::string why) {
        if (error_.empty()) error_ = std::move(why);
    }
    bool atEnd() const { return at_ == bytes_.size(); }

    std::uint8_t u8() {
        // Past the end this gives 0 without moving on, so the wider reads built on it need no
        // length check of their own.
        if (at_ >= bytes_.size()) {
            fail("the message is cut short");
            return 0;
        }
        return bytes_[at_++];
    }
    std::uint32_t u32() {
        std::uint32_t v = 0;
        // Low byte first, as written: 0x39 0x05 0x00 0x00 becomes 0x0539, which is 1337.
        for (int i = 0; i < 4; ++i) v |= std::uint32_t(u8()) << (8 * i);
        return v;
    }
    std::uint64_t u64() {
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= std::uint64_t(u8()) << (8 * i);
        return v;
    }
    std::int32_t i32In(const char* what, std::int32_t least, std::int32_t most) {
        auto v = std::int32_t(u32());
        // Both bounds are allowed values. The value is returned even when refused, so callers rely
        // on `failed()` and not on the number.
        if (!failed() && (v < least || v > most)) fail(fmt::format("{} {} is outside {}..{}", what, v, least, most));
        return v;
    }
    float f32In(const char* what, float least, float most) {
        float v = std::bit_cast<float>(u32());
        // Infinities and NaN are refused along with values outside the bounds.
        if (!failed() && !(std::isfinite(v) && v >= least && v <= most)) fail(fmt::format("{} is out of range", what));
        return v;
    }
    std::string text(const char* what) {
        const std::size_t n = u8();
        if (n > kLongestText) fail(fmt::format("{} is {} bytes long", what, n));
        std::string t;
        // Stopping at the first failure keeps a false length from running on past the end of the
        // message.
        for (std::size_t i = 0; i < n && !failed(); ++i) {
            const char c = char(u8());
            // Bytes above 0x7f are caught whether `char` is signed (they are below ' ') or
            // unsigned (they are above '~').
            if (c < ' ' || c > '~') fail(fmt::format("{} holds a byte that is not printable", what));
            t.push_back(c);
        }
        return t;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    std::string error_;
};

// A count byte, then two bytes for each key. Keys beyond `kMostKeys` are dropped, since `readKeys`
// fails the whole message for a larger count.
void writeKeys(Writer& w, const std::vector<KeyCode>& keys) {
    const std::size_t n = std::min(keys.size(), kMostKeys);
    w.u8(std::uint8_t(n));
    for (std::size_t i = 0; i < n; ++i) {
        w.u8(std::uint8_t(keys[i].key));
        w.u8(std::uint8_t(keys[i].character));
    }
}

// The character has meaning for letters and digits and must be 0 for other keys, so one key can't
// arrive in two forms that compare as different.
bool validKey(KeyCode k) {
    if (k.key == Key::Letter) return k.character >= 'A' && k.character <= 'Z';
    if (k.key == Key::Digit) return k.character >= '0' && k.character <= '9';
    return k.character == 0;
}

std::vector<KeyCode> readKeys(Reader& r) {
    const std::size_t n = r.u8();
    if (n > kMostKeys) r.fail(fmt::format("{} keys in one frame", n));
    std::vector<KeyCode> keys;
    for (std::size_t i = 0; i < n && !r.failed(); ++i) {
        const std::uint8_t key = r.u8();
        const char character = char(r.u8());
        // Checked on the raw byte, before it is used as a `Key`.
        if (key > std::uint8_t(kLastKey)) r.fail("an unknown key");
        KeyCode k{Key(key), character};
        if (!r.failed() && !validKey(k)) r.fail("an unknown key");
        keys.push_back(k);
    }
    return keys;
}

void write(Writer& w, const Hello& m) { w.text(m.version); }
void write(Writer& w, const Refused& m) { w.u8(std::uint8_t(m.reason)); }
void write(Writer& w, const MatchSettings& m) {
    w.u64(m.seed);
    for (std::int32_t v : {m.league, m.playerFlag, m.player2Flag, m.playerFormation, m.player2Formation, m.gameTime,
                           m.playersNumber, m.gameField})
        w.i32(v);
    w.text(m.player1Name);
    w.text(m.player2Name);
}
// With no keys the message takes 17 bytes: type 1, frame 4, pointer 8, flags 1 and three empty
// lists of 1 each.
void write(Writer& w, const InputFrame& m) {
    w.u32(m.frame);
    w.f32(m.input.pointer.x);
    w.f32(m.input.pointer.y);
    w.u8(std::uint8_t((m.input.primaryDown ? kPrimaryDown : 0) | (m.input.primaryHeld ? kPrimaryHeld : 0) |
                      (m.input.primaryUp ? kPrimaryUp : 0)));
    writeKeys(w, m.input.keysDown);
    writeKeys(w, m.input.keysUp);
    writeKeys(w, m.input.keysHeld);
}
void write(Writer& w, const TurnHash& m) {
    w.i32(m.round);
    w.u32(m.frame);
    w.u64(m.hash);
}
// These carry no fields: the type byte is the whole message.
void write(Writer&, const Accept&) {}
void write(Writer&, const Decline&) {}
void write(Writer&, const Ping&) {}
void write(Writer&, const Quit&) {}
void write(Writer&, const Desync&) {}

Message readHello(Reader& r) { return Hello{r.text("the version")}; }
Message readRefused(Reader& r) {
    const std::uint8_t reason = r.u8();
    if (reason != std::uint8_t(RefusalReason::DifferentVersion) && reason != std::uint8_t(RefusalReason::Busy))
        r.fail("an unknown refusal");
    return Refused{RefusalReason(reason)};
}
Message readSettings(Reader& r) {
    MatchSettings m;
    m.seed = r.u64();
    m.league = r.i32In("the league", kFirstLeague, kLastLeague);
    m.playerFlag = r.i32In("the first team", 0, kLastTeam);
    m.player2Flag = r.i32In("the second team", 0, kLastTeam);
    m.playerFormation = r.i32In("the first formation", 0, kLastFormation);
    m.player2Formation = r.i32In("the second formation", 0, kLastFormation);
    m.gameTime = r.i32In("the match length", 0, kLastGameTime);
    m.playersNumber = r.i32In("the team size", 0, kLastPlayersCode);
    m.gameField = r.i32In("the field", 0, kLastField);
    m.player1Name = r.text("the first name");
    m.player2Name = r.text("the second name");
    return m;
}
Message readInput(Reader& r) {
    InputFrame m;
    m.frame = r.u32();
    m.input.pointer.x = r.f32In("the pointer", -kPointerMargin, kScreenWidth + kPointerMargin);
    m.input.pointer.y = r.f32In("the pointer", -kPointerMargin, kScreenHeight + kPointerMargin);
    const std::uint8_t bits = r.u8();
    // A bit outside the three known ones fails the message instead of being ignored.
    if (bits & ~kKnownPrimaryBits) r.fail("unknown pointer flags");
    m.input.primaryDown = bits & kPrimaryDown;
    m.input.primaryHeld = bits & kPrimaryHeld;
    m.input.primaryUp = bits & kPrimaryUp;
    m.input.keysDown = readKeys(r);
    m.input.keysUp = readKeys(r);
    m.input.keysHeld = readKeys(r);
    return m;
}
Message readTurnHash(Reader& r) {
    TurnHash m;
    m.round = std::int32_t(r.u32());
    m.frame = r.u32();
    m.hash = r.u64();
    return m;
}

// An empty result means an unknown type. A known type with a bad body still returns a message, and
// the failure stays in the reader.
std::optional<Message> readBody(MessageType type, Reader& r) {
    switch (type) {
        case MessageType::Hello: return readHello(r);
        case MessageType::Refused: return readRefused(r);
        case MessageType::Settings: return readSettings(r);
        case MessageType::Accept: return Accept{};
        case MessageType::Decline: return Decline{};
        case MessageType::Input: return readInput(r);
        case MessageType::TurnHash: return readTurnHash(r);
        case MessageType::Ping: return Ping{};
        case MessageType::Quit: return Quit{};
        case MessageType::Desync: return Desync{};
    }
    return std::nullopt;
}

// Declared without a body, so a message type that lacks a specialization below fails to build once
// `encode` meets it.
template <class T>
constexpr MessageType typeOf();
template <> constexpr MessageType typeOf<Hello>() { return MessageType::Hello; }
template <> constexpr MessageType typeOf<Refused>() { return MessageType::Refused; }
template <> constexpr MessageType typeOf<MatchSettings>() { return MessageType::Settings; }
template <> constexpr MessageType typeOf<Accept>() { return MessageType::Accept; }
template <> constexpr MessageType typeOf<Decline>() { return MessageType::Decline; }
template <> constexpr MessageType typeOf<InputFrame>() { return MessageType::Input; }
template <> constexpr MessageType typeOf<TurnHash>() { return MessageType::TurnHash; }
template <> constexpr MessageType typeOf<Ping>() { return MessageType::Ping; }
template <> constexpr MessageType typeOf<Quit>() { return MessageType::Quit; }
template <> constexpr MessageType typeOf<Desync>() { return MessageType::Desync; }

// What the wire can carry: the first keys of a frame, as many as a message holds.
std::vector<KeyCode> listOf(const std::set<KeyCode>& keys) {
    // The set's sort order decides which keys stay, not the order in which they were pressed.
    std::vector<KeyCode> list(keys.begin(), keys.end());
    if (list.size() > kMostKeys) list.resize(kMostKeys);
    return list;
}
}  // namespace

std::vector<std::uint8_t> encode(const Message& message) {
    return std::visit(
        [](const auto& m) {
            // `m` is a const reference; `decay_t` strips that to reach the plain type `typeOf` is
            // specialized for.
            Writer w(typeOf<std::decay_t<decltype(m)>>());
            write(w, m);
            return w.take();
        },
        message);
}

Decoded decode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return {std::nullopt, "an empty message"};
    Reader r(bytes.subspan(1));
    std::optional<Message> message = readBody(MessageType(bytes[0]), r);
    // Tested before the reader's state, because an unknown type reads nothing and so leaves no
    // error there.
    if (!message) return {std::nullopt, fmt::format("an unknown message type {}", bytes[0])};
    // Leftover bytes are an error too: a Ping of two bytes is refused.
    if (!r.failed() && !r.atEnd()) r.fail("the message is longer than its type");
    if (r.failed()) return {std::nullopt, r.error()};
    return {std::move(message), {}};
}

FrameInput frameInputOf(const InputState& state) {
    FrameInput f;
    // Clamped to the same bounds `readInput` checks, so a pointer far outside the window is sent
    // at the edge of the margin instead of failing the message.
    f.pointer = {std::clamp(state.pointer.x, -kPointerMargin, kScreenWidth + kPointerMargin),
                 std::clamp(state.pointer.y, -kPointerMargin, kScreenHeight + kPointerMargin)};
    f.primaryDown = state.primaryDown;
    f.primaryHeld = state.primaryHeld;
    f.primaryUp = state.primaryUp;
    f.keysDown = listOf(state.keysDown);
    f.keysUp = listOf(state.keysUp);
    f.keysHeld = listOf(state.keysHeld);
    return f;
}

void applyFrameInput(const FrameInput& input, InputState& state) {
    // Starts from a blank state, so no key or pointer flag of an earlier frame survives. Building
    // the sets below also merges keys listed twice.
    state = InputState{};
    state.pointer = input.pointer;
    state.primaryDown = input.primaryDown;
    state.primaryHeld = input.primaryHeld;
    state.primaryUp = input.primaryUp;
    state.keysDown = {input.keysDown.begin(), input.keysDown.end()};
    state.keysUp = {input.keysUp.begin(), input.keysUp.end()};
    state.keysHeld = {input.keysHeld.begin(), input.keysHeld.end()};
}

}  // namespace tarvenia::online
