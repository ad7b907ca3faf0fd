/*
 * Binds the language items and puts the captions of the chosen language on the menus. The number
 * in the settings picks a file, and the first item read from it is also shown as the status, or
 * names the menu item of the custom language.
 */
#include "base/files.h"
#include "shell/commands/commands.h"
#include "shell/language_file.h"
#include "shell/telvo.h"
#include "widgets/controls.h"

namespace telvo {
namespace {

QString ItemName(int language) {
    return ElementName("mnuLanguage", language);
}

/// A built-in language's file is named after its item.
QString LanguagePath(Telvo& window, int language) {
    const QString name =
        language == kCustomLanguage ? "Custom" : window.Menu().Item(ItemName(language)).text();
    return window.Doc().Folder().File("languages/" + name + ".txt");
}

QStringList ReadLanguage(Telvo& window, int language) {
    return ParseLanguageFile(ReadFileIfPresent(LanguagePath(window, language)));
}

void LoadCustomLanguage(Telvo& window) {
    if (FileExists(LanguagePath(window, kCustomLanguage))) {
        QAction& item = window.Menu().Item(ItemName(kCustomLanguage));
        item.setText(ReadLanguage(window, kCustomLanguage).value(0));
        item.setVisible(true);
    } else if (window.Doc().Preferences().Language == kCustomLanguage) {
        // The custom file is gone, so a setting that still asks for it goes back to the default of
        // a fresh Settings.
        window.Doc().EditPreferences([](Settings& settings) { settings.Language = Settings().Language; });
    }
}

void LoadLanguage(Telvo& window) {
    const QStringList items = ReadLanguage(window, window.Doc().Preferences().Language);
    // Without any items the menus keep the captions they have.
    if (items.isEmpty()) return;
    window.Doc().ShowStatus(items.first());
    SetMenuCaptions(window, items);
}

}  // namespace

void ConnectLanguageCommands(Telvo& window) {
    for (int language = 0; language <= kCustomLanguage; ++language) {
        if (language == kLanguageSeparator) continue;
        window.Menu().BindChoice(ItemName(language), &Settings::Language, language);
        // LoadLanguage reads the number from the settings and not from the item, so it relies on
        // BindChoice having stored the choice.
        window.Bind(ItemName(language), [&] { LoadLanguage(window); });
    }
    // Has to come first, because it may replace the stored language that LoadLanguage then reads.
    LoadCustomLanguage(window);
    LoadLanguage(window);
}

}  // namespace telvo
