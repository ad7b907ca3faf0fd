#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "free_space.h"
#include "sample_image.h"

namespace telvo::sample {
namespace {

constexpr PcOffset kAreaNames = 0x1166F;          // $82:966F
constexpr PcOffset kItemPickupText = 0x2878B;     // $85:878B
constexpr PcOffset kGreenTextPointers = 0x5CF43;  // $8B:CF43
constexpr PcOffset kGreenText = 0x64385;          // $8C:C385
constexpr PcOffset kTextEngineMark = 0x11F320;    // $A3:F320
constexpr PcOffset kCeresEscape = 0x134450;       // $A6:C450
constexpr PcOffset kTourianEscape = 0x13449C;     // $A6:C49C
constexpr PcOffset kEngineTexts = 0x2F8000;       // $DF:8000

/// A page of the intro, and the script that follows it.
struct Page {
    std::string_view Text;
    std::uint16_t Script[2];
};

constexpr Page kPages[] = {
    {"SURVEY LOG, DAY 12.\nTHE PROBE CAME BACK EMPTY.\n\nI WENT DOWN TO SEE WHY.", {0xAE5B, 0xAE79}},
    {"THE CAVES RUN DEEPER THAN\nANY OF OUR CHARTS.", {0xAE91, 0xB074}},
    {"SOMETHING HAS BEEN DIGGING,\nAND IT ISN'T FINISHED.", {0xB08C, 0xB0B3}},
    {"AT 0340 THE RELAY FELL SILENT.", {0xB0CB, 0xB19B}},
    {"I AM ON MY OWN NOW!", {0xB1B3, 0xB228}},
};

std::uint16_t GreenGlyph(char character) {
    constexpr std::string_view kFont = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,_'_!";
    return character == ' ' ? 0xD67D : 0xD685 + 6 * kFont.find(character);
}

void AddGreenText(RomImage& image) {
    constexpr std::size_t kBlockSize = 781 * 6;
    const Bytes new_page = {0x01, 0x00, 0x01, 0x01, 0x83, 0xD6};

    PcOffset pointer = kGreenTextPointers;
    Place(image, pointer, PcToSnes(kGreenText - 2).Address);
    Bytes block;
    for (const Page& page : kPages) {
        Append(block, new_page);
        std::uint8_t x = 0;
        std::uint8_t y = 4;
        for (const char character : page.Text) {
            if (character == '\n') {
                x = 0;
                y += 2;
            } else {
                Append(block, Encode(std::uint16_t(5), ++x, y, GreenGlyph(character)));
            }
        }
        Append(block, Encode(page.Script[0], std::uint16_t(0x9698), page.Script[1]));
        pointer += 6;
        Place(image, pointer, PcToSnes(kGreenText + int(block.size()) - 2).Address);
    }
    while (block.size() < kBlockSize) Append(block, new_page);
    PlaceBytes(image, kGreenText, block);
}

/// As in the game, the first line has a header too, and the lines are two tile rows apart.
Bytes EscapeText(std::uint8_t screen, std::initializer_list<const char*> lines) {
    Bytes bytes = {0x01, 0x00, 0x02, 0x00};
    std::uint8_t position = 0x05;
    for (const char* line : lines) {
        Append(bytes, Bytes{0x0D, 0x00, position, screen});
        Append(bytes, ToBytes(line));
        position += 0x40;
    }
    Append(bytes, Bytes{0x00, 0x00});
    return bytes;
}

/// Both fill their places to the last byte, 76 and 47, with lines as long as the game's, and other data
/// follows.
void AddEscapeTexts(RomImage& image) {
    PlaceBytes(image, kCeresEscape,
               EscapeText(0x51, {"THE STATION IS FALLING", "RETURN TO THE DOCK", "AND BOARD THE SHIP"}));
    Place(image, kTourianEscape, EscapeText(0x49, {"THE CORE BURNS", "THE ROOF WILL FALL!"}),
          Bytes{0x11, 0x22, 0x33, 0x44});
}

/// A row of tilemap words with capitals and spaces in its middle.
Bytes CenteredTiles(std::string_view text, std::size_t width, std::uint16_t space, std::uint16_t letter_a) {
    std::string row(width, ' ');
    row.replace((width - text.size()) / 2, text.size(), text);
    Bytes bytes;
    for (const char character : row) {
        Append(bytes, Encode(std::uint16_t(character == ' ' ? space : letter_a + character - 'A')));
    }
    return bytes;
}

/// The game gives blank cells attribute 28 and letters 38, but for Crateria's last letter, which has 28.
void AddAreaNames(RomImage& image) {
    constexpr std::array<std::uint16_t, 12> kCrateria = {0x2801, 0x2801, 0x3832, 0x3841, 0x3830, 0x3843,
                                                         0x3834, 0x3841, 0x3838, 0x2830, 0x2801, 0x2801};
    Bytes records = Encode(kCrateria);
    for (const char* name : {"THICKET", "FURNACE", "SUNKEN LINER", "DEEPS", "THE CORE", "STATION"}) {
        Append(records, CenteredTiles(name, 12, 0x2801, 0x3830));
    }
    PlaceBytes(image, kAreaNames, records);
}

Bytes EngineWords(std::string_view text) {
    constexpr std::string_view kFont =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz.,!?'%______0123456789_ ";
    Bytes bytes;
    for (const char character : text) bytes.push_back(std::uint8_t(kFont.find(character)));
    return bytes;
}

/// Three texts back to back, and the long LDA by which the engine is known.
void AddEngineTexts(RomImage& image) {
    Place(image, kTextEngineMark, std::uint8_t(0xBF), PcToSnes(kEngineTexts));

    Stretch bank(image, kEngineTexts, BankEnd(kEngineTexts));
    bank.Add(Bytes{0x80, 0xE0}, EngineWords("Hello, pilot."), Bytes{0x80, 0x7F}, EngineWords("Welcome back!"),
             Bytes{0x80, 0xFC});
    bank.Add(Bytes{0x80, 0xE1, 0x02, 0x10}, EngineWords("Fuel is at 40%."),
             Bytes{0x80, 0x81, 0x80, 0x15, 0x03}, EngineWords("Go on?"), Bytes{0x80, 0xFD});
    bank.Add(Bytes{0x80, 0xF0, 0x80, 0x62, 0x34, 0x12, 0x78, 0x56}, EngineWords("The gate's open."),
             Bytes{0x3A, 0x80, 0xFF});
}

}  // namespace

/// A text of every kind that the text editor knows.
void AddTexts(RomImage& image) {
    AddGreenText(image);
    AddEscapeTexts(image);
    AddAreaNames(image);
    PlaceBytes(image, kItemPickupText, CenteredTiles("SPARE BATTERY", 19, 0x284E, 0x28E0));
    AddEngineTexts(image);
}

}  // namespace telvo::sample
