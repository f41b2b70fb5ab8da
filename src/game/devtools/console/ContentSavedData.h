/*
 * Declares a console tab that lists saved game snapshots, with the popups, the login form and the
 * rows it works with. The tab makes its rows from a template and keeps references to them, while
 * each row holds a reference back to the tab and can reach the confirmation popup through
 * GetPopup. The popup for a new name and the login form report through events, so neither needs to
 * know the tab. Snapshot data travels by value in the rows and in the handlers for messages and
 * deletions.
 */
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/building/Template.h"
#include "game/devtools/snapshots/GameSnapshotController.h"

class Button;
class Dropdown;
class InputField;
class Text;

namespace Quobblix::Utils::Debug::Console {

// A question with two answers, over the console.
class ConfirmationDialogPopup : public Component {
 public:
  using Callback = std::function<void()>;

  // There is one field for each callback, so the popup can hold a single question at a time.
  void Present(const std::string& _label, const std::string& _cancel_label, const std::string& _confirm_label,
               Callback _on_cancel, Callback _on_confirm);
  void Cancel();
  void Confirm();

  void OnCreate() override;

 private:
  Ref<Text> label;
  Ref<Text> cancel_label;
  Ref<Text> confirm_label;
  Ref<Button> cancel_button;
  Ref<Button> confirm_button;
  Callback on_cancel;
  Callback on_confirm;
  DESIGNER_FIELDS(ConfirmationDialogPopup, Component, label, cancel_label, confirm_label, cancel_button, confirm_button)
};

// Asks for a new snapshot's name, and takes only one that can name a folder.
class CreateSnapshotPopup : public Component {
 public:
  // Both checks are static, so a name can be tested without a popup on the screen.
  static const std::set<char>& invalid_chars();
  static bool ValidateInput(const std::string& text);

  // Carries the name as a string, the same type that ContentSavedData::OnSaveSnapshot takes.
  Event<std::string> ConfirmedEvent;
  Event<> CanceledEvent;

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void Confirm();
  void Cancel();

  Ref<Button> cancel_button;
  Ref<Button> confirm_button;
  Ref<InputField> input_field;
  std::string input_text;
  DESIGNER_FIELDS(CreateSnapshotPopup, Component, cancel_button, confirm_button, input_field)
  SHOWN_STATE(input_text)
};

class ContentSavedData;

// One snapshot in the list: when and what, and its load and delete buttons.
class SavedDataSnapshotEntry : public Component {
 public:
  Ref<SavedDataSnapshotEntry> Init(Ref<ContentSavedData> content, const SavedDataManager::GameSnapshot* snapshot);
  // "yyyy-MM-dd HH:mm:ss name".
  static std::string GetFormattedLabel(const SavedDataManager::GameSnapshot& snapshot);
  // The reference points into this row. Copy the snapshot if it has to outlive the row, for
  // instance across a rebuild of the list.
  const SavedDataManager::GameSnapshot& GetSnapshot() const { return snapshot; }
  void OnClickLoad();
  void OnClickDelete();

 private:
  Ref<Text> label;
  Ref<Button> load_button;
  Ref<Button> delete_button;
  Ref<ContentSavedData> content;
  Ref<ConfirmationDialogPopup> confirmation_popup;
  SavedDataManager::GameSnapshot snapshot;
  // The snapshot above exists from construction on, so its presence says nothing; this flag can
  // tell a filled row from one that still holds the default value.
  bool has_snapshot = false;
  DESIGNER_FIELDS(SavedDataSnapshotEntry, Component, label, load_button, delete_button)
  SHOWN_STATE(content)
};

// The online list's login. The password is masked, sent only in the login's header, and never kept.
class LoginForm : public Component {
 public:
  Event<> LoggedInEvent;

  // The message is optional, so the form can also open with nothing to report.
  void Show(const std::optional<SavedDataManager::GameSnapshotController::Message>& message = std::nullopt);
  void Hide();
  void OnSubmitForm();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Submit();
  void Info(const std::string& text, SavedDataManager::GameSnapshotController::Message::Type type);
  void ClearInputs();

  Ref<InputField> username_input;
  Ref<InputField> password_input;
  Ref<Button> login_button;
  Ref<Text> info_message;
  DESIGNER_FIELDS(LoginForm, Component, username_input, password_input, login_button, info_message)
};

// The "Saved Data" tab: the snapshots of one storage place, newest first, with save, load, delete and reset.
class ContentSavedData : public Component {
 public:
  NAMED_MEMBER_ENUM(SortByParameter, Name, Date)
  NAMED_MEMBER_ENUM(SortByOrder, ASC, DSC)

  void CreateSnapshotEntries();
  void OnSaveSnapshot(std::string name);
  void OnResetClicked();
  void OnRefreshEntriesClicked() { CreateSnapshotEntries(); }
  // The index from the dropdown is dropped: Sort takes no argument and covers parameter and order
  // together, so one handler fits both dropdowns.
  void OnSortByChanged(int) { Sort(); }
  void Sort();
  Ref<ConfirmationDialogPopup> GetPopup() const { return popup; }
  void SetInfoText(const std::string& text, Color color);
  void ShowCreatePopup();

  // This is the live list and not a copy, so do not rebuild or clear the rows while looping over
  // it.
  const std::vector<Ref<SavedDataSnapshotEntry>>& Entries() const { return entries; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Reload();
  // Takes the name by value, so the routine owns its text and does not depend on how long the
  // caller's string lives.
  Routine Save(std::string name);
  void ClearRows();
  void OnMessage(SavedDataManager::GameSnapshotController::Message message);
  void OnDeleted(SavedDataManager::GameSnapshot snapshot);

  SavedDataManager::SnapshotStorageType storage_type = SavedDataManager::SnapshotStorageType::Local;
  Asset<Template> entry;
  Ref<ConfirmationDialogPopup> popup;
  Ref<Text> info_text;
  Ref<GameObject> snapshots_group;
  Ref<CreateSnapshotPopup> create_snapshot_popup;
  Ref<Dropdown> sort_parameter_dropdown;
  Ref<Dropdown> sort_order_dropdown;
  // These four may be missing from a tab's layout, so test each one before use.
  OptionalRef<LoginForm> login_screen;
  OptionalRef<Button> save_button;
  OptionalRef<Button> reset_button;
  OptionalRef<Button> refresh_button;
  std::vector<Ref<SavedDataSnapshotEntry>> entries;
  int rows = 0;
  DESIGNER_FIELDS(ContentSavedData, Component, storage_type, entry, popup, info_text, snapshots_group,
                  create_snapshot_popup, sort_parameter_dropdown, sort_order_dropdown, login_screen, save_button,
                  reset_button, refresh_button)
  SHOWN_STATE(rows)
};

}  // namespace Quobblix::Utils::Debug::Console
