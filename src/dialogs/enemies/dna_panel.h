#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "base/prompter.h"
#include "dialogs/enemies/dna_fields.h"
#include "widgets/hex_box.h"

namespace telvo {

/// The four pages of boxes that show an `EnemyDna` and its name, and the scroll bar that turns them.
class DnaPanel : public QWidget {
    Q_OBJECT

public:
    explicit DnaPanel(Prompter& user);

    EnemyDna Dna() const;
    void ShowDna(const EnemyDna& dna);
    QString Name() const { return name_->text(); }
    void ShowName(const QString& name) { name_->setText(name); }

signals:
    /// The "Edit" button beside a box, with the pointer that stands in that box.
    void EditPressed(telvo::DnaBoxNumber box, std::uint16_t pointer);

private:
    QLayout* MakeColumn(std::span<const DnaField> fields);
    void AddField(const DnaField& field, QGridLayout& grid, int row);
    QPushButton* MakeHelpButton(const DnaHelp& help, const QString& caption);

    Prompter& user_;
    std::vector<std::pair<DnaField, HexBox*>> boxes_;
    QLineEdit* name_;
};

}  // namespace telvo
