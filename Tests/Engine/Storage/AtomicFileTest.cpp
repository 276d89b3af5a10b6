/*
 * Checks that a file is replaced as a whole or left as it was. Write puts the content into a
 * temporary file beside the target before the target changes, and a hook called at the "written"
 * and "flushed" stages lets the tests look at the folder or throw in the middle. Afterwards the
 * tests read the target and list the folder, so a leftover temporary file counts as a failure too.
 * The rest covers reading, moving damaged files aside and removing temporary files of processes
 * that no longer run.
 */
#include "Engine/Storage/AtomicFile.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tests/Engine/Storage/TempFolder.h"
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

using engine::testing::TempFolder;

// Not derived from std::exception, so it can't be mistaken for an error raised by Write, and the
// clean-up has to work for a thrown object of a foreign type.
struct CrashAt {
    std::string stage;
};

class AtomicFileTest : public zktest::StaticsTest {
protected:
    // GoogleTest builds a new fixture object for each test, so each starts with a folder of its
    // own and can compare the full list of names.
    TempFolder _folder;
};

TEST_F(AtomicFileTest, WritesAndReadsBackExactBytes) {
    auto path = _folder / "save.bin";
    // The length is given because the text holds a zero byte, where the constructor would
    // otherwise stop after 9 bytes. The other bytes would show a text-mode conversion.
    std::string content("line one\n\0binary\xff\r\n", 19);
    content += std::string(3 * 1024 * 1024 + 17, 'x');  // larger than one write or read chunk
    AtomicFile::Write(path, content);
    EXPECT_EQ(AtomicFile::ReadAll(path), content);
    EXPECT_EQ(_folder.Names(), (std::vector<std::string>{"save.bin"}));

    AtomicFile::Write(path, "");
    // An empty file reads as empty text, which differs from the nullopt given for a missing one.
    EXPECT_EQ(AtomicFile::ReadAll(path), std::string());
}

TEST_F(AtomicFileTest, ReplacesTheOldContentWhole) {
    auto path = _folder / "save.bin";
    // The old content is longer on purpose: writing over it in place would leave its tail behind
    // "new".
    AtomicFile::Write(path, "a much longer old content than the new one");
    AtomicFile::Write(path, "new");
    EXPECT_EQ(AtomicFile::ReadAll(path), "new");
}

TEST_F(AtomicFileTest, NewFileIsPrivateToTheOwner) {
    auto path = _folder / "keys.bin";
    AtomicFile::Write(path, "secret");
    // The word struct is needed, as the function of the same name hides the type.
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(AtomicFileTest, HookSeesTheStagesInOrderWithTheTemporaryFileBesideTheTarget) {
    auto path = _folder / "save.bin";
    std::vector<std::string> stages;
    std::vector<std::string> namesWhenWritten;
    AtomicFile::SetFaultHookForTests([&](std::string_view stage) {
        stages.emplace_back(stage);
        if (stage == "written") {
            namesWhenWritten = _folder.Names();
        }
    });
    AtomicFile::Write(path, "content");
    EXPECT_EQ(stages, (std::vector<std::string>{"written", "flushed"}));
    // The single name is the temporary file, so at this stage the target hasn't appeared yet.
    ASSERT_EQ(namesWhenWritten.size(), 1u);
    // Searching backwards from position 0 can match just at the start, which makes this a prefix
    // check.
    EXPECT_EQ(namesWhenWritten[0].rfind("save.bin.tmp", 0), 0u) << namesWhenWritten[0];
}

// The key guarantee: an interruption at any stage leaves the old file whole and no temporary file.
TEST_F(AtomicFileTest, InterruptedWriteLeavesTheOldFileWhole) {
    for (std::string stage : {"written", "flushed"}) {
        SCOPED_TRACE(stage);
        auto path = _folder / "progress.bin";
        AtomicFile::SetFaultHookForTests(nullptr);
        AtomicFile::Write(path, "old content, complete");

        // The exception stands in for a crash. It leaves Write through the hook, so the temporary
        // file has to be removed while the exception passes through.
        AtomicFile::SetFaultHookForTests([stage](std::string_view at) {
            if (at == stage) {
                throw CrashAt{stage};
            }
        });
        EXPECT_THROW(AtomicFile::Write(path, "new content that must not appear"), CrashAt);

        EXPECT_EQ(AtomicFile::ReadAll(path), "old content, complete");
        EXPECT_EQ(_folder.Names(), (std::vector<std::string>{"progress.bin"}));

        // The next write goes through.
        AtomicFile::SetFaultHookForTests(nullptr);
        AtomicFile::Write(path, "after the crash");
        EXPECT_EQ(AtomicFile::ReadAll(path), "after the crash");
    }
}

TEST_F(AtomicFileTest, InterruptedFirstWriteCreatesNothing) {
    auto path = _folder / "fresh.bin";
    AtomicFile::SetFaultHookForTests([](std::string_view at) {
        if (at == "flushed") {
            throw std::runtime_error("power lost");
        }
    });
    EXPECT_THROW(AtomicFile::Write(path, "never seen"), std::runtime_error);
    // At "flushed" the content is already complete in the temporary file, yet the target must not
    // exist, not even empty.
    EXPECT_EQ(AtomicFile::ReadAll(path), std::nullopt);
    EXPECT_TRUE(_folder.Names().empty());
}

TEST_F(AtomicFileTest, StaleTemporaryFilesFromACrashDoNotBreakTheNextWrite) {
    auto path = _folder / "save.bin";
    // Learn the name the writer uses now, so that the next names can be taken by stale files.
    std::string used;
    AtomicFile::SetFaultHookForTests([&](std::string_view stage) {
        if (stage == "written") {
            used = _folder.Names().at(0);
        }
    });
    AtomicFile::Write(path, "first");
    AtomicFile::SetFaultHookForTests(nullptr);
    // The temporary name ends in a counter after the last dot. A name ending in ".tmp.123.4" gives
    // a prefix up to and including "123." and the counter 4, so the stale files take 5 and 6.
    auto counterAt = used.rfind('.');
    ASSERT_NE(counterAt, std::string::npos) << used;
    auto prefix = used.substr(0, counterAt + 1);
    auto counter = std::stoull(used.substr(counterAt + 1));

    std::vector<std::string> stale = {"save.bin.tmp", prefix + std::to_string(counter + 1),
                                      prefix + std::to_string(counter + 2)};
    for (const auto& name : stale) {
        TempFolder::WriteText(_folder / name, "half-written garbage from a crash");
    }

    AtomicFile::Write(path, "second");

    EXPECT_EQ(AtomicFile::ReadAll(path), "second");
    // The old files must be unchanged: the writer moves on to a free name and neither reuses nor
    // removes one that is taken.
    for (const auto& name : stale) {
        EXPECT_EQ(TempFolder::ReadText(_folder / name), "half-written garbage from a crash") << name;
    }
    // The stale files plus save.bin itself.
    EXPECT_EQ(_folder.Names().size(), stale.size() + 1);
}

TEST_F(AtomicFileTest, FailureThrowsAClearErrorAndLeavesNoTemporaryFile) {
    struct Case {
        const char* what;
        std::filesystem::path target;
    };
    // The folder inside keeps "busy" from being empty, so a file can't be renamed over it.
    std::filesystem::create_directories(_folder / "busy" / "inside");
    const Case cases[] = {
        {"missing folder", _folder / "missing" / "save.bin"},
        {"target is a folder in use", _folder / "busy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            AtomicFile::Write(c.target, "content");
            // Records the failure without leaving the test, so the other case still runs.
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.target.string()), std::string::npos) << e.what();
        }
        // Also shows that the missing folder wasn't created on the way.
        EXPECT_EQ(_folder.Names(), (std::vector<std::string>{"busy"}));
    }
    EXPECT_TRUE(std::filesystem::is_directory(_folder / "busy" / "inside"));
}

// A missing file is an ordinary answer, nullopt, while something that exists but can't be read as
// a file throws. A caller can start afresh in the first case without hiding the second.
TEST_F(AtomicFileTest, ReadAllTellsMissingFromUnreadable) {
    EXPECT_EQ(AtomicFile::ReadAll(_folder / "none.bin"), std::nullopt);
    std::filesystem::create_directories(_folder / "folder");
    EXPECT_THROW(AtomicFile::ReadAll(_folder / "folder"), std::runtime_error);
}

TEST_F(AtomicFileTest, AFifoIsRefusedAtOnceInsteadOfWaitedOn) {
    const auto fifo = _folder / "progress.bin";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for reading normally waits for a writer, and none comes here. The read runs
    // on another thread so that the test can give up on it.
    auto read = std::async(std::launch::async, [&fifo] {
        try {
            AtomicFile::ReadAll(fifo);
            return std::string("read");
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
    });
    if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Let a blocked reader go, so that the failure is reported instead of hanging the run.
        int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        // The write end must stay open until the reader is done. The wait matters because the
        // future from std::async waits for its task when destroyed, so a stuck reader would hang
        // the test at its end. Opening without blocking fails if nobody is reading, hence the
        // check before closing.
        read.wait();
        if (writer >= 0) {
            ::close(writer);
        }
        FAIL() << "reading the FIFO blocked";
    }
    const std::string outcome = read.get();
    EXPECT_NE(outcome.find("is not a regular file"), std::string::npos) << outcome;
    EXPECT_NE(outcome.find(fifo.string()), std::string::npos) << outcome;
}

TEST_F(AtomicFileTest, KeepAsideNumbersEachCopyAndNeverOverwritesOne) {
    const auto file = _folder / "preferences.json";
    const std::vector<std::string> names = {"preferences.json.corrupt", "preferences.json.corrupt.2",
                                            "preferences.json.corrupt.3"};
    for (size_t i = 0; i < names.size(); ++i) {
        TempFolder::WriteText(file, "damaged " + std::to_string(i));
        // The first copy carries no number and the second starts at 2. The original is moved and
        // not copied, so the next pass can write it afresh.
        EXPECT_EQ(AtomicFile::KeepAside(file), _folder / names[i]);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    // Read back after all three moves, since a later move could have overwritten an earlier copy.
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(TempFolder::ReadText(_folder / names[i]), "damaged " + std::to_string(i));
    }
    EXPECT_THROW(AtomicFile::KeepAside(file), std::runtime_error) << "nothing to keep aside";
}

TEST_F(AtomicFileTest, OnlyTheTemporaryFilesOfProcessesThatAreGoneAreRemoved) {
    // A pid above any the kernel hands out stands for a run that was killed.
    const std::string gone = "99999999";
    // The test's own process is certainly running, so a file with its pid must stay.
    const std::string running = std::to_string(::getpid());
    const std::vector<std::string> removed = {"progress.bin.tmp." + gone + ".0",
                                              "preferences.json.tmp." + gone + ".17"};
    // Each name misses one condition for removal: no temporary marker, a pid still running, a pid
    // that isn't a number, no counter, or no file name before the marker.
    const std::vector<std::string> kept = {"progress.bin",
                                           "progress.bin.tmp." + running + ".3",
                                           "progress.bin.tmp.abc.1",
                                           "progress.bin.tmp." + gone,
                                           ".tmp." + gone + ".1",
                                           "progress.bin.corrupt"};
    for (const auto& name : removed) {
        TempFolder::WriteText(_folder / name, "a whole copy");
    }
    for (const auto& name : kept) {
        TempFolder::WriteText(_folder / name, "kept");
    }
    // The name fits the pattern with a pid that is gone, but it is a folder, so it is neither
    // removed nor counted in the 2 below.
    std::filesystem::create_directories(_folder / ("folder.tmp." + gone + ".2"));

    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(_folder.Path()), 2);

    for (const auto& name : removed) {
        EXPECT_FALSE(std::filesystem::exists(_folder / name)) << name;
    }
    for (const auto& name : kept) {
        EXPECT_TRUE(std::filesystem::exists(_folder / name)) << name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(_folder / ("folder.tmp." + gone + ".2")));
    // A folder that doesn't exist counts as nothing to remove and doesn't throw.
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(_folder / "missing"), 0);
}

}  // namespace
}  // namespace engine
