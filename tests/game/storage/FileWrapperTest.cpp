/*
 * Checks that asynchronous file operations run in the order they were asked for and that their
 * answers reach the caller in a later frame. Note collects each answer as a name with a code, and
 * the tests compare the whole list at once.
 */
#include "game/storage/FileWrapper.h"

#include "support/ServicesTest.h"

namespace {

using Quobblix::FileTaskCode;
using Quobblix::FileWrapper;
using testing::ElementsAre, testing::Optional, testing::Pair;
using enum FileTaskCode;

class FileWrapperTest : public ServicesTest {
 protected:
  FileWrapperTest() { Spawn("FileWrapper:"); }

  auto Note(const char* name) {
    // The text read is joined to the name, so "read " with "second+third" is noted as "read
    // second+third".
    return [this, name](FileTaskCode code, const std::string& text = "") { answers.emplace_back(name + text, code); };
  }

  const FilePath path = dataFolder.Path() / "notes.txt";
  std::vector<std::pair<std::string, FileTaskCode>> answers;
};

TEST_F(FileWrapperTest, OperationsKeepTheirOrderAndAnswerInAFrame) {
  FileWrapper::ReadFileAsync(path, Note("missing"));
  FileWrapper::WriteFileAsync(path, "first", Note("write"));
  FileWrapper::WriteFileAsync(path, "second");
  FileWrapper::AppendFileAsync(path, "+third", Note("append"));
  FileWrapper::ReadFileAsync(path, Note("read "));
  FileWrapper::WriteFileAsync(dataFolder.Path() / "no/folder", "x", Note("nowhere"));
  FileWrapper::WriteFileAsync("", "x", Note("empty"));
  Workers::Instance().WaitUntilIdle();
  // The workers are done, but no frame has run, so the one answer here is for the empty path,
  // given without waiting. The exchange empties the list for the answers of the frame.
  EXPECT_THAT(std::exchange(answers, {}), ElementsAre(Pair("empty", FileNotFound)));

  RunFrames();
  EXPECT_THAT(answers, ElementsAre(Pair("missing", FileNotFound), Pair("write", Success), Pair("append", Success),
                                   Pair("read second+third", Success), Pair("nowhere", Error)));
}

TEST_F(FileWrapperTest, ARecordComesBackAndAnotherKindDoesNot) {
  std::optional<std::vector<int>> list;
  // It starts with a value, so its loss shows that the second answer has come: a list cannot be
  // read back as an int.
  std::optional<int> number = 0;
  FileWrapper::Serialize(path, std::vector{1, 2}, nullptr);
  FileWrapper::Deserialize<std::vector<int>>(path, [&](auto read) { list = read; });
  FileWrapper::Deserialize<int>(path, [&](auto read) { number = read; });
  RunUntil([&] { return !number; });
  EXPECT_THAT(list, Optional(ElementsAre(1, 2)));
}

}  // namespace
