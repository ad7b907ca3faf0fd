#pragma once

#include <QString>

#include "base/bytes.h"
#include "document/settings.h"
#include "game/test_room_options.h"

namespace telvo {

/// The version of the program, as it is stamped into the settings file.
inline constexpr char kVersionStamp[] = "01.00";

/// `TELVO.ini`: binary, with every field at a fixed place. Reading takes any file, or none; writing
/// replaces it in one step and throws `FileError`.
class SettingsFile {
public:
    explicit SettingsFile(QString path) : path_(std::move(path)) {}

    Settings LoadSettings() const;
    /// Keeps the test-room options that the file holds.
    void SaveSettings(const Settings& settings) const;

    TestRoomOptions LoadTestRoomOptions() const;

    /// Each of these changes only its own field.
    void StoreTestRoomOptions(const TestRoomOptions& options) const;
    void StoreSrmFolder(const QString& folder) const;
    void StoreVersionStamp() const;

    /// Throws `FileError` for an emulator or a folder whose path the file has no room for.
    static void CheckPathFits(const QString& path);

private:
    void Store(int offset, ByteSpan field) const;

    QString path_;
};

}  // namespace telvo
