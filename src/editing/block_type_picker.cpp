/*
 * Keeps the chosen block type as the position of a scroll bar and draws the name and the pattern
 * from it. A change of the bar redraws both and then announces the type, while a type set by the
 * program redraws without the announcement.
 */
#include "editing/block_type_picker.h"

#include <utility>

#include <QSignalBlocker>

#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

constexpr int kHeight = 48;

}  // namespace

BlockTypePicker::BlockTypePicker(ProgramFolder folder, const QString& bar_name, const TypeNames& names)
    : folder_(std::move(folder)),
      names_(names),
      bar_(MakeScrollBar(bar_name, Qt::Vertical, int(names.size()) - 1)),
      pattern_(new Canvas("PatternPreview", {kHeight, kHeight})),
      name_(MakeLabel("PatternText")) {
    bar_->setFixedSize(17, kHeight);
    name_->setFrameShape(QFrame::StyledPanel);
    name_->setAlignment(Qt::AlignCenter);
    name_->setMinimumWidth(130);
    SetBackColor(name_, Qt::white);
    setLayout(Row({bar_, pattern_, name_}));
    layout()->setContentsMargins({});
    setFixedHeight(kHeight);

    connect(bar_, &QScrollBar::valueChanged, this, [this] {
        ShowType();
        emit Chosen(Type());
    });
    // The bar has not changed yet, so the first name and picture are drawn directly.
    ShowType();
}

void BlockTypePicker::SetType(BlockType type) {
    // Silences the picker, not the bar. The bar's `valueChanged` still arrives and redraws, and
    // only `Chosen` is held back.
    const QSignalBlocker silent(this);
    bar_->setValue(int(type));
}

void BlockTypePicker::ShowType() {
    name_->setText(names_[bar_->value()]);
    pattern_->SetPicture(QImage(folder_.File(QString("patterns/%1.gif").arg(bar_->value()))));
}

}  // namespace telvo
