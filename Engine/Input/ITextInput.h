#pragma once

namespace engine {

// Implemented by an interface component that takes typed text; while one is selected, keys are typing.
class ITextInput {
public:
    virtual ~ITextInput() = default;
};

}  // namespace engine
