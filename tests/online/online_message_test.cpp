// The wire format of a networked friendly: every message survives the trip, and every way a
// peer can get a message wrong is refused with a reason instead of reaching the game.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "online/online_message.h"

namespace tarvenia::online {
namespace {

// Takes ints so that characters and values above 127 can be listed together without narrowing
// errors; each is then cut to one byte.
std::vector<std::uint8_t> bytesOf(std::initializer_list<int> values) {
    std::vector<std::uint8_t> bytes;
    for (int v : values) bytes.push_back(std::uint8_t(v));
    return bytes;
}

// Tests below patch the encoded form by offset: type at 0, frame at 1 to 4, pointer x at 5 to 8
// and y at 9 to 12, flags at 13, the count of pressed keys at 14, then two bytes a key. Escape
// therefore starts at 15 and the letter P has its character at 18. Changing the order of keysDown
// here moves what those patches hit.
InputFrame sampleInput() {
    InputFrame m;
    m.frame = 0x01020304;
    m.input.pointer = {640.5f, -12.25f};
    m.input.primaryDown = true;
    m.input.primaryHeld = true;
    m.input.keysDown = {KeyCode{Key::Escape, 0}, KeyCode{Key::Letter, 'P'}};
    m.input.keysHeld = {KeyCode{Key::Digit, '7'}, KeyCode{Key::Period, 0}, KeyCode{Key::Colon, 0}};
    return m;
}

// The seed has its top bit set, and the league 5, match length 2 and field 15 are the highest
// allowed, so a round trip also covers the upper ends.
MatchSettings sampleSettings() {
    return MatchSettings{0xfedcba9876543210ULL, 5, 11, 3, 31, 2, 2, 9, 15, "Tarvenia", "Quellmoor"};
}

TEST(OnlineMessage, EveryMessageComesBackAsItWasSent) {
    // The hash's values are picked to show a wrong width or sign: a negative round, a frame above
    // the signed 32-bit range and a hash with its top bit set.
    const std::vector<Message> messages = {Hello{"0.1.0"}, Refused{RefusalReason::Busy}, sampleSettings(),
                                           Accept{},       Decline{},
                                           sampleInput(),  TurnHash{-3, 4000000000u, 0x8000000000000001ULL},
                                           Ping{},         Quit{},
                                           Desync{}};
    for (const Message& message : messages) {
        Decoded decoded = decode(encode(message));
        ASSERT_TRUE(decoded.message) << decoded.error;
        EXPECT_EQ(*decoded.message, message);
    }
}

TEST(OnlineMessage, TheLayoutIsFixedLittleEndian) {
    // Type 7, then round 1 in four bytes, the frame from its low byte 0x0d up, and the hash from
    // 0x88 up: 1 + 4 + 4 + 8 = 17 bytes.
    EXPECT_EQ(encode(TurnHash{1, 0x0a0b0c0d, 0x1122334455667788ULL}),
              bytesOf({7, 1, 0, 0, 0, 0x0d, 0x0c, 0x0b, 0x0a, 0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11}));
    // Text goes as one length byte and then its characters, with no terminator.
    EXPECT_EQ(encode(Hello{"v1"}), bytesOf({1, 2, 'v', '1'}));
    EXPECT_EQ(encode(Quit{}), bytesOf({9}));
}

// Writes a float's bits over the pointer's x (the 4 bytes after the type and the frame).
std::vector<std::uint8_t> inputWithPointerX(float x) {
    std::vector<std::uint8_t> bytes = encode(sampleInput());
    // The copy uses the machine's own byte order, so it matches the wire on a little-endian
    // machine.
    std::memcpy(bytes.data() + 5, &x, sizeof x);
    return bytes;
}

// The settings with one 32-bit field (0 is the league) replaced.
std::vector<std::uint8_t> settingsWithField(int field, std::int32_t value) {
    std::vector<std::uint8_t> bytes = encode(sampleSettings());
    // Skips the type byte and the 8-byte seed; field 5, the match length, starts at 1 + 8 + 20 =
    // 29.
    std::memcpy(bytes.data() + 1 + 8 + 4 * field, &value, sizeof value);
    return bytes;
}

TEST(OnlineMessage, WhatBreaksTheRulesIsRefusedWithAReason) {
    std::vector<std::uint8_t> input = encode(sampleInput());
    std::vector<std::uint8_t> cut(input.begin(), input.end() - 1);
    std::vector<std::uint8_t> longer = input;
    longer.push_back(0);
    std::vector<std::uint8_t> badFlags = input;
    badFlags[13] = 8;
    std::vector<std::uint8_t> tooManyKeys = input;
    // A frame carries at most 8 keys in a list. The count alone is made wrong, so the refusal must
    // come from it and not from the missing key bytes.
    tooManyKeys[14] = 9;
    std::vector<std::uint8_t> lowerCaseLetter = input;
    lowerCaseLetter[18] = 'p';
    std::vector<std::uint8_t> unknownKey = input;
    // Offset 15 is the first pressed key's code, and one past kLastKey is the smallest code that
    // names no key.
    unknownKey[15] = std::uint8_t(kLastKey) + 1;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"nothing", {}, "an empty message"},
        {"an unknown type", bytesOf({0}), "an unknown message type 0"},
        {"a type past the last", bytesOf({11}), "an unknown message type 11"},
        {"a cut input", cut, "the message is cut short"},
        {"a byte too many", longer, "the message is longer than its type"},
        {"a byte after a bodiless message", bytesOf({8, 0}), "the message is longer than its type"},
        {"a pointer that is not a number", inputWithPointerX(std::nanf("")), "the pointer is out of range"},
        {"an infinite pointer", inputWithPointerX(std::numeric_limits<float>::infinity()), "the pointer is out of range"},
        {"a pointer far off the screen", inputWithPointerX(2561), "the pointer is out of range"},
        {"unknown pointer flags", badFlags, "unknown pointer flags"},
        {"nine keys pressed", tooManyKeys, "9 keys in one frame"},
        {"a lower-case letter", lowerCaseLetter, "an unknown key"},
        {"a key past the last", unknownKey, "an unknown key"},
        {"league 0", settingsWithField(0, 0), "the league 0 is outside 1..5"},
        {"league 6", settingsWithField(0, 6), "the league 6 is outside 1..5"},
        {"team 100", settingsWithField(1, 100), "the first team 100 is outside 0..99"},
        {"a negative formation", settingsWithField(4, -1), "the second formation -1 is outside 0..31"},
        {"clock code 3", settingsWithField(5, 3), "the match length 3 is outside 0..2"},
        {"field 16", settingsWithField(7, 16), "the field 16 is outside 0..15"},
        {"a version of 33 bytes", [] {
             // Type 1, a length of 33 and then 33 letters make 35 bytes. The text is all there, so
             // only its length can be refused, not a cut message.
             std::vector<std::uint8_t> b = {1, 33};
             b.resize(35, 'a');
             return b;
         }(), "the version is 33 bytes long"},
        {"a control byte in a version", bytesOf({1, 2, 'v', 27}), "the version holds a byte that is not printable"},
        {"an unknown refusal", bytesOf({2, 3}), "an unknown refusal"},
    };
    for (const Case& c : cases) {
        // The reason is compared word for word, so a case also fails when another check refuses
        // its message first.
        Decoded decoded = decode(c.bytes);
        EXPECT_FALSE(decoded.message) << c.what;
        EXPECT_EQ(decoded.error, c.reason) << c.what;
    }
}

TEST(OnlineMessage, TheEdgesOfEachRangeAreAccepted) {
    // Both ends are inclusive: 2560 passes here while 2561 is refused above.
    for (float x : {-1280.0f, 2560.0f}) EXPECT_TRUE(decode(inputWithPointerX(x)).message) << x;
    for (auto [field, value] : {std::pair{0, 1}, {0, 5}, {1, 99}, {1, 0}, {5, 2}, {6, 9}, {7, 15}})
        EXPECT_TRUE(decode(settingsWithField(field, value)).message) << field << " " << value;
}

TEST(OnlineMessage, AFramesInputIsWhatTheWireCanCarry) {
    InputState state;
    // The pointer lies outside the range on both axes and is clamped to 2560 and -1280, so that
    // the other copy's decode accepts the frame.
    state.pressPrimary({5000, -1500});
    for (char c = 'A'; c <= 'J'; ++c) state.pressKey(KeyCode{Key::Letter, c});
    FrameInput input = frameInputOf(state);
    EXPECT_EQ(input.pointer.x, 2560);
    EXPECT_EQ(input.pointer.y, -1280);
    ASSERT_EQ(input.keysDown.size(), 8u);
    EXPECT_EQ(input.keysDown.back().character, 'H');
    Decoded decoded = decode(encode(InputFrame{1, input}));
    ASSERT_TRUE(decoded.message) << decoded.error;

    InputState applied;
    // A touch already under way shows that applying a frame replaces the state instead of adding
    // to it: the touch must be gone afterwards.
    applied.touch(1, {3, 4}, TouchPhase::Began);
    applyFrameInput(input, applied);
    EXPECT_TRUE(applied.primaryDown && applied.primaryHeld && !applied.primaryUp);
    EXPECT_TRUE(applied.touches.empty());
    EXPECT_TRUE(applied.keyDown('A'));
    EXPECT_FALSE(applied.keyDown('I'));
}

}  // namespace
}  // namespace tarvenia::online
