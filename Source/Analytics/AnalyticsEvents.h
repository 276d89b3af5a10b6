#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Source/Game/Logic/CurrencyType.h"
#include "Source/Game/Logic/OperationSourceType.h"
#include "Source/Game/Logic/TokenType.h"
#include "Source/Serialization/OrderedDictionary.h"

namespace game {

class AnalyticsUtils;

// What the game reports to the publisher's SDK analytics, each at once on the caller's thread. Levels are
// tagged "level_economy_{0}" with the level's economy id and numbered by the incremental level number;
// waves are chunks named "wave_{0}", numbered from 1. The extra-level and currency operations are hooks that
// send nothing.
class AnalyticsEvents {
public:
    using Extra = OrderedDictionary<std::string, std::string>;

    explicit AnalyticsEvents(std::shared_ptr<AnalyticsUtils> utils);
    virtual ~AnalyticsEvents() = default;

    void LevelStarted(int32_t levelEconomyId, int32_t levelId);
    void LevelCompleted(int32_t levelEconomyId, int32_t levelId);
    void LevelFailed(int32_t levelEconomyId, int32_t levelId, int64_t score, const std::string& reason);
    // levelId is not sent.
    void ChunkStarted(int32_t levelId, int32_t chunkId);
    void ChunkCompleted();
    void ChunkFailed();
    void TutorialStep(const std::string& tutorialModule, const std::string& stepName);
    void TutorialCompleted(const std::string& tutorialModule);

    void ExtraLevelStarted(const std::string& tag, int32_t levelId);
    void ExtraLevelCompleted(const std::string& tag, int64_t score, int32_t levelId);
    void ExtraLevelFailed(const std::string& tag, int64_t score, int32_t levelId, const std::string& reason);

    // The wallets call these on every change with what came in or went out; they send nothing.
    virtual void CurrencyIncome(CurrencyType type, int64_t amount, OperationSourceType source);
    virtual void CurrencyOutcome(CurrencyType type, int64_t amount, OperationSourceType source);
    virtual void CustomCurrencyIncome(TokenType type, int32_t modifier, OperationSourceType source);
    virtual void CustomCurrencyOutcome(TokenType type, int32_t modifier, OperationSourceType source);

    // Helpers without callers. BuildParameters writes {"key":"value",...} in the dictionary's order, the
    // values as they are (not escaped); none or an empty dictionary gives "{}".
    static Extra GetExtra() { return {}; }
    static std::string BuildParameters(const Extra* parameters);

    // "level_economy_{0}" with the id.
    static std::string LevelTag(int32_t levelEconomyId);
    // "wave_{0}" with the chunk.
    static std::string ChunkName(int32_t chunkId);
    // The token's name in lower case followed by the suffix ("_income", "_outcome").
    static std::string TokenEventName(TokenType type, const char* suffix);

private:
    std::shared_ptr<AnalyticsUtils> _utils;
};

}  // namespace game
