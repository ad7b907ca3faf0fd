#pragma once

#include <optional>

#include <QPoint>

#include "widgets/dialog.h"

namespace telvo {

enum class MiscFormMode { Layer2Scrolling, TestRoomOptions, TileProperties, SrmDirectory, QuickBTS };

/// A window for several small jobs, of which each opening shows one.
class MiscForm1 : public Dialog {
public:
    /// The `QuickBTS` box starts with `digit` in it.
    MiscForm1(Document& document, MiscFormMode mode, std::optional<int> digit = {},
              QWidget* parent = nullptr);

    /// What was typed into the `QuickBTS` box; nothing when it was left with Escape.
    std::optional<BTSValue> MiscFormValue() const { return value_; }

private:
    void BuildPage(MiscFormMode mode);
    void BuildQuickBTS(std::optional<int> digit);

    std::optional<BTSValue> value_;
};

/// Shows the `QuickBTS` box with its top left corner at a position of the screen, and waits for it.
std::optional<BTSValue> AskForBTS(Document& document, std::optional<int> digit, QPoint position,
                                  QWidget* parent = nullptr);

}  // namespace telvo
