/*
 * Moves record texts between the game and one file per record. A save gets its number on the
 * calling thread, then a pool task scrambles and writes it under the save lock. A load first
 * drains the queue, reads on the calling thread and passes the parsed document to a callback; a
 * file it can't use is set aside under the same lock. The bookkeeping is one shared state, and
 * code that waits for the queue must do so before taking the save lock, because the queued tasks
 * need that lock to finish.
 */
#include "Source/Serialization/StorageUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <unordered_map>

#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Core/ThreadPool.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Preferences.h"
#include "Source/Serialization/GameDataReader.h"
#include "Source/Serialization/GameDataWriter.h"

namespace game {

namespace {

namespace fs = std::filesystem;

// The two mutexes guard separate things and are never held together: saveLock covers the files and
// their records, pendingMutex only the count of unfinished saves.
struct SaveState {
    // The save lock: held around every write and every move of a file aside.
    std::mutex saveLock;
    // Under saveLock: the sequence number of the newest save written to each file.
    std::unordered_map<std::string, uint64_t> lastWritten;
    // Under saveLock: files that could not be kept aside, which a save must not overwrite.
    std::set<std::string> blocked;

    // Numbers saves in the order they are queued, which the pool need not keep. It is atomic
    // because it is raised outside both locks.
    std::atomic<uint64_t> nextSequence{0};

    std::mutex pendingMutex;
    std::condition_variable pendingDone;
    size_t pending = 0;
};

SaveState& State() {
    static SaveState state;
    return state;
}

// True while this thread runs a save task, so that WaitForPendingSaves can tell it would be
// waiting for itself.
thread_local bool t_inSaveTask = false;

void FinishPending(SaveState& s) {
    std::lock_guard lock(s.pendingMutex);
    --s.pending;
    if (s.pending == 0) {
        s.pendingDone.notify_all();
    }
}

// Call with the save lock held. Moves the damaged file to the first free "<file>.corrupt" name, copying it
// when it cannot be moved; when neither works, saves to it are refused for the rest of the run.
void KeepAside(SaveState& s, const std::string& fullPath) {
    // A file that is surely gone needs no keeping. If the lookup itself fails, the file may still
    // be there, so the move is tried.
    std::error_code gone;
    if (!fs::exists(fullPath, gone) && !gone) {
        return;
    }
    constexpr int Attempts = 100;
    for (int attempt = 1; attempt <= Attempts; ++attempt) {
        std::string aside = fullPath + ".corrupt";
        if (attempt > 1) {
            aside += fmt::format(".{}", attempt);
        }
        std::error_code error;
        // A name that can't be checked counts as taken, since a rename could replace an older kept
        // file there.
        if (fs::exists(aside, error) || error) {
            continue;
        }
        fs::rename(fullPath, aside, error);
        if (error) {
            // After a successful copy the original stays in place and may be overwritten, as its
            // content is now kept under the other name.
            std::error_code copyError;
            fs::copy_file(fullPath, aside, copyError);
            if (copyError) {
                s.blocked.insert(fullPath);
                engine::Log::Error(fmt::format(
                    "The unreadable save {} could not be kept aside as {} ({}); it will not be overwritten "
                    "this run",
                    fullPath, aside, error.message()));
                return;
            }
        }
        engine::Log::Warning(fmt::format("The unreadable save {} was kept aside as {}", fullPath, aside));
        return;
    }
    s.blocked.insert(fullPath);
    engine::Log::Error(fmt::format(
        "The unreadable save {} could not be kept aside: no free name; it will not be overwritten this run",
        fullPath));
}

// The error line is exactly "Save FAILED"; what failed goes to a line of its own.
void LogSaveFailure(const std::string& fullPath, std::string_view reason) {
    engine::Log::Error("Save FAILED");
    engine::Log::Info(fmt::format("The save of {} failed: {}", fullPath, reason));
}

// Runs in the pool task. Example: saves 5 and 6 of one file are queued and 6 gets the lock first;
// lastWritten becomes 6, so 5 finds 6 > 5 and is dropped.
void WriteSave(SaveState& s, const std::string& fullPath, const std::optional<std::string>& text,
               const std::shared_ptr<const Encryptor>& encoder, uint64_t sequence) {
    std::lock_guard lock(s.saveLock);
    if (!text) {
        engine::Log::Error("Attempt to save NULL data, " + fullPath);
        return;
    }
    if (s.blocked.count(fullPath) != 0) {
        LogSaveFailure(fullPath, "the unreadable file there could not be kept aside");
        return;
    }
    auto last = s.lastWritten.find(fullPath);
    if (last != s.lastWritten.end() && last->second > sequence) {
        // A later state of the record is on disk already.
        return;
    }
    try {
        GameDataWriter(fullPath).WriteAll(encoder ? encoder->Encrypt(*text) : *text);
        // Recorded only after the write succeeded, so a failed newer save doesn't make an older
        // one still queued look overtaken.
        s.lastWritten[fullPath] = sequence;
    } catch (const std::exception& e) {
        LogSaveFailure(fullPath, e.what());
    }
}

// The initialiser registers Reset while the program loads; the bool's value is never read.
[[maybe_unused]] const bool Registered =
    engine::StaticReset::Register("StorageUtils", [] { StorageUtils::Reset(); });

// The leading decimal digits of a version part, without leading zeros ("" for 0).
std::string_view NumberOf(std::string_view part) {
    // Example: " +007b" loses the space and the plus, keeps the digits "007" and ends as "7". "-1"
    // has no leading digit and gives "", which counts as 0.
    while (!part.empty() && (part.front() == ' ' || part.front() == '\t')) {
        part.remove_prefix(1);
    }
    if (!part.empty() && part.front() == '+') {
        part.remove_prefix(1);
    }
    size_t digits = 0;
    while (digits < part.size() && part[digits] >= '0' && part[digits] <= '9') {
        ++digits;
    }
    part = part.substr(0, digits);
    while (!part.empty() && part.front() == '0') {
        part.remove_prefix(1);
    }
    return part;
}

// Gives at least one part, even for empty text; "1..2" gives "1", "" and "2". The parts are views
// into the argument, which must outlive them.
std::vector<std::string_view> SplitVersion(std::string_view version) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t dot = version.find('.', start);
        if (dot == std::string_view::npos) {
            parts.push_back(version.substr(start));
            return parts;
        }
        parts.push_back(version.substr(start, dot - start));
        start = dot + 1;
    }
}

}  // namespace

void StorageUtils::ReportSaveFailure(const std::string& fullPath, std::string_view reason) {
    LogSaveFailure(fullPath, reason);
}

void StorageUtils::QueueSave(std::string fullPath, std::optional<std::string> text, bool encoded) {
    auto& s = State();
    std::shared_ptr<const Encryptor> encoder;
    // The encoder is fetched here, on the calling thread, because its first use may create the
    // key. Absent text needs none and goes on to WriteSave, which logs it.
    if (encoded && text) {
        try {
            encoder = SerializationFactory::Encoder();
        } catch (const std::exception& e) {
            ReportSaveFailure(fullPath, e.what());
            return;
        }
    }
    const uint64_t sequence = ++s.nextSequence;
    {
        std::lock_guard lock(s.pendingMutex);
        // Counted before the task is queued; otherwise a quick task could lower the count first,
        // or a waiter could miss this save.
        ++s.pending;
    }
    engine::ThreadPool::Shared().Enqueue(
        [&s, fullPath = std::move(fullPath), text = std::move(text), encoder = std::move(encoder), sequence] {
            t_inSaveTask = true;
            try {
                WriteSave(s, fullPath, text, encoder, sequence);
            } catch (...) {
                LogSaveFailure(fullPath, "an unknown error");
            }
            // Pool threads are reused, so the mark must not outlast the task. FinishPending comes
            // last, after success and failure alike, or waiters would block forever.
            t_inSaveTask = false;
            FinishPending(s);
        });
}

bool StorageUtils::LoadDocument(const std::string& filePath, std::string_view extension, bool encoded,
                                const std::function<void(const SaveJson&)>& fill) {
    engine::Log::Info("LoadProgress Start. Path: " + filePath);
    const std::string fullPath = filePath + std::string(extension);
    // A save of this file still on its way would otherwise be missed.
    WaitForPendingSaves();
    std::error_code error;
    const bool exists = fs::exists(fullPath, error);
    if (error) {
        engine::Log::Error(fmt::format("Could not look for {}: {}", fullPath, error.message()));
        return false;
    }
    if (!exists) {
        return false;
    }
    std::shared_ptr<const Encryptor> encoder;
    if (encoded) {
        try {
            encoder = SerializationFactory::Encoder();
        } catch (const std::exception& e) {
            // Nothing is known about the file: it stays where it is.
            engine::Log::Error(std::string("Load FAILED: ") + e.what());
            return false;
        }
    }
    try {
        std::string text = GameDataReader(fullPath).ReadAll();
        if (encoder) {
            text = encoder->Decrypt(text);
        }
        SaveJson document = SerializationFactory::ParseDocument(text);
        if (!document.is_object()) {
            throw SaveFormatError(fmt::format("The document is {}, not a record", document.type_name()));
        }
        // The callback runs inside the try, so a document that parses but doesn't fit the record
        // is also treated as damaged.
        fill(document);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Load FAILED: ") + e.what());
    }
    auto& s = State();
    std::lock_guard lock(s.saveLock);
    KeepAside(s, fullPath);
    // True because a file was found, though the caller gets no record from it.
    return true;
}

// Example: in "1.10" and "1.9" the second parts are "10" and "9"; two digits beat one, so the
// result is 1. "1" and "1.0" are equal, since the absent part and "0" both become "".
int StorageUtils::CompareVersion(std::string_view version1, std::string_view version2) {
    std::vector<std::string_view> parts1 = SplitVersion(version1);
    std::vector<std::string_view> parts2 = SplitVersion(version2);
    const size_t count = std::max(parts1.size(), parts2.size());
    for (size_t i = 0; i < count; ++i) {
        const std::string_view a = i < parts1.size() ? NumberOf(parts1[i]) : std::string_view();
        const std::string_view b = i < parts2.size() ? NumberOf(parts2[i]) : std::string_view();
        // Without leading zeros, the longer digit string is the larger number; any length fits.
        if (a.size() != b.size()) {
            return a.size() < b.size() ? -1 : 1;
        }
        // For digit strings of equal length, text order is number order.
        const int order = a.compare(b);
        if (order != 0) {
            return order < 0 ? -1 : 1;
        }
    }
    return 0;
}

// Stricter than CompareVersion: "+1" is refused here although it compares as 1. Empty text and
// "1." pass.
bool StorageUtils::IsNumericVersion(std::string_view version) {
    for (std::string_view part : SplitVersion(version)) {
        if (!std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return false;
        }
    }
    return true;
}

void StorageUtils::DeleteUser() {
    // Waiting first keeps a queued save from bringing back a deleted file.
    WaitForPendingSaves();
    auto& s = State();
    std::lock_guard lock(s.saveLock);
    const fs::path folder = engine::DataFolder::Path();
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        return;
    }
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().filename() == engine::Preferences::FileName) {
            continue;
        }
        // Each entry has its own error code, so one that can't be deleted is logged and the rest
        // are still tried.
        std::error_code removeError;
        fs::remove_all(entry.path(), removeError);
        if (removeError) {
            engine::Log::Error(
                fmt::format("Could not delete {}: {}", entry.path().string(), removeError.message()));
        }
    }
    s.lastWritten.clear();
    s.blocked.clear();
}

void StorageUtils::WaitForPendingSaves() {
    // The running task is itself still counted as pending, so waiting here would never end.
    if (t_inSaveTask) {
        return;
    }
    auto& s = State();
    std::unique_lock lock(s.pendingMutex);
    s.pendingDone.wait(lock, [&s] { return s.pending == 0; });
}

void StorageUtils::Reset() {
    WaitForPendingSaves();
    auto& s = State();
    std::lock_guard lock(s.saveLock);
    // nextSequence keeps rising, so later saves still get higher numbers than earlier ones.
    s.lastWritten.clear();
    s.blocked.clear();
}

}  // namespace game
