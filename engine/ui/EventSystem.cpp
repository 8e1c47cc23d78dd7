/*
 * Turns a frame's queued input into calls on widgets, pointer events first and keys last. A press
 * lives in press_ from down to up, with one receiver for the press and possibly another for
 * dragging, so that a scroll view can take over from a button inside it. Presses also set the
 * focus, which decides where keys go. Handlers may destroy widgets, so press_ holds its receivers
 * as Refs.
 */
#include "engine/ui/EventSystem.h"

#include <SDL_keycode.h>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InputMask.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

// Null both for a component that is gone and for one that takes no pointer events.
PointerTarget* targetOf(const Ref<Component>& ref) { return dynamic_cast<PointerTarget*>(ref.get()); }

// The nearest enabled receiver at or above `object` that `accept` takes.
template <class Accept>
Component* nearestReceiver(Object* object, Accept accept) {
    for (Object* o = object; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            // A disabled component is passed over and the search goes on upwards, so a press on a
            // disabled button can reach a scroll view above it.
            if (!c->alive() || !c->enabled()) continue;
            if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t && accept(*t)) return c.get();
        }
    }
    return nullptr;
}

}  // namespace

RaycastHit EventSystem::raycast(Vec2 point) const {
    if (!engine_) return {};
    // A blocking mask wins before any canvas is asked, whatever its draw order.
    if (InputMask* mask = InputMask::blockingEverything(*engine_)) return {&mask->object(), mask};
    auto canvases = Canvas::activeCanvases(*engine_);
    // activeCanvases() lists bottom to top, so walking it backwards finds the top-most hit first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (RaycastHit hit = (*it)->raycast(point)) return hit;
    return {};
}

Component* EventSystem::receiverFor(const RaycastHit& hit) const {
    if (!hit || dynamic_cast<InputMask*>(hit.widget)) return nullptr;
    // Any enabled receiver is accepted, even one that is not interactable, so such a button still
    // keeps the press from the receivers above it.
    return nearestReceiver(hit.object, [](const PointerTarget&) { return true; });
}

Component* EventSystem::receiverAt(Vec2 point) const { return receiverFor(raycast(point)); }

InputField* EventSystem::focusedField() const {
    auto* field = dynamic_cast<InputField*>(focused_.get());
    // Checked at each read, so a focused field that has since become unusable gets no keys.
    return field && field->usable() ? field : nullptr;
}

void EventSystem::setFocus(InputField* field) {
    // The field's own flag and focused_ have to change together; the old field is cleared first so
    // that two fields never both count as focused.
    if (auto* old = dynamic_cast<InputField*>(focused_.get()); old && old != field) old->focused_ = false;
    focused_ = Ref<Component>(field);
    if (field) field->focused_ = true;
}

void EventSystem::deliverInput() {
    // The record covers one delivery only, so clicks must be read before the next frame.
    clicked_.clear();
    Input* input = engine_ ? engine_->subsystem<Input>() : nullptr;
    if (!input) return;
    // Handlers may push more input; work on this frame's list as it stood.
    auto events = input->pointerEvents();
    for (const auto& e : events) {
        switch (e.phase) {
            case PointerPhase::Down: pointerDown(e.position); break;
            case PointerPhase::Move: pointerMove(e.position); break;
            case PointerPhase::Up: pointerUp(e.position); break;
            case PointerPhase::Cancel: pointerUp(e.position, true); break;
        }
    }
    // Keys come last so that text typed in the same frame as a tap goes to the field the tap
    // focused.
    deliverKeys();
}

void EventSystem::pointerDown(Vec2 position) {
    if (press_.active) pointerUp(press_.lastPosition);  // a lost release: end the old press first
    RaycastHit hit = raycast(position);
    Component* receiver = receiverFor(hit);
    press_ = Press{};
    press_.active = true;
    press_.receiver = Ref<Component>(receiver);
    press_.pressPosition = position;
    press_.lastPosition = position;
    if (receiver)
        press_.dragReceiver = Ref<Component>(
            nearestReceiver(hit.object, [](const PointerTarget& t) { return t.handlesDrag(); }));

    auto* field = dynamic_cast<InputField*>(receiver);
    // Pressing anything other than a usable input field, empty space included, drops the focus.
    setFocus(field && field->usable() ? field : nullptr);

    if (PointerTarget* t = targetOf(press_.receiver)) {
        PointerEventData data{position, position, {}};
        guarded("pointer down", [&] { t->onPointerDown(data); });
    }
}

void EventSystem::pointerMove(Vec2 position) {
    if (!press_.active) return;
    // The third value is the step since the last event, not the whole way. Pressed at x 0 and
    // moved to 6 and then 12, the second move carries 6, even if it is the one that crosses the
    // threshold.
    PointerEventData data{position, press_.pressPosition, position - press_.lastPosition};
    press_.lastPosition = position;
    PointerTarget* drag = targetOf(press_.dragReceiver);
    // A receiver hidden or switched off since the press (the battle's joystick as the result
    // opens) is dragged no more; its release still comes.
    if (!drag || !press_.dragReceiver->isActiveAndEnabled()) return;
    if (!press_.dragging) {
        bool far = (position - press_.pressPosition).length() >= kDragThreshold;
        if (drag->usesDragThreshold() && !far) return;
        press_.dragging = true;
        // Another receiver took the drag (a scroll view under a button): the press ends there.
        if (press_.dragReceiver.get() != press_.receiver.get()) {
            press_.clickEligible = false;
            if (PointerTarget* pressed = targetOf(press_.receiver))
                guarded("pointer up", [&] { pressed->onPointerUp(data); });
            // The press has just had its pointer up, so clearing the receiver keeps the real
            // release from sending a second one.
            press_.receiver.reset();
        }
        guarded("begin drag", [&] { drag->onBeginDrag(data); });
    }
    // Looked up again because onBeginDrag may have destroyed the receiver. The move that begins a
    // drag is also delivered as its first drag step.
    if (PointerTarget* d = targetOf(press_.dragReceiver)) guarded("drag", [&] { d->onDrag(data); });
}

void EventSystem::pointerUp(Vec2 position, bool cancelled) {
    if (!press_.active) return;
    // The press is copied and cleared before any handler runs, so handlers find no press in
    // progress.
    Press press = press_;
    press_ = Press{};
    PointerEventData data{position, press.pressPosition, position - press.lastPosition};
    // Found before the handlers run, since they may change what lies under the pointer.
    Component* upReceiver = receiverAt(position);
    if (PointerTarget* t = targetOf(press.receiver)) guarded("pointer up", [&] { t->onPointerUp(data); });
    if (press.dragging)
        if (PointerTarget* d = targetOf(press.dragReceiver)) guarded("end drag", [&] { d->onEndDrag(data); });
    // Looked up again because the calls above may have destroyed the receiver. A click needs the
    // release to land on the same receiver as the press.
    PointerTarget* clickTarget = targetOf(press.receiver);
    if (!cancelled && press.clickEligible && clickTarget && upReceiver == press.receiver.get() &&
        clickTarget->acceptsClick()) {
        // Taken before the handler, which may destroy the receiver and its object.
        Ref<Object> clickedObject(&press.receiver->object());
        guarded("click", [&] { clickTarget->onPointerClick(data); });
        clicked_.push_back(clickedObject);
    }
}

void EventSystem::deliverKeys() {
    InputField* field = focusedField();
    if (!field) return;
    Input& input = *engine_->subsystem<Input>();
    // Each call may destroy the field, so `keep` is tested before the next one. The order is fixed
    // as text, Backspace, Enter: typed text is inserted before an Enter in the same frame submits
    // it.
    Ref<Component> keep(field);
    if (!input.textInput().empty()) guarded("text input", [&] { field->insertText(input.textInput()); });
    if (keep && input.keyWentDown(SDLK_BACKSPACE)) guarded("text input", [&] { field->deleteBackward(); });
    if (keep && (input.keyWentDown(SDLK_RETURN) || input.keyWentDown(SDLK_KP_ENTER)))
        guarded("text input", [&] { field->submit(); });
}

}  // namespace engine
