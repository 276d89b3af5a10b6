/*
 * Turns the analytics operations into AnalyticsEvent records with fixed names and parameter keys,
 * and hands each record to the virtual SendAnalyticsEvent before returning. The operations
 * themselves are not virtual, so an SDK implementation supplies the delivery while the names and
 * keys stay the same for all of them. Arguments are passed on unchecked.
 */
#include "Engine/Platform/IPublisherSdk.h"

#include <utility>

namespace engine {

namespace {

// The default is an empty JSON object, so an event without parameters carries {} and not null. The
// ordered JSON type keeps parameters in the order they are written.
AnalyticsEvent Event(std::string name, nlohmann::ordered_json params = nlohmann::ordered_json::object()) {
    return AnalyticsEvent{std::move(name), std::move(params)};
}

}  // namespace

void IPublisherSdk::ApplicationLoaded() {
    SendAnalyticsEvent(Event("application_loaded"));
}

void IPublisherSdk::RewardedOfferShown(const std::string& placement, const std::string& extra) {
    // A braced list of pairs that each begin with a string becomes a JSON object, not an array.
    SendAnalyticsEvent(Event("rewarded_offer_shown", {{"placement", placement}, {"extra", extra}}));
}

void IPublisherSdk::LevelStarted(const std::string& tag, int32_t level) {
    SendAnalyticsEvent(Event("level_started", {{"tag", tag}, {"level", level}}));
}

void IPublisherSdk::LevelCompleted(const std::string& tag, int32_t level, int64_t score) {
    SendAnalyticsEvent(Event("level_completed", {{"tag", tag}, {"level", level}, {"score", score}}));
}

void IPublisherSdk::LevelFailed(const std::string& tag, int32_t level, int64_t score,
                                const std::string& reason) {
    SendAnalyticsEvent(
        Event("level_failed", {{"tag", tag}, {"level", level}, {"score", score}, {"reason", reason}}));
}

void IPublisherSdk::ChunkStarted(const std::string& name, int32_t sequenceNumber) {
    SendAnalyticsEvent(Event("chunk_started", {{"name", name}, {"sequence", sequenceNumber}}));
}

void IPublisherSdk::ChunkCompleted() {
    SendAnalyticsEvent(Event("chunk_completed"));
}

void IPublisherSdk::ChunkFailed() {
    SendAnalyticsEvent(Event("chunk_failed"));
}

void IPublisherSdk::TutorialStep(const std::string& tutorialName, const std::string& stepName) {
    SendAnalyticsEvent(Event("tutorial_step", {{"tutorial", tutorialName}, {"step", stepName}}));
}

void IPublisherSdk::TutorialCompleted(const std::string& tutorialName) {
    SendAnalyticsEvent(Event("tutorial_completed", {{"tutorial", tutorialName}}));
}

}  // namespace engine
