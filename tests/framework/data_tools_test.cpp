/*
 * Checks saving of structures as text in the preferences and as bytes in files. Both forms go
 * through the same serialization, and the tests compare stored contents before and after a failure
 * to show that nothing is half changed. File saves also leave a note in the log, which serves here
 * as a count of real writes.
 */
#include "framework/serialization/data_tools.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "support/full_disk.h"
#include "support/temporary_folder.h"
#include "support/test_world.h"

using namespace RVFramework;
using testing::ElementsAre;

namespace {

using Record = std::map<int, int>;

struct DataToolsTest : testing::Test, TestWorld {};

TEST_F(DataToolsTest, ARecordOutlivesTheWorldUntilItIsRemoved) {
    const Record record{{4, 1}, {6, 1}};
    DataTools::SaveStruct("RECORD", record);
    // The saves outlive the restart, so what is read afterwards was stored and not remembered.
    Restart();
    EXPECT_TRUE(DataTools::HasStruct("RECORD"));
    EXPECT_EQ(DataTools::LoadStruct<Record>("RECORD"), record);

    DataTools::RemoveStruct("RECORD");
    EXPECT_FALSE(DataTools::HasStruct("RECORD"));
    EXPECT_THROW(DataTools::LoadStruct<Record>("RECORD"), SerializationError);
}

TEST_F(DataToolsTest, AFailedLoadLeavesTheStoredTextAlone) {
    saves.plain.SetString("garbled", "not Base64!");
    DataTools::SaveStruct("list", std::vector{1, 2});
    const auto before = saves.plain.All();

    // Two kinds of failure: the first text cannot be decoded at all, while the second decodes well
    // but holds a list instead of a map.
    EXPECT_THROW(DataTools::LoadStruct<Record>("garbled"), SerializationError);
    EXPECT_THROW(DataTools::LoadStruct<Record>("list"), InvalidCastError);
    EXPECT_EQ(saves.plain.All(), before);
}

TEST_F(DataToolsTest, AFileIsReplacedWholeAndNamedOnlyWhenItChanges) {
    const TemporaryFolder folder;
    const std::string name = "record.bytes";
    const std::string path = folder / name;
    // Longer than the record that follows, so bytes left over from it would show in the
    // comparison.
    DataTools::SaveToFile(std::vector<int>(100), path);
    DataTools::SaveToFile(Record{}, path);
    DataTools::SaveToFile(Record{}, path);

    EXPECT_EQ(ReadFile(path), Serialize(Record{})) << "nothing of the longer file may remain";
    EXPECT_THROW(DataTools::SaveToFile(Record{}, path + "/below a file"), Failure);
    // Three saves succeed but only two are noted, by file name without folder: the third finds
    // equal contents. The failed save, whose parent is a file, adds none.
    EXPECT_THAT(log.notes, ElementsAre(name, name));
}

TEST_F(DataToolsTest, AFailedWriteLeavesTheEarlierFileWholeAndNothingBeside) {
    const TemporaryFolder folder;
    const std::string path = folder / "record.bytes";
    DataTools::SaveToFile(Record{{4, 1}}, path);
    {
        // The disk counts as full only inside this block, so the checks after it run under normal
        // conditions.
        const FullDisk full;
        EXPECT_THROW(DataTools::SaveToFile(std::vector<int>(100), path), Failure);
    }
    EXPECT_EQ(ReadFile(path), Serialize(Record{{4, 1}}));
    // One entry means that the failed save left no partial file next to the good one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    EXPECT_THAT(log.notes, ElementsAre("record.bytes"));
}

}  // namespace
