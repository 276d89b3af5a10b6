#pragma once

namespace engine {

class SceneObject;

// The interface element that has the focus (the last one the player selected), if any.
class UiSelection {
public:
    // nullptr when nothing is selected or the selected object is gone.
    static SceneObject* Selected();
    static void Select(SceneObject* object);
    static void Clear() { Select(nullptr); }
    // True while the selected element takes typed text (it carries an ITextInput component).
    static bool IsEditingText();
    static void Reset();
};

}  // namespace engine
