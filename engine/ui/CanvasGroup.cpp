/*
 * Loads a UI subtree's opacity factor from its template fields.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/FieldReader.h"

namespace engine {

void CanvasGroup::readFields(FieldReader& reader) { reader.read("alpha", alpha); }

}  // namespace engine
