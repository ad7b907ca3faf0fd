#pragma once

#include <memory>

#include <gmock/gmock.h>

#include "document/document.h"
#include "support/byte_checks.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

namespace telvo {

/// A program folder and a copy of the sample image of its own, and a `Document` that has it open.
class Workbench {
public:
    Workbench();

    Document& Doc() { return *document_; }
    ScriptedPrompter& User() { return user_; }
    const ProgramFolder& Folder() const { return program_folder_; }
    /// A file beside the image.
    QString Path(const QString& name) const { return temp_.Path(name); }
    QString ImagePath() const { return Path("game.smc"); }

    /// Starts over with a new `Document`, as the next start of the program would.
    void Restart(NameSwitch name_switch = NameSwitch::None);

    /// The image as it is on disk now.
    RomImage Image() const;
    /// Some of its bytes, as "E6 E5".
    QString BytesAt(PcOffset offset, int count) const;
    /// Prepares the image as another program would. This does not count among the `Changes`.
    void Patch(PcOffset offset, const char* hex_bytes);
    void Patch(PcOffset offset, ByteSpan bytes);
    /// The `Differences` of the image file since the start, the last `Patch` or the last call of this.
    QString Changes();

private:
    TempFolder temp_;
    ProgramFolder program_folder_;
    ScriptedPrompter user_;
    std::unique_ptr<Document> document_;
    Bytes known_;
};

/// The fixture of tests that need a `Document`.
class EditorTest : public testing::Test, public Workbench {};

}  // namespace telvo
