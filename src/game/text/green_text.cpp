#include "game/text/green_text.h"

#include <algorithm>

namespace telvo {
namespace {

constexpr PcOffset kGreenTextPointerTable = 0x5CF43;  // $8B:CF43
constexpr int kPointerSpacing = 6;
constexpr std::uint8_t kGreenTextBank = 0x8C;
constexpr int kRecordSize = kStoredSize<GreenTextRecord>;
constexpr int kGlyphField = 4;

constexpr CharRun kGreenGlyphTable[] = {
    {0xD67D, u" "},     {0xD685, kCapitals, 6}, {0xD721, kDigits, 6},
    {0xD75D, u".,", 6}, {0xD76F, u"'"},         {0xD77B, u"!"},
};

constexpr std::uint16_t kGlyphKind = 5;
constexpr int kFirstLineY = 4;
constexpr int kLineHeight = 2;
// A script has no place on the screen: its X and Y are the two halves of a word of its own.
constexpr std::uint8_t kScriptX = 0x98;
constexpr std::uint8_t kScriptY = 0x96;

struct Tag {
    QStringView Name;
    QChar Code;  ///< Stands for the tag while a text is encoded, and may be typed in its place.
    GreenTextRecord Record;
};

constexpr Tag kNew = {u"<NEW>", u')', {1, 1, 1, 0xD683}};

/// In the order of their pointers, which follow that of the block.
constexpr Tag kScripts[kGreenScriptCount] = {
    {u"<MOVIE1>", u'%', {0xAE5B, kScriptX, kScriptY, 0xAE79}},
    {u"<MOVIE2>", u'^', {0xAE91, kScriptX, kScriptY, 0xB074}},
    {u"<MOVIE3>", u'&', {0xB08C, kScriptX, kScriptY, 0xB0B3}},
    {u"<MOVIE4>", u'*', {0xB0CB, kScriptX, kScriptY, 0xB19B}},
    {u"<WAIT>", u'(', {0xB1B3, kScriptX, kScriptY, 0xB228}},
};

constexpr QChar kLineBreakCode = u'+';

/// The first pointer leads to the word before the first record.
PcOffset BlockOffset(const RomImage& image) {
    return SnesToPc(kGreenTextBank, image.Word(kGreenTextPointerTable)) + 2;
}

/// The text with one character for each record and for each step to the next line.
QString ToCodes(const QString& text) {
    QString codes = kNew.Name.toString() + text;
    codes.replace("\n<", "<").replace(">\n", ">");
    for (const Tag& script : kScripts) {
        codes.replace(script.Name.toString(), QString(script.Code) + kNew.Code, Qt::CaseInsensitive);
    }
    codes.replace(kNew.Name.toString(), QString(kNew.Code), Qt::CaseInsensitive);
    return codes.replace('\n', kLineBreakCode).remove('<').remove('>');
}

}  // namespace

std::optional<QString> GreenToText(std::uint16_t glyph) {
    if (glyph == 0) return QString();
    if (glyph == kNew.Record.Glyph) return kNew.Name.toString();
    for (const Tag& script : kScripts) {
        if (glyph == script.Record.Glyph) return script.Name.toString();
    }
    return CharacterOf(kGreenGlyphTable, glyph);
}

std::optional<std::uint16_t> TextToGreen(QChar character) {
    return CodeOf(kGreenGlyphTable, character);
}

DecodedText ReadGreenText(const RomImage& image) {
    const auto records = image.ReadArray<GreenTextRecord>(BlockOffset(image), kGreenTextRecordCount);

    DecodedText decoded;
    QString& text = decoded.Text;
    int y = records.front().Y;
    for (const GreenTextRecord& record : records) {
        if (record.Y != y) text += record.Y == y + 2 * kLineHeight ? "\n\n" : "\n";
        y = record.Y;
        if (const auto shown = GreenToText(record.Glyph)) {
            text += *shown;
        } else {
            decoded.AppendUnknown(record.Glyph);
        }
    }

    text.remove(kNew.Name.toString()).replace(">\n", ">");
    if (text.endsWith('\n')) text.chop(1);
    if (text.startsWith('\n')) text.remove(0, 1);
    return decoded;
}

GreenText EncodeGreenText(const QString& text) {
    const QString codes = ToCodes(text);

    GreenText encoded;
    std::vector<GreenTextRecord>& records = encoded.Records;
    int x = 0;
    int y = kFirstLineY;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const QChar code = codes[i];
        if (code == kLineBreakCode) {
            x = 0;
            y += kLineHeight;
            continue;
        }
        if (records.size() == kGreenTextRecordCount) {
            encoded.Chopped = true;
            break;
        }

        if (const Tag* script = std::ranges::find(kScripts, code, &Tag::Code); script != std::end(kScripts)) {
            encoded.ScriptRecords[script - kScripts] = int(records.size());
            records.push_back(script->Record);
        } else if (code == kNew.Code) {
            records.push_back(kNew.Record);
        } else if (const auto glyph = TextToGreen(code.toUpper())) {
            CheckLinePosition(y);
            records.push_back({kGlyphKind, std::uint8_t(++x), std::uint8_t(y), *glyph});
        } else {
            throw UnknownCharacter(QStringView(codes).mid(i));
        }

        // A glyph that reaches a script's X or Y starts over in that direction, as a script does.
        if (code == kNew.Code || records.back().X == kScriptX) x = 0;
        if (code == kNew.Code || records.back().Y == kScriptY) y = kFirstLineY;
    }
    records.resize(kGreenTextRecordCount, kNew.Record);
    return encoded;
}

void WriteGreenText(RomImage& image, const GreenText& text) {
    const PcOffset block = BlockOffset(image);
    if (block + kGreenTextRecordCount * kRecordSize > BankEnd(SnesToPc(kGreenTextBank, 0x8000))) {
        image.Fail("The pointer to the green text is damaged: the text would not fit into its bank.");
    }

    image.Write(block, text.Records);
    for (int script = 0; script < kGreenScriptCount; ++script) {
        if (const auto record = text.ScriptRecords[script]) {
            image.WriteWord(kGreenTextPointerTable + (script + 1) * kPointerSpacing,
                            PcToSnes(block + *record * kRecordSize + kGlyphField).Address);
        }
    }
}

}  // namespace telvo
