#pragma once

#include <vector>

#include "widgets/dialog.h"
#include "widgets/hex_box.h"

namespace telvo {

/// Edits the `VulnerabilityTable` at an offset.
class EnemyVulnerabilities1 : public Dialog {
public:
    EnemyVulnerabilities1(Document& document, PcOffset table_offset, QWidget* parent = nullptr);

private:
    void Save();

    PcOffset table_offset_;
    std::vector<HexBox*> reactions_;
};

}  // namespace telvo
