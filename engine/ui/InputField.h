#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/ActionList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

// A one-line text entry. A tap gives it the focus (a tap elsewhere takes it away); while focused,
// typed text is appended, Backspace deletes the last character and Enter submits (the focus
// stays). Player edits notify the value-changed handlers; Enter notifies the submit handlers.
// Template bindings get the text as their argument unless they carry their own. Text set from
// code never notifies.
class InputField : public Selectable {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { setTextWithoutNotify(std::move(text)); }
    // Cut to the character limit.
    void setTextWithoutNotify(std::string text);

    // The most characters (code points) the player can enter; 0 = no limit.
    int characterLimit = 0;
    // Optional parts: the text that shows the entry, and an object shown while it is empty.
    Ref<Text> textComponent;
    Ref<Object> placeholder;

    ActionList<const std::string&>& onValueChanged() { return onValueChanged_; }
    ActionList<const std::string&>& onSubmit() { return onSubmit_; }

    bool focused() const { return focused_; }
    // The player's edits; the event system calls these while the field has the focus. Control
    // characters in typed text are dropped.
    void insertText(std::string_view utf8);
    void deleteBackward();
    void submit();

    bool acceptsClick() const override { return usable(); }
    void onCreate() override { showText(); }
    void onDisable() override { focused_ = false; }
    void readFields(FieldReader& reader) override;
    std::string_view typeName() const override { return "InputField"; }

private:
    friend class EventSystem;

    void showText();
    void changedByPlayer();

    std::string text_;
    bool focused_ = false;
    ActionList<const std::string&> onValueChanged_;
    ActionList<const std::string&> onSubmit_;
    std::vector<MethodBinding> valueBindings_;
    std::vector<MethodBinding> submitBindings_;
};

}  // namespace engine
