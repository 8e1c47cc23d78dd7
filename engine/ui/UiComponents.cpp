/*
 * Pairs each concrete UI component class with the name templates use for it. Widget and Selectable
 * are absent because they are only bases for other components.
 */
#include "engine/ui/UiComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InputMask.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"

namespace engine {

// A new UI component needs its own line here to be registered by this call. Keep the string equal
// to the class's typeName(), as it is for Text, Toggle, Slider, ScrollView and UiRect.
void registerUiComponents(ComponentRegistry& registry) {
    registry.add<Canvas>("Canvas");
    registry.add<UiRect>("UiRect");
    registry.add<CanvasGroup>("CanvasGroup");
    registry.add<Image>("Image");
    registry.add<Text>("Text");
    registry.add<Button>("Button");
    registry.add<Toggle>("Toggle");
    registry.add<Slider>("Slider");
    registry.add<InputField>("InputField");
    registry.add<ScrollView>("ScrollView");
    registry.add<GridLayout>("GridLayout");
    registry.add<PointerHandler>("PointerHandler");
    registry.add<InputMask>("InputMask");
}

}  // namespace engine
