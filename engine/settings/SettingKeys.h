#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where a setting may come from.
enum class SettingSource {
    Anywhere,         // the settings file or a flag
    NeverAFlag,       // a secret: the environment or the settings file (command lines are visible to every user)
    CommandLineOnly,  // the desktop runner's own flags, and --settings: a settings file's value is not read
};

struct SettingKey {
    std::string_view name;
    SettingSource source = SettingSource::Anywhere;
    bool takesValue = true;  // false: a switch (--headless), so the next word is not its value
};

// Every setting the program reads, the one list of them (kSettingKeys in SettingKeys.cpp).
// The process-wide settings() reports a read of a key that is not on it, and start-up reports
// flags and settings-file keys that are not on it.
const std::vector<SettingKey>& settingKeys();
const SettingKey* findSettingKey(std::string_view name);

// The known key a mistyped one most likely meant: the same letters in another case, or else the
// one key (and only one) closest within two edits (an edit: a letter added, dropped, changed, or
// two neighbours swapped); nothing when no key is that close or two are equally close.
std::optional<std::string_view> closeSettingKey(std::string_view typed);

// What is wrong with a command line (the words after the program's name), one line per fault:
// a flag that no setting reads (with "did you mean" when a key is close), a secret given as a
// flag (naming its environment variable, never its value), and a word that is neither a flag nor
// a flag's value. Words are taken as Settings::applyArgs takes them: a flag's value is the next
// word unless that begins with "--" or the flag is a switch. "-h" is the desktop runner's.
std::vector<std::string> commandLineProblems(const std::vector<std::string>& args);

// One warning line per key of a settings file that is not read from a file: no such setting
// (with "did you mean"), or a flag of the command line only. fileName names the file.
std::vector<std::string> settingsFileProblems(const std::vector<std::string>& keys, std::string_view fileName);

}  // namespace engine
