#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Source/GameStageSystem/AbstractStageBase.h"
#include "Tests/Support/Recorder.h"

namespace zktest {

// A stage that records its calls as "<id>.<Call>" and finishes when told to. Initialize records what it was
// given: "(none)", the text of a std::shared_ptr<std::string> argument, or "(other)".
class ProbeStage : public game::AbstractStageBase {
public:
    ProbeStage(game::StageId id, game::StageId next, EventLog& log) : _id(id), _next(next), _log(&log) {}

    game::StageId StageId() const override { return _id; }
    game::StageId NextStage() const override { return _next; }
    void SetNextStage(game::StageId next) override { _next = next; }

    void Initialize(const std::any& data) override {
        AbstractStageBase::Initialize(data);
        const auto* text = std::any_cast<std::shared_ptr<std::string>>(&data);
        Add("Initialize" +
            (text && *text ? "(" + **text + ")" : std::string(data.has_value() ? "(other)" : "(none)")));
        LastData = data;
    }
    void DeInitialize() override {
        AbstractStageBase::DeInitialize();
        Add("DeInitialize");
    }
    void Show() override {
        Add("Show");
        if (OnShow) {
            OnShow();
        }
    }
    void Hide() override { Add("Hide"); }

    // Finishes as the given sender (this stage by default) with the arguments.
    void Finish(std::any args = {}) { StageFinished(this, game::StageCallbackEventArgs{std::move(args)}); }
    void FinishAs(game::IStage* sender, std::any args = {}) {
        StageFinished(sender, game::StageCallbackEventArgs{std::move(args)});
    }

    // The base's reading of a text argument.
    std::shared_ptr<std::string> TextArgs(const std::any& data) const { return ArgsAs<std::string>(data); }

    using AbstractStageBase::AddSubStage;
    using AbstractStageBase::SubscribeOnView;
    size_t SubscriptionCount() const { return _subscriptionTokens.size(); }

    std::any LastData;
    std::function<void()> OnShow;

private:
    void Add(const std::string& call) { _log->Add(game::StageIdName(_id) + "." + call); }

    game::StageId _id;
    game::StageId _next;
    EventLog* _log;
};

inline std::any Text(std::string text) {
    return std::make_shared<std::string>(std::move(text));
}

}  // namespace zktest
