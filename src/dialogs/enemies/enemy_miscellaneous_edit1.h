#pragma once

#include <vector>

#include <QScrollBar>

#include "widgets/dialog.h"

namespace telvo {

/// Edits the `ItemDropTable` at an offset.
class EnemyMiscellaneousEdit1 : public Dialog {
public:
    EnemyMiscellaneousEdit1(Document& document, PcOffset table_offset, QWidget* parent = nullptr);

private:
    void Save();

    PcOffset table_offset_;
    std::vector<QScrollBar*> chances_;
};

}  // namespace telvo
