#pragma once

#include "engine/json/JsonConvert.h"
#include "engine/platform/Workers.h"
#include "engine/platform/files/FileSystem.h"
#include "engine/scene/SingleInstance.h"

namespace Quobblix {

enum class FileTaskCode { NotCompleted, Success, FileNotFound, Error };

// Whole-file work off the main thread. Operations on one path run in the order asked, and the callbacks come on the
// main thread in the order asked, in a later frame; only an empty path is answered inside the call.
class FileWrapper : public Component, public SingleInstance<FileWrapper> {
 public:
  using OnFileSavedCallback = std::function<void(FileTaskCode)>;
  // The text is empty unless the read succeeded.
  using OnFileReadCallback = std::function<void(FileTaskCode, const std::string& text)>;

  static void ReadFileAsync(const FilePath& path, OnFileReadCallback read_callback);
  // A failure leaves the old content.
  static void WriteFileAsync(const FilePath& path, std::string text, OnFileSavedCallback write_callback = nullptr);
  static void AppendFileAsync(const FilePath& path, std::string text, OnFileSavedCallback write_callback = nullptr);

  template <class T>
  static void Serialize(const FilePath& path, T record, OnFileSavedCallback callback) {
    Change(path, std::move(callback),
           [path, record](FileSystem& files) { files.WriteAtomically(path, ToJsonText(record)); });
  }
  // The callback gets none when the file is missing or holds no T.
  template <class T>
  static void Deserialize(const FilePath& path, std::function<void(std::optional<T>)> callback) {
    ReadFileAsync(path, [callback](FileTaskCode, const std::string& text) { callback(TryFromJsonText<T>(text)); });
  }

  void OnCreate() override;
  void OnUpdate() override;

 private:
  struct FileData {
    FileTaskCode code = FileTaskCode::NotCompleted;
    std::string contents = {};
  };
  struct Operation {
    WorkerTask<FileData> task;
    OnFileReadCallback callback;
  };

  static void Change(const FilePath& path, OnFileSavedCallback callback, std::function<void(FileSystem&)> change);
  static void AddTaskToList(const FilePath& path, std::function<FileData(FileSystem&)> work,
                            OnFileReadCallback callback);

  std::deque<Operation> pending_operations;
  DESIGNER_FIELDS(FileWrapper, Component)
};

}  // namespace Quobblix
