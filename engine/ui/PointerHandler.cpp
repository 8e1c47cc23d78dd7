/*
 * Passes down, drag and up events through one shared routine that runs the code callback first and
 * then the template bindings, each in its own guarded call.
 */
#include "engine/ui/PointerHandler.h"

#include "engine/core/Guard.h"

namespace engine {

void PointerHandler::deliver(const char* where, const Callback& callback, const std::vector<MethodBinding>& bindings,
                             const PointerEventData& event) {
    if (callback) guarded(where, [&] { callback(event); });
    // Works on a copy because the position is written into empty arguments. Written into the
    // stored bindings, the first event's position would stay there and be sent for every later
    // event.
    auto copy = bindings;
    for (auto& b : copy) {
        if (b.arg.is_null()) b.arg = MethodArg::array({event.position.x, event.position.y});
        guarded(where, [&] { b.invoke(); });
    }
}

void PointerHandler::onPointerDown(const PointerEventData& event) {
    deliver("PointerHandler.onDown", onDown, downBindings_, event);
}

void PointerHandler::onDrag(const PointerEventData& event) {
    deliver("PointerHandler.onDrag", onDragged, dragBindings_, event);
}

void PointerHandler::onPointerUp(const PointerEventData& event) {
    deliver("PointerHandler.onUp", onUp, upBindings_, event);
}

void PointerHandler::readFields(FieldReader& reader) {
    reader.methods("onDown", downBindings_);
    reader.methods("onDrag", dragBindings_);
    reader.methods("onUp", upBindings_);
}

}  // namespace engine
