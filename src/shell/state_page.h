#pragma once

#include <cstdint>

#include <QWidget>

#include "document/document.h"
#include "widgets/value_list.h"

namespace telvo {

/// The side panel's page "Other": the graphic set and the music of the open state.
class StatePage : public QWidget {
public:
    explicit StatePage(Document& document);

private:
    void FillMusicLists();
    void BindByte(ValueList* list, std::uint8_t StateRecord::*field);
    void ChooseGraphicSet();
    void ShowState();

    Document& document_;
    ValueList* graphic_set_ = new ValueList("StateGraphicSetCombo1");
    ValueList* music_track_ = new ValueList("MusicTrack1", 2, " = ???");
    ValueList* music_control_ = new ValueList("MusicControl1", 2, " = ???");
};

}  // namespace telvo
