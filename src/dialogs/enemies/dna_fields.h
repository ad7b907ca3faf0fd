#pragma once

#include <cstdint>
#include <span>
#include <variant>

#include <QString>

#include "game/species.h"

// How the species editor presents an `EnemyDna`.

namespace telvo {

/// The numbers of the boxes that have more beside them than a caption and help.
enum DnaBoxNumber { kPaletteBox = 1, kItemDropBox = 6, kVulnerabilityBox = 31, kNamePointerBox = 44 };

struct DnaField {
    std::variant<std::uint8_t EnemyDna::*, std::uint16_t EnemyDna::*, SnesAddress EnemyDna::*> Member;
    int Box;  ///< Its element of `EnemyStatsText1`.
    const char* Caption;
    const char* ToolTip;
};

/// The fields of each column run from top to bottom.
struct DnaPage {
    const char* Title;
    std::span<const DnaField> Columns[2];
};

/// A button that explains a field.
struct DnaHelp {
    int Box;
    const char* Name;
    const char* Sign;  ///< On a small button beside the box. Without one, the field's caption is the button.
    const char* Title;
    QString Text;
};

std::span<const DnaPage> DnaPages();
std::span<const DnaHelp> DnaHelpButtons();

}  // namespace telvo
