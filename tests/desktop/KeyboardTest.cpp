#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "simulator/desktop/KeyTranslator.h"
#include "simulator/desktop/ScanCodeMap.h"

namespace skelvane::desktop {

void PrintTo(const HardwareKey& key, std::ostream* out) {
    const char* kinds[] = {"down", "up", "flags"};
    *out << kinds[static_cast<int>(key.kind)] << " key " << key.keyCode << " flags 0x" << std::hex
         << key.flags << std::dec << (key.autorepeat ? " repeat" : "");
}

namespace {

namespace mod = scenario::modifier;

// X11 key codes of a PC keyboard (evdev + 8).
constexpr std::uint32_t scanEsc = 9, scanDigit1 = 10, scanDigit0 = 19, scanBackspace = 22,
                        scanTab = 23, scanQ = 24, scanReturn = 36, scanA = 38, scanL = 46,
                        scanZ = 52, scanX = 53, scanC = 54, scanV = 55, scanM = 58, scanSpace = 65,
                        scanF1 = 67, scanF10 = 76, scanF11 = 95, scanF12 = 96, scanUp = 111,
                        scanLeft = 113, scanRight = 114, scanDown = 116, scanControlLeft = 37,
                        scanShiftLeft = 50, scanShiftRight = 62, scanAltLeft = 64,
                        scanCapsLock = 66, scanControlRight = 105, scanAltRight = 108,
                        scanSuperLeft = 133, scanSuperRight = 134;

std::string keyName(std::uint32_t scanCode) {
    const auto key = physicalKeyForScanCode(scanCode);
    if (!key || !key->keyCode) {
        return "-";
    }
    return std::string(scenario::keyNameForCode(*key->keyCode));
}

TEST(ScanCodeMap, PlacesKeysByPosition) {
    struct Case {
        std::uint32_t scanCode;
        const char* name;
    };
    // The names are the scenario language's, so the virtual key codes are its ANSI positions.
    const Case cases[] = {
        {scanA, "a"},
        {scanQ, "q"},
        {scanZ, "z"},
        {scanL, "l"},
        {scanM, "m"},
        {scanX, "x"},
        {scanC, "c"},
        {scanV, "v"},
        {scanDigit1, "1"},
        {scanDigit0, "0"},
        {scanEsc, "esc"},
        {scanReturn, "return"},
        {scanTab, "tab"},
        {scanSpace, "space"},
        {scanBackspace, "delete"},
        {scanF1, "f1"},
        {scanF10, "f10"},
        {scanF11, "f11"},
        {scanF12, "f12"},
        {scanUp, "up"},
        {scanDown, "down"},
        {scanLeft, "left"},
        {scanRight, "right"},
        // Keys a Mac keyboard of the scenario language has no name for, and codes below the
        // X11 range.
        {20, "-"},
        {127, "-"},
        {0, "-"},
        {7, "-"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keyName(c.scanCode), c.name) << "scan code " << c.scanCode;
    }
}

TEST(ScanCodeMap, ModifierKeysActAsTheMacsModifiers) {
    struct Case {
        std::uint32_t scanCode;
        scenario::ModifierFlags flag;
    };
    const Case cases[] = {
        {scanSuperLeft, mod::cmd},    {scanSuperRight, mod::cmd},   {scanControlLeft, mod::cmd},
        {scanControlRight, mod::cmd}, {scanAltLeft, mod::opt},      {scanAltRight, mod::opt},
        {scanShiftLeft, mod::shift},  {scanShiftRight, mod::shift}, {scanCapsLock, mod::caps},
    };
    for (const auto& c : cases) {
        const auto key = physicalKeyForScanCode(c.scanCode);
        ASSERT_TRUE(key && key->modifier) << "scan code " << c.scanCode;
        EXPECT_FALSE(key->keyCode);
        EXPECT_EQ(flagForModifier(*key->modifier), c.flag) << "scan code " << c.scanCode;
    }
}

TEST(ScanCodeMap, TypesTheCharactersOfAUsLayout) {
    auto typed = [](const char* name, scenario::ModifierFlags flags) {
        const auto c = characterForKey(*scenario::keyCodeForName(name), flags);
        return c ? std::string(1, *c) : std::string("-");
    };
    EXPECT_EQ(typed("a", 0), "a");
    EXPECT_EQ(typed("a", mod::shift), "A");
    EXPECT_EQ(typed("a", mod::caps), "A");
    EXPECT_EQ(typed("a", mod::caps | mod::shift), "a");
    EXPECT_EQ(typed("1", mod::shift), "!");
    EXPECT_EQ(typed("1", mod::caps), "1");
    EXPECT_EQ(typed("space", 0), " ");
    EXPECT_EQ(typed("return", 0), "\n");
    EXPECT_EQ(typed("esc", 0), "-");
    EXPECT_EQ(typed("f1", 0), "-");
}

using Kind = HardwareKey::Kind;

HardwareKey down(const char* key, scenario::ModifierFlags flags, bool autorepeat = false) {
    return {Kind::down, *scenario::keyCodeForName(key), flags, autorepeat};
}
HardwareKey up(const char* key, scenario::ModifierFlags flags) {
    return {Kind::up, *scenario::keyCodeForName(key), flags, false};
}
HardwareKey flags(scenario::ModifierFlags held) {
    return {Kind::flagsChanged, 0, held, false};
}

// Presses (+scan) and releases (-scan) in order; everything sent, in order.
std::vector<HardwareKey> play(KeyTranslator& keys, const std::vector<int>& strokes) {
    std::vector<HardwareKey> sent;
    for (int stroke : strokes) {
        const auto more = stroke > 0 ? keys.press(static_cast<std::uint32_t>(stroke), false)
                                     : keys.release(static_cast<std::uint32_t>(-stroke));
        sent.insert(sent.end(), more.begin(), more.end());
    }
    return sent;
}

TEST(KeyTranslator, SendsWhatAMacKeyboardSends) {
    const int super = static_cast<int>(scanSuperLeft), x = static_cast<int>(scanX),
              ctrl = static_cast<int>(scanControlLeft), alt = static_cast<int>(scanAltLeft),
              shiftL = static_cast<int>(scanShiftLeft), shiftR = static_cast<int>(scanShiftRight),
              v = static_cast<int>(scanV), caps = static_cast<int>(scanCapsLock),
              esc = static_cast<int>(scanEsc);
    struct Case {
        const char* name;
        std::vector<int> strokes;
        std::vector<HardwareKey> sent;
    };
    const Case cases[] = {
        {"Super+X",
         {super, x, -x, -super},
         {flags(mod::cmd), down("x", mod::cmd), up("x", mod::cmd), flags(0)}},
        {"Control stands in for Command",
         {ctrl, v, -v, -ctrl},
         {flags(mod::cmd), down("v", mod::cmd), up("v", mod::cmd), flags(0)}},
        {"Super and Control together are one Command, held until both are up",
         {super, ctrl, -super, esc, -ctrl},
         {flags(mod::cmd), down("esc", mod::cmd), flags(0)}},
        {"both Shift keys",
         {shiftL, shiftR, -shiftL, v, -shiftR, -v},
         {flags(mod::shift), down("v", mod::shift), flags(0), up("v", 0)}},
        {"Option+Command",
         {alt, super, v, -v, -alt, -super},
         {flags(mod::opt), flags(mod::opt | mod::cmd), down("v", mod::opt | mod::cmd),
          up("v", mod::opt | mod::cmd), flags(mod::cmd), flags(0)}},
        {"Caps Lock toggles on each press",
         {caps, -caps, x, -x, caps, -caps},
         {flags(mod::caps), down("x", mod::caps), up("x", mod::caps), flags(0)}},
        {"a release with no press, and keys without a Mac position, send nothing",
         {-x, -super, 127, -127},
         {}},
    };
    for (const auto& c : cases) {
        KeyTranslator keys;
        EXPECT_EQ(play(keys, c.strokes), c.sent) << c.name;
    }
}

TEST(KeyTranslator, RepeatsKeyDownsAndLetsGoOfEverythingWhenTheKeyboardLeaves) {
    KeyTranslator keys;
    play(keys, {static_cast<int>(scanSuperLeft), static_cast<int>(scanCapsLock),
                static_cast<int>(scanX)});
    EXPECT_EQ(keys.press(scanX, true),
              std::vector<HardwareKey>{down("x", mod::cmd | mod::caps, true)});
    // Auto-repeat of a modifier changes nothing.
    EXPECT_TRUE(keys.press(scanSuperLeft, true).empty());
    EXPECT_EQ(keys.releaseAll(),
              (std::vector<HardwareKey>{up("x", mod::cmd | mod::caps), flags(mod::caps)}));
    EXPECT_EQ(keys.flags(), mod::caps);
    // The keys were let go already: their real releases send nothing more.
    EXPECT_TRUE(keys.release(scanX).empty());
    EXPECT_TRUE(keys.release(scanSuperLeft).empty());
    EXPECT_TRUE(keys.releaseAll().empty());
}

}  // namespace
}  // namespace skelvane::desktop
