/*
 * Turns file requests into worker jobs and hands the results back on the thread that calls
 * OnUpdate. Each request ends in AddTaskToList, which gives the job to Workers and queues it with
 * its callback in pending_operations. OnUpdate empties that queue from the front as jobs finish.
 * Writing and appending go through Change, which reports Success unless the file system throws.
 */
#include "game/storage/FileWrapper.h"

#include "engine/base/Log.h"

namespace Quobblix {

REGISTER(FileWrapper)

void FileWrapper::OnCreate() {
  if (ClaimInstance()) Object().KeepAcrossScenes();
}

// An unfinished job at the front holds back finished ones behind it, which keeps the callbacks in
// the order asked.
void FileWrapper::OnUpdate() {
  // What a callback asks for waits for another frame.
  for (size_t due = pending_operations.size(); due > 0 && pending_operations.front().task.IsDone(); --due) {
    // Taken out of the queue before the callback runs, because the callback may add operations to
    // the same queue.
    const Operation ended = std::move(pending_operations.front());
    pending_operations.pop_front();
    const FileData& data = ended.task.Result();
    if (data.code == FileTaskCode::Error) Log::Warning("{}", data.contents);
    ended.callback(data.code, data.code == FileTaskCode::Success ? data.contents : "");
  }
}

void FileWrapper::ReadFileAsync(const FilePath& path, OnFileReadCallback read_callback) {
  const auto read = [path](FileSystem& files) {
    return files.Exists(path) ? FileData{FileTaskCode::Success, files.Read(path)}
                              : FileData{FileTaskCode::FileNotFound};
  };
  AddTaskToList(path, read, std::move(read_callback));
}

void FileWrapper::WriteFileAsync(const FilePath& path, std::string text, OnFileSavedCallback write_callback) {
  Change(path, std::move(write_callback),
         [path, text = std::move(text)](FileSystem& files) { files.WriteAtomically(path, text); });
}

void FileWrapper::AppendFileAsync(const FilePath& path, std::string text, OnFileSavedCallback write_callback) {
  Change(path, std::move(write_callback),
         [path, text = std::move(text)](FileSystem& files) { files.Append(path, text); });
}

void FileWrapper::Change(const FilePath& path, OnFileSavedCallback callback, std::function<void(FileSystem&)> change) {
  const auto work = [change = std::move(change)](FileSystem& files) {
    change(files);
    return FileData{FileTaskCode::Success};
  };
  // OnUpdate calls what it finds without a test for null, so this wrapper is what lets a write go
  // without a callback.
  AddTaskToList(path, work, [callback = std::move(callback)](FileTaskCode code, const std::string&) {
    if (callback) callback(code);
  });
}

void FileWrapper::AddTaskToList(const FilePath& path, std::function<FileData(FileSystem&)> work,
                                OnFileReadCallback callback) {
  if (path.empty()) return callback(FileTaskCode::FileNotFound, "");
  // The path is also the key by which Workers keeps jobs on one file in order. The file system is
  // picked here, not inside the job.
  auto task = Workers::Instance().Run(path, [files = FileSystem::Current(), work = std::move(work)] {
    try {
      return work(*files);
    } catch (const FileError& error) {
      return FileData{FileTaskCode::Error, error.what()};
    }
  });
  Instance().pending_operations.push_back({std::move(task), std::move(callback)});
}

}  // namespace Quobblix
