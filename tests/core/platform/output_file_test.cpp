/*
 * Tests for OutputFile, which writes to a side file named after the target plus ".partial-" and
 * the process id and changes the target only when Commit succeeds. The fixture lists the temporary
 * folder's file names and builds the partial name, so each test can check which files exist before
 * and after Commit. If no Commit happens, the object's end leaves the folder as it was.
 * Replace::Never refuses a target that exists at open or that appears before Commit. A target that
 * is not a regular file, or whose folder is missing, is refused with the matching FileError.
 */
#include "platform/output_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/output_file_system.h"
#include "temp_folder.h"

namespace trelvo {
namespace {

class OutputFileTest : public ::testing::Test {
protected:
    // Only the folder's direct entries are listed, by bare name, so a test can check exactly which
    // files exist, partial ones included; the set makes their order irrelevant.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
            names.insert(entry.path().filename().string());
        return names;
    }
    // For "out.txt" and process id 4321 this gives "out.txt.partial-4321", the name a run of that
    // process writes under.
    std::string PartialName(std::string_view target) const {
        return std::string(target) + ".partial-" + std::to_string(output_system::ProcessId());
    }

    test::TempFolder folder_;
};

TEST_F(OutputFileTest, TargetKeepsItsContentUntilCommit) {
    const std::string target = folder_.Write("out.txt", "old whole content");
    OutputFile output(target, Replace::Existing);
    ASSERT_TRUE(output.IsOpen());
    ASSERT_TRUE(output.File().Write("new", 3));
    // A user finding the file after a crash sees what it is.
    EXPECT_EQ(Names(), (std::set<std::string>{"out.txt", PartialName("out.txt")}));
    // Before Commit the written bytes exist only in the partial file.
    EXPECT_EQ(folder_.Read("out.txt"), "old whole content");
    ASSERT_TRUE(output.Commit());
    EXPECT_EQ(folder_.Read("out.txt"), "new");
    // A successful Commit also leaves no partial file behind.
    EXPECT_EQ(Names(), std::set<std::string>{"out.txt"});
}

// The first scope writes over an existing target and the second opens a name that does not exist;
// neither commits, so the old content stays and no new file, partial or target, is left.
TEST_F(OutputFileTest, WithoutCommitNothingChangesAndNothingIsLeft) {
    const std::string target = folder_.Write("out.txt", "old");
    {
        OutputFile output(target, Replace::Existing);
        ASSERT_TRUE(output.File().Write("new", 3));
    }
    {
        OutputFile output(folder_.File("fresh.txt"), Replace::Existing);
        ASSERT_TRUE(output.IsOpen());
    }
    EXPECT_EQ(folder_.Read("out.txt"), "old");
    EXPECT_EQ(Names(), std::set<std::string>{"out.txt"});
}

TEST_F(OutputFileTest, AnotherRunsLeftoverIsNeitherBlockingNorRemoved) {
    // A killed earlier run whose process id this run now has.
    folder_.Write(PartialName("out.txt"), "theirs");
    // The leftover already holds this run's partial name, yet the open and the commit still
    // succeed without touching it.
    OutputFile output(folder_.File("out.txt"), Replace::Existing);
    ASSERT_TRUE(output.IsOpen());
    ASSERT_TRUE(output.File().Write("mine", 4));
    ASSERT_TRUE(output.Commit());
    EXPECT_EQ(folder_.Read("out.txt"), "mine");
    EXPECT_EQ(folder_.Read(PartialName("out.txt")), "theirs");
}

TEST_F(OutputFileTest, NeverReplacingKeepsAnExistingFile) {
    folder_.Write("taken.txt", "theirs");
    // With Replace::Never an existing target fails at open with FileError::Exists, not later at
    // Commit.
    OutputFile refused(folder_.File("taken.txt"), Replace::Never);
    EXPECT_FALSE(refused.IsOpen());
    EXPECT_EQ(refused.Error(), FileError::Exists);

    // The name taken while writing: the commit fails and the other file stays.
    OutputFile output(folder_.File("late.txt"), Replace::Never);
    ASSERT_TRUE(output.IsOpen());
    ASSERT_TRUE(output.File().Write("mine", 4));
    // The target appears between open and Commit, so Commit must return false and keep it.
    folder_.Write("late.txt", "first");
    EXPECT_FALSE(output.Commit());
    EXPECT_EQ(folder_.Read("late.txt"), "first");
    // Even the failed commit leaves no partial file, while the object is still alive.
    EXPECT_EQ(Names(), (std::set<std::string>{"late.txt", "taken.txt"}));
}

TEST_F(OutputFileTest, TargetThatIsNoRegularFileIsRefused) {
    // The temporary folder itself is passed as the target, so it exists but is no regular file.
    OutputFile output(folder_.Folder(), Replace::Existing);
    EXPECT_FALSE(output.IsOpen());
    EXPECT_EQ(output.Error(), FileError::NotRegular);
    // A target under folders that do not exist gives FileError::Missing, read from a temporary
    // object.
    EXPECT_EQ(OutputFile(folder_.File("no/such/out.txt"), Replace::Existing).Error(),
              FileError::Missing);
}

}  // namespace
}  // namespace trelvo
