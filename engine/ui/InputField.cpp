/*
 * Keeps the entry as UTF-8 and edits it only at its end, by whole code points, so a character is
 * never split. Player edits go through changedByPlayer, which refreshes the display and then
 * notifies; text set from code stops after the refresh. An unusable field ignores typing, deleting
 * and submitting.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// UTF-8 bytes after the first of a character have the form 10xxxxxx.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The first `limit` code points of `s` (all of it for a limit of 0).
std::string cutTo(std::string s, int limit) {
    if (limit <= 0) return s;
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (isContinuation(static_cast<unsigned char>(s[i]))) continue;
        // Cuts where the first character over the limit begins: "éa" with limit 1 reaches 'a' at
        // byte 2 and keeps both bytes of "é".
        if (n++ == static_cast<std::size_t>(limit)) {
            s.resize(i);
            break;
        }
    }
    return s;
}

}  // namespace

void InputField::setTextWithoutNotify(std::string text) {
    text_ = cutTo(std::move(text), characterLimit);
    showText();
}

void InputField::showText() {
    if (Text* shown = textComponent.get()) shown->setText(text_);
    if (Object* hint = placeholder.get()) hint->setActive(text_.empty());
}

void InputField::changedByPlayer() {
    showText();
    // Runs after showText, so handlers find the display up to date; code handlers come before
    // template bindings.
    onValueChanged_.invoke("InputField.onValueChanged", text_);
    invokeBindings(valueBindings_, text_);
}

void InputField::insertText(std::string_view utf8) {
    if (!usable()) return;
    std::string typed;
    // The unsigned cast matters: bytes of multi-byte characters are 0x80 or above and would fail
    // the test as negative chars.
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) typed += c;
    if (typed.empty()) return;
    std::size_t before = text_.size();
    text_ = cutTo(text_ + typed, characterLimit);
    // At the limit the typed text is cut off again, the size is unchanged and nobody is notified.
    if (text_.size() != before) changedByPlayer();
}

void InputField::deleteBackward() {
    if (!usable() || text_.empty()) return;
    // Steps back to the lead byte of the last character: "aé" has 3 bytes, end goes from 2 to 1,
    // and "a" remains.
    std::size_t end = text_.size() - 1;
    while (end > 0 && isContinuation(static_cast<unsigned char>(text_[end]))) --end;
    text_.resize(end);
    changedByPlayer();
}

void InputField::submit() {
    if (!usable()) return;
    onSubmit_.invoke("InputField.onSubmit", text_);
    invokeBindings(submitBindings_, text_);
}

void InputField::readFields(FieldReader& reader) {
    readSelectableFields(reader);
    std::string text;
    // The limit is read before the text because the text is cut to it.
    if (reader.read("characterLimit", characterLimit) && characterLimit < 0) {
        Log::error(reader.context() + ".characterLimit: cannot be negative");
        characterLimit = 0;
    }
    if (reader.read("text", text)) text_ = cutTo(std::move(text), characterLimit);
    reader.part("textComponent", textComponent);
    reader.part("placeholder", placeholder);
    reader.methods("onValueChanged", valueBindings_);
    reader.methods("onSubmit", submitBindings_);
}

}  // namespace engine
