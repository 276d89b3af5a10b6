/*
 * Passes level, wave and tutorial progress on to the publisher SDK, one SDK call per report, after
 * turning ids into the names sent with them. PublisherSdk::Current() is asked for at each report
 * and not kept, so an instance has to exist by the time the first report is made. Nothing is
 * queued or remembered between calls.
 */
#include "Source/Analytics/AnalyticsEvents.h"

#include <fmt/format.h>

#include <cctype>
#include <utility>

#include "Engine/Platform/PublisherSdk.h"

namespace game {

AnalyticsEvents::AnalyticsEvents(std::shared_ptr<AnalyticsUtils> utils) : _utils(std::move(utils)) {}

// Id 7 gives "level_economy_7". Start, completion and failure all take their tag from here, so the
// three stay in agreement.
std::string AnalyticsEvents::LevelTag(int32_t levelEconomyId) {
    return fmt::format("level_economy_{0}", levelEconomyId);
}

std::string AnalyticsEvents::ChunkName(int32_t chunkId) {
    return fmt::format("wave_{0}", chunkId);
}

void AnalyticsEvents::LevelStarted(int32_t levelEconomyId, int32_t levelId) {
    engine::PublisherSdk::Current()->LevelStarted(LevelTag(levelEconomyId), levelId);
}

void AnalyticsEvents::LevelCompleted(int32_t levelEconomyId, int32_t levelId) {
    // The 0 stands where LevelFailed passes its score, as this method receives none.
    engine::PublisherSdk::Current()->LevelCompleted(LevelTag(levelEconomyId), levelId, 0);
}

void AnalyticsEvents::LevelFailed(int32_t levelEconomyId, int32_t levelId, int64_t score,
                                  const std::string& reason) {
    engine::PublisherSdk::Current()->LevelFailed(LevelTag(levelEconomyId), levelId, score, reason);
}

void AnalyticsEvents::ChunkStarted(int32_t /*levelId*/, int32_t chunkId) {
    // The wave id goes out twice, as part of the name and as the number: 3 is sent as "wave_3" and
    // 3.
    engine::PublisherSdk::Current()->ChunkStarted(ChunkName(chunkId), chunkId);
}

void AnalyticsEvents::ChunkCompleted() {
    engine::PublisherSdk::Current()->ChunkCompleted();
}

void AnalyticsEvents::ChunkFailed() {
    engine::PublisherSdk::Current()->ChunkFailed();
}

void AnalyticsEvents::TutorialStep(const std::string& tutorialModule, const std::string& stepName) {
    engine::PublisherSdk::Current()->TutorialStep(tutorialModule, stepName);
}

void AnalyticsEvents::TutorialCompleted(const std::string& tutorialModule) {
    engine::PublisherSdk::Current()->TutorialCompleted(tutorialModule);
}

// Levels that are not campaign levels are not reported.
void AnalyticsEvents::ExtraLevelStarted(const std::string&, int32_t) {}
void AnalyticsEvents::ExtraLevelCompleted(const std::string&, int64_t, int32_t) {}
void AnalyticsEvents::ExtraLevelFailed(const std::string&, int64_t, int32_t, const std::string&) {}

// The SDK takes no currency or token events at present: these hooks send nothing. An event would carry the
// balance after the change and, for tokens, the name TokenEventName gives.
void AnalyticsEvents::CurrencyIncome(CurrencyType, int64_t, OperationSourceType) {}
void AnalyticsEvents::CurrencyOutcome(CurrencyType, int64_t, OperationSourceType) {}
void AnalyticsEvents::CustomCurrencyIncome(TokenType, int32_t, OperationSourceType) {}
void AnalyticsEvents::CustomCurrencyOutcome(TokenType, int32_t, OperationSourceType) {}

// A token named "Gem" with the suffix "_income" gives "gem_income"; the suffix itself is not
// lowered.
std::string AnalyticsEvents::TokenEventName(TokenType type, const char* suffix) {
    std::string name = EnumToName(type);
    for (char& c : name) {
        // tolower is undefined for negative values other than EOF, and a plain char may be
        // negative, hence the step through unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name + suffix;
}

std::string AnalyticsEvents::BuildParameters(const Extra* parameters) {
    if (!parameters || parameters->Empty()) {
        return "{}";
    }
    std::string text = "{";
    bool first = true;
    for (const auto& [key, value] : *parameters) {
        // The comma goes in front of every entry but the first, so none trails: a=1 and b=2 give
        // {"a":"1","b":"2"}.
        if (!first) {
            text += ",";
        }
        first = false;
        text += fmt::format("\"{0}\":\"{1}\"", key, value);
    }
    return text + "}";
}

}  // namespace game
