/*
 * Shows the graphic set and music of the open state and passes the user's choices to the document.
 * The lists are filled once in the constructor, but their selection is first set when RoomChanged
 * arrives. Song and control bytes are written straight into the state through EditRoom, while the
 * graphic set goes through a document call that may fail.
 */
#include "shell/state_page.h"

#include <span>

#include "base/hex.h"
#include "game/music.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

void AddMusic(ValueList& list, std::span<const MusicName> names) {
    for (const MusicName& music : names) {
        list.AddValue(music.Value, PadHex(music.Value, 2) + " = " + music.Name);
    }
    // The longest name must not widen the side panel.
    list.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

}  // namespace

StatePage::StatePage(Document& document) : document_(document) {
    for (int set = 1; set <= kGraphicSetCount; ++set) graphic_set_->AddValue(set, QString::number(set));
    FillMusicLists();
    setLayout(Column({
        Group("Graphics", Row({"Graphic set", graphic_set_, Stretch()})),
        Group("Music", Column({"Song", music_track_, "Special before/during?", music_control_})),
        Stretch(),
    }));
    layout()->setContentsMargins(2, 6, 2, 2);

    connect(graphic_set_, &QComboBox::activated, this, &StatePage::ChooseGraphicSet);
    // These lists react to activated, which only the user's choice emits, so the values set by
    // ShowState do not come back as edits.
    BindByte(music_track_, &StateRecord::MusicTrack);
    BindByte(music_control_, &StateRecord::MusicControl);
    connect(&document, &Document::RoomChanged, this, &StatePage::ShowState);
}

void StatePage::FillMusicLists() {
    AddMusic(*music_track_, kMusicTracks);
    AddMusic(*music_control_, kMusicControls);
    music_track_->setToolTip("Song");
    music_control_->setToolTip("Special before/during?");
}

// The field is a pointer to a member, so one handler serves both music bytes. The room is looked
// up at each choice, not when the list is bound.
void StatePage::BindByte(ValueList* list, std::uint8_t StateRecord::*field) {
    connect(list, &QComboBox::activated, this, [this, list, field] {
        document_.EditRoom([&](Room& room) { room.CurrentState.*field = list->Value(); });
    });
}

void StatePage::ChooseGraphicSet() {
    if (!RunCommand(document_.User(), [&] { document_.ChooseGraphicSet(graphic_set_->Value()); })) {
        // Puts the list back to the set that the state still has.
        ShowState();
    }
}

void StatePage::ShowState() {
    const StateRecord& state = document_.CurrentRoom().CurrentState;
    // Sets go by decimal numbers, also those that only a hack has.
    const int set = state.GraphicSet + 1;
    // The state counts sets from 0 and the list from 1, so a stored 40 shows as 41. If the list
    // lacks 41, it is added and stays there for later rooms.
    if (graphic_set_->findData(set) < 0) graphic_set_->AddValue(set, QString::number(set));
    graphic_set_->SetValue(set);
    music_track_->SetValue(state.MusicTrack);
    music_control_->SetValue(state.MusicControl);
}

}  // namespace telvo
