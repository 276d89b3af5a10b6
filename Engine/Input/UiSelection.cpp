/*
 * Keeps the focused element in one static Ref that selecting, looking up and resetting all share.
 * Whether text is being edited is worked out from the selected object's components at each call.
 */
#include "Engine/Input/UiSelection.h"

#include "Engine/Core/StaticReset.h"
#include "Engine/Input/ITextInput.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"

namespace engine {

namespace {

// Built on first use, so it doesn't depend on the order of static initialisation.
Ref<SceneObject>& SelectedRef() {
    static Ref<SceneObject> selected;
    return selected;
}

[[maybe_unused]] const bool Registered = StaticReset::Register("UiSelection", [] { UiSelection::Reset(); });

}  // namespace

SceneObject* UiSelection::Selected() {
    return SelectedRef().Get();
}

void UiSelection::Select(SceneObject* object) {
    SelectedRef() = Ref<SceneObject>(object);
}

bool UiSelection::IsEditingText() {
    SceneObject* selected = Selected();
    return selected && selected->GetComponent<ITextInput>() != nullptr;
}

void UiSelection::Reset() {
    SelectedRef().Reset();
}

}  // namespace engine
