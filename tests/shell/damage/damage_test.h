#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "shell/damage/careless_user.h"
#include "shell/damage/monkey.h"
#include "shell/telvo.h"
#include "support/workbench.h"

namespace telvo {

/// The fixture of tests that let a `Monkey` and a `CarelessUser` loose on the whole program. They pass
/// by coming to an end: whatever is damaged, the worst that may happen is a message.
///
/// Each has its fixed seed. To search further, run them with `--gtest_random_seed=N`.
class DamageTest : public testing::Test, private Workbench {
protected:
    using Workbench::Folder;
    using Workbench::ImagePath;

    DamageTest();

    Dice& Chance() { return dice_; }
    Document& Program() { return *document_; }
    Telvo& Window() { return *window_; }
    Monkey& Hands() { return *monkey_; }
    const CarelessUser& Owner() const { return user_; }
    const Bytes& SoundImage() const { return sound_image_; }

    /// Replaces the image behind the program's back. Nothing deletes it.
    void PutImage(const std::optional<Bytes>& image);
    /// Starts the program as `main` does.
    void Start();
    /// Opens the image again, and then the room.
    void OpenRoom(RoomId room);

    /// Does what a menu item does, if the user could choose it.
    void ChooseItem(const QString& name);
    /// Goes to every command of the menus and every request of the room view. Runs `prepare` before
    /// each, and spends `steps` in each window.
    void VisitEverything(const std::function<void()>& prepare, int steps);

private:
    std::vector<std::function<void()>> Requests();
    std::vector<std::function<void()>> InnerWindows();
    void StayInOwnFolders();

    Dice dice_;
    CarelessUser user_{dice_};
    Bytes sound_image_;
    std::unique_ptr<Document> document_;
    std::unique_ptr<Telvo> window_;
    std::unique_ptr<Monkey> monkey_;
};

}  // namespace telvo
