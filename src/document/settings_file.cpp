/*
 * Translates between the settings in memory and a binary image whose fields sit at fixed offsets,
 * with the favourites as a list that runs on to the end. Loading reads the image once and leaves
 * the default where a numeric option is out of range. Saving builds a fresh image, but takes the
 * test-room options over from the old file before replacing it. The single-field stores patch the
 * bytes that are already there and keep the rest.
 */
#include "document/settings_file.h"

#include <algorithm>

#include "base/error.h"
#include "base/files.h"
#include "base/hex.h"
#include "base/text.h"
#include "rom/record.h"

namespace telvo {
namespace {

/// The start of the file.
struct OptionBytes {
    std::uint8_t EditorSize = 0;
    std::uint8_t TileSize = 0;  ///< 0 in a new file.
    std::uint8_t Light = 0;
    std::uint8_t TransparentBTS = 0;
    std::uint8_t ShowScrollAreas = 0;
    std::uint8_t BoxAroundPLMs = 0;
    std::uint8_t PaletteFormat = 0;
    std::uint8_t YellowSlopesHidden = 0;
    std::uint8_t Language = 0;
    std::uint8_t SnapIsOff = 0;
    std::uint8_t RevealHiddenTiles = 0;

    // The tuple holds references, so one list serves both a const record that is written and a
    // mutable one that is read. Changing the order would give existing files another meaning.
    static constexpr auto Fields(auto& self) {
        return std::tie(self.EditorSize, self.TileSize, self.Light, self.TransparentBTS, self.ShowScrollAreas,
                        self.BoxAroundPLMs, self.PaletteFormat, self.YellowSlopesHidden, self.Language,
                        self.SnapIsOff, self.RevealHiddenTiles);
    }
};

constexpr int kMostRecentRoom = 12;
constexpr int kTestRoomOptions = 59;
constexpr int kVersion = 99;
constexpr int kEmulatorPath = 109;
constexpr int kSrmFolder = 369;
// This field ends where the favourites begin: 699 + 256 = 955. `SaveSettings` appends the
// favourites without an offset and depends on that sum.
constexpr int kRomPath = 699;
constexpr int kFavorites = 955;

constexpr int kRoomIdLength = 5;
constexpr int kPathLength = 256;
/// Three blanks end the emulator's path and the folder's.
constexpr int kLongestEndedPath = kPathLength - 3;
constexpr int kFavoriteNameLength = 40;
// Written for the three view flags. On reading, `BoxAroundPLMs` asks for exactly this value, while
// the other two take any byte but zero.
constexpr std::uint8_t kChecked = 0xFF;

QString TextAt(ByteSpan file, std::size_t offset, int length) {
    Bytes field = DecodeArray<std::uint8_t>(file, offset, length);
    // The zero is looked for first, so blanks before it are trimmed as well: "AB", two blanks, a
    // zero and leftover bytes give "AB".
    field.erase(std::ranges::find(field, 0), field.end());
    while (!field.empty() && field.back() == ' ') field.pop_back();
    return DecodeText(field);
}

/// A path that starts with a blank is unset.
QString PathAt(ByteSpan file, int offset) {
    // `TextAt` trims only the end, so a leading blank is still there to be tested.
    const QString path = TextAt(file, offset, kPathLength);
    return path.startsWith(' ') ? QString() : path;
}

/// Padded with blanks, or cut between two characters.
Bytes TextField(const QString& text, std::size_t length) {
    Bytes field = ToBytes(text.toUtf8());
    // In UTF-8 a byte of the form 10xxxxxx continues a character. If a two-byte character takes
    // bytes 39 and 40 of a name, a cut at 40 would split it, so the end moves back to 39 and one
    // blank fills the field.
    std::size_t end = std::min(length, field.size());
    while (end < field.size() && (field[end] & 0xC0) == 0x80) --end;
    field.resize(end);
    field.resize(length, ' ');
    return field;
}

/// Cut short, a path could name another file, so one that does not fit is left unset.
Bytes PathField(const QString& path) {
    // The length counts UTF-8 bytes, not characters. Both outcomes are 256 bytes long, which keeps
    // the fields after this one in place.
    const bool is_stored = !path.isEmpty() && path.toUtf8().size() <= kPathLength;
    return is_stored ? TextField(path, kPathLength) : Bytes(kPathLength);
}

/// Zeros name no room.
StoredRoomId RoomIdAt(ByteSpan file, std::size_t offset) {
    Bytes stored = DecodeArray<std::uint8_t>(file, offset, kRoomIdLength);
    if (std::ranges::all_of(stored, [](std::uint8_t byte) { return byte == 0; })) return {};
    const QString text = QString::fromLatin1(AsText(stored));
    // All five characters have to pass the filter. With only four hexadecimal digits among them,
    // the bytes are kept as damaged instead of being parsed as a shorter number.
    if (HexKeyFilter(text).size() == kRoomIdLength) return ParseHex(text);
    return StoredRoomId(std::move(stored));
}

Bytes RoomIdField(const StoredRoomId& room) {
    // Damaged bytes go back as they were read. An id is brought to five characters, since the
    // favourite's name follows right behind it.
    return room.Damaged.empty() ? TextField(RoomIdText(room.Room), kRoomIdLength) : room.Damaged;
}

void Put(Bytes& file, std::size_t offset, ByteSpan field) {
    // Grows the file but never shortens it, so a field patched in the middle leaves the favourites
    // alone. A gap is filled with zeros: a field put at 99 into an empty file has 99 of them
    // before it.
    file.resize(std::max(file.size(), offset + field.size()));
    std::ranges::copy(field, file.begin() + offset);
}

Settings FromOptionBytes(const OptionBytes& options) {
    Settings settings;
    // Valid are 0 to 13 without 3, which is the separator in the menu and no size.
    if (options.EditorSize < kEditorSizeCount && options.EditorSize != kEditorSizeSeparator) {
        settings.EditorSize = options.EditorSize;
    }
    // A zero tile size marks a file that has a field such as the version stamp, but no saved
    // options. Its zero for the scroll areas is then no choice of the user, and the default,
    // shown, stays.
    if (options.TileSize != 0) {
        const bool is_size = options.TileSize <= kLargestTileSize && options.TileSize % kTileSizeStep == 0;
        if (is_size) settings.View.TileSize = options.TileSize;
        settings.View.ShowScrollAreas = options.ShowScrollAreas != 0;
    }
    if (options.Light <= int(Brightness::Blazing)) settings.View.Light = Brightness(options.Light);
    settings.View.TransparentBTS = options.TransparentBTS != 0;
    settings.View.BoxAroundPLMs = options.BoxAroundPLMs == kChecked;
    if (options.PaletteFormat <= int(PaletteFileFormat::Fpl)) {
        settings.PaletteFormat = PaletteFileFormat(options.PaletteFormat);
    }
    // Stored the other way round, as is the snap below, so that a zero byte gives the default of a
    // first start.
    settings.YellowSlopesShown = options.YellowSlopesHidden != 1;
    if (options.Language <= kCustomLanguage && options.Language != kLanguageSeparator) {
        settings.Language = options.Language;
    }
    settings.SnapEnemiesToGrid = options.SnapIsOff == 0;
    settings.RevealHiddenTiles = options.RevealHiddenTiles == 1;
    return settings;
}

OptionBytes ToOptionBytes(const Settings& settings) {
    // The values have to suit the tests in `FromOptionBytes`: 0xFF for the view flags, and 1 for
    // hidden yellow slopes and revealed tiles, which are compared with 1.
    const auto mark = [](bool checked) { return checked ? kChecked : std::uint8_t(0); };
    return {
        .EditorSize = std::uint8_t(settings.EditorSize),
        .TileSize = std::uint8_t(settings.View.TileSize),
        .Light = std::uint8_t(settings.View.Light),
        .TransparentBTS = mark(settings.View.TransparentBTS),
        .ShowScrollAreas = mark(settings.View.ShowScrollAreas),
        .BoxAroundPLMs = mark(settings.View.BoxAroundPLMs),
        .PaletteFormat = std::uint8_t(settings.PaletteFormat),
        .YellowSlopesHidden = !settings.YellowSlopesShown,
        .Language = std::uint8_t(settings.Language),
        .SnapIsOff = !settings.SnapEnemiesToGrid,
        .RevealHiddenTiles = settings.RevealHiddenTiles,
    };
}

}  // namespace

QString StoredRoomId::Text() const {
    if (Damaged.empty()) return RoomIdText(Room);
    QString text = "\"";
    for (const std::uint8_t byte : Damaged) {
        // The backslash is escaped too, so that one in the text can only begin an escape. The
        // bytes 0x41 and 0x00 come out as A\x00.
        const bool is_printable = byte >= 0x20 && byte < 0x7F && byte != '\\';
        text += is_printable ? QString(QChar(byte)) : "\\x" + PadHex(byte, 2);
    }
    return text + "\"";
}

Settings SettingsFile::LoadSettings() const {
    const Bytes file = ReadFileIfPresent(path_);
    Settings settings = FromOptionBytes(Decode<OptionBytes>(file));
    settings.MostRecentRoom = RoomIdAt(file, kMostRecentRoom);
    settings.EmulatorPath = PathAt(file, kEmulatorPath);
    settings.SrmFolder = PathAt(file, kSrmFolder);
    settings.RomPath = PathAt(file, kRomPath);
    // A record is 5 + 40 = 45 bytes, so the second starts at 1000. The loop asks only for a first
    // byte, and a record cut off by the end of the file is still read.
    for (std::size_t offset = kFavorites; offset < file.size();
         offset += kRoomIdLength + kFavoriteNameLength) {
        const QString room = TextAt(file, offset, kRoomIdLength);
        const QString name = TextAt(file, offset + kRoomIdLength, kFavoriteNameLength);
        // Skips a record of nothing but zeros or blanks. With a name alone it is kept.
        if (room.isEmpty() && name.isEmpty()) continue;
        StoredRoomId id = RoomIdAt(file, offset);
        // A named favourite without a room is damaged too, and keeps its zeros.
        if (id.IsEmpty()) id = StoredRoomId(Bytes(kRoomIdLength));
        settings.FavoriteList.push_back({id, name});
    }
    return settings;
}

void SettingsFile::SaveSettings(const Settings& settings) const {
    Bytes file = Encode(ToOptionBytes(settings));
    // Without a room the place stays zero, which `RoomIdAt` reads as none.
    if (!settings.MostRecentRoom.IsEmpty()) Put(file, kMostRecentRoom, RoomIdField(settings.MostRecentRoom));
    // Has to come before `WriteFile`, because the options are read from the file about to be
    // replaced.
    Put(file, kTestRoomOptions, Encode(LoadTestRoomOptions()));
    Put(file, kVersion, ToBytes(kVersionStamp));
    Put(file, kEmulatorPath, PathField(settings.EmulatorPath));
    Put(file, kSrmFolder, PathField(settings.SrmFolder));
    Put(file, kRomPath, PathField(settings.RomPath));
    // The image is exactly 955 bytes long here, since `PathField` fills its 256 bytes even for an
    // unset path. Appending therefore starts at `kFavorites`.
    for (const FavoriteRecord& favorite : settings.FavoriteList) {
        Append(file, RoomIdField(favorite.Room));
        Append(file, TextField(favorite.Name, kFavoriteNameLength));
    }
    WriteFile(path_, file);
}

TestRoomOptions SettingsFile::LoadTestRoomOptions() const {
    return Decode<TestRoomOptions>(ReadFileIfPresent(path_), kTestRoomOptions);
}

void SettingsFile::StoreTestRoomOptions(const TestRoomOptions& options) const {
    Store(kTestRoomOptions, Encode(options));
}

void SettingsFile::StoreSrmFolder(const QString& folder) const {
    // Checked before anything is written. `PathField` would turn a path that is far too long into
    // an unset one without a word.
    CheckPathFits(folder);
    Store(kSrmFolder, PathField(folder));
}

void SettingsFile::StoreVersionStamp() const {
    Store(kVersion, ToBytes(kVersionStamp));
}

void SettingsFile::CheckPathFits(const QString& path) {
    // Counted in UTF-8 bytes: 253 still pass, 254 throw.
    if (path.toUtf8().size() > kLongestEndedPath) {
        throw FileError(path, "This path is too long for the settings.");
    }
}

void SettingsFile::Store(int offset, ByteSpan field) const {
    // A missing file counts as empty, and `Put` then creates everything before the field as zeros.
    const Bytes stored = FileExists(path_) ? ReadFile(path_) : Bytes();
    Bytes file = stored;
    Put(file, offset, field);
    // Storing what is already there causes no write.
    if (file != stored) WriteFile(path_, file);
}

}  // namespace telvo
