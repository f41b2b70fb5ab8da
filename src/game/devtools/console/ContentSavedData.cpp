/*
 * Lists saved-game snapshots for one storage type and lets the user create, load, delete and sort
 * them. The list is never patched: after a save, a deletion or a login it is fetched again,
 * rebuilt and sorted. Work goes through GameSnapshotController, whose events bring messages and
 * deletions back to the list. Online storage also needs a session, so the login form's success
 * event starts the first load when there is no token yet. Listeners added on enable are removed on
 * disable, so reopening a view doesn't double them.
 */
#include "game/devtools/console/ContentSavedData.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"

namespace Quobblix::Utils::Debug::Console {

REGISTER(ConfirmationDialogPopup)
REGISTER(CreateSnapshotPopup)
REGISTER(SavedDataSnapshotEntry)
REGISTER(LoginForm)
REGISTER(ContentSavedData)

using SavedDataManager::GameSnapshot;
using SavedDataManager::GameSnapshotController;
using SavedDataManager::SnapshotStorageType;
using MessageType = GameSnapshotController::Message::Type;

namespace {

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  // For "  a b " the first kept index is 2 and the last is 4, so 3 characters remain: "a b". Only
  // spaces and tabs are cut.
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

template <class E>
std::vector<std::string> MemberNames() {
  std::vector<std::string> names;
  for (const E member : EnumValues<E>()) names.emplace_back(EnumName(member));
  return names;
}

}  // namespace

// The dialog.

void ConfirmationDialogPopup::OnCreate() {
  cancel_button->onClick.Add(this, &ConfirmationDialogPopup::Cancel);
  confirm_button->onClick.Add(this, &ConfirmationDialogPopup::Confirm);
}

void ConfirmationDialogPopup::Present(const std::string& _label, const std::string& _cancel_label,
                                      const std::string& _confirm_label, Callback _on_cancel, Callback _on_confirm) {
  label->SetText(_label);
  cancel_label->SetText(_cancel_label);
  confirm_label->SetText(_confirm_label);
  on_cancel = std::move(_on_cancel);
  on_confirm = std::move(_on_confirm);
  Object().SetActive(true);
}

void ConfirmationDialogPopup::Cancel() {
  // The callback is taken out before it runs, so it can't run twice, and a null one is skipped. It
  // must not present this same dialog again: the lines after it drop the other callback and hide
  // the dialog.
  if (const Callback call = std::exchange(on_cancel, nullptr)) call();
  on_confirm = nullptr;
  Object().SetActive(false);
}

void ConfirmationDialogPopup::Confirm() {
  if (const Callback call = std::exchange(on_confirm, nullptr)) call();
  on_cancel = nullptr;
  Object().SetActive(false);
}

// The name dialog.

const std::set<char>& CreateSnapshotPopup::invalid_chars() {
  // What a file name here cannot hold, and the other platforms' separator.
  static const std::set<char> chars{'\0', '/', '\\'};
  return chars;
}

// Emptiness and the two directory names are tested on the trimmed text, but the characters on the
// whole of it. A name ending in a tab is therefore refused, although trimming would have removed
// the tab.
bool CreateSnapshotPopup::ValidateInput(const std::string& text) {
  const std::string trimmed = Trimmed(text);
  if (trimmed.empty() || trimmed == "." || trimmed == "..") return false;
  // Without the cast, bytes above 127 would be negative where char is signed, count as less than
  // 32, and make every non-ASCII name invalid.
  return std::ranges::none_of(text,
                              [](char c) { return invalid_chars().contains(c) || static_cast<unsigned char>(c) < 32; });
}

void CreateSnapshotPopup::OnEnable() {
  confirm_button->onClick.Add(this, &CreateSnapshotPopup::Confirm);
  cancel_button->onClick.Add(this, &CreateSnapshotPopup::Cancel);
  input_field->SetText("");
  input_text.clear();
  // Set by hand, because the field and input_text both start empty and OnUpdate sees no change to
  // react to.
  confirm_button->SetInteractable(false);
  input_field->Activate();
}

void CreateSnapshotPopup::OnDisable() {
  confirm_button->onClick.Remove(this);
  cancel_button->onClick.Remove(this);
}

// The field raises nothing while it is typed into: its text is looked at every frame.
void CreateSnapshotPopup::OnUpdate() {
  if (input_field->GetText() == input_text) return;
  input_text = input_field->GetText();
  confirm_button->SetInteractable(ValidateInput(input_text));
}

void CreateSnapshotPopup::Confirm() {
  // Read again, since the press may come before OnUpdate has seen the latest typing.
  input_text = input_field->GetText();
  if (!ValidateInput(input_text)) return;
  Object().SetActive(false);
  ConfirmedEvent.Raise(input_text);
}

void CreateSnapshotPopup::Cancel() {
  Object().SetActive(false);
  CanceledEvent.Raise();
}

// A row.

std::string SavedDataSnapshotEntry::GetFormattedLabel(const GameSnapshot& snapshot) {
  const DateTime& date = snapshot.creation_date;
  std::string name = snapshot.name;
  const auto separator = [](char c) { return c == '/' || c == '\\'; };
  while (!name.empty() && separator(name.front())) name.erase(0, 1);
  while (!name.empty() && separator(name.back())) name.pop_back();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02} {}", date.Year(), date.Month(), date.Day(), date.Hour(),
                     date.Minute(), date.Second(), name);
}

// A null snapshot still gives a row, with an error label and buttons that do nothing. A valid one
// is copied, because Reload passes a pointer into a vector that ends with the routine.
Ref<SavedDataSnapshotEntry> SavedDataSnapshotEntry::Init(Ref<ContentSavedData> list, const GameSnapshot* shown) {
  content = list;
  confirmation_popup = list->GetPopup();
  has_snapshot = shown != nullptr;
  if (shown) snapshot = *shown;
  label->SetText(shown ? GetFormattedLabel(*shown) : "Failed loading entry. Provided snapshot data is null.");
  load_button->onClick.Add(this, &SavedDataSnapshotEntry::OnClickLoad);
  delete_button->onClick.Add(this, &SavedDataSnapshotEntry::OnClickDelete);
  return Ref<SavedDataSnapshotEntry>(this);
}

void SavedDataSnapshotEntry::OnClickLoad() {
  if (has_snapshot) GameSnapshotController::Load(snapshot);
}

void SavedDataSnapshotEntry::OnClickDelete() {
  if (!has_snapshot) return;
  // The callback carries its own copy, since a reload may destroy this row while the dialog is
  // still open.
  const GameSnapshot kept = snapshot;
  confirmation_popup->Present("Delete '" + snapshot.name + "' snapshot?", "Cancel", "Delete", nullptr,
                              [kept] { GameSnapshotController::RemoveSnapshot(kept); });
}

// The login.

void LoginForm::OnCreate() { login_button->onClick.Add(this, &LoginForm::OnSubmitForm); }

void LoginForm::Show(const std::optional<GameSnapshotController::Message>& message) {
  // Activation comes first because OnEnable blanks the info line and would wipe a message set
  // before it.
  Object().SetActive(true);
  if (message) Info(message->text, message->type);
}

void LoginForm::Hide() { Object().SetActive(false); }

void LoginForm::OnEnable() {
  GameSnapshotController::NotAuthenticatedActionEvent().Add(
      this, [this](GameSnapshotController::Message message) { Show(message); });
  ClearInputs();
  Info("", MessageType::Info);
}

void LoginForm::OnDisable() {
  GameSnapshotController::NotAuthenticatedActionEvent().Remove(this);
  // Emptied on hiding as well, so no typed password stays behind in the closed form.
  ClearInputs();
  Info("", MessageType::Info);
}

void LoginForm::OnSubmitForm() { StartRoutine(Submit()); }

Routine LoginForm::Submit() {
  Info("Authenticating...", MessageType::Info);
  const std::string user = username_input->GetText();
  std::string password = password_input->GetText();
  // Trimming serves only this test; the name and password are sent as typed.
  if (Trimmed(user).empty() || Trimmed(password).empty()) {
    Info("Username/password cannot be empty.", MessageType::Error);
    co_return;
  }
  std::optional<SavedDataManager::LoginResponse> response;
  // The answer is written through the pointer. That works across the wait because the local lives
  // in the routine's own frame; if it is still empty afterwards, no answer came.
  co_await GameSnapshotController::Authenticate(user, std::move(password), &response);
  if (!response) {
    Info("Failed communicating with server.", MessageType::Error);
  } else if (response->status == "success") {
    Info("Authenticated successfully.", MessageType::Success);
    LoggedInEvent.Raise();
    // The list starts loading on the event above, while the success message stays readable for
    // half a second.
    co_await Seconds(0.5f);
    Hide();
  } else if (response->status == "failed") {
    Info("Authentication failed.", MessageType::Error);
    // Only a rejected login empties the fields; after a communication failure they are kept for
    // another try.
    ClearInputs();
  } else {
    Info("Unhandled response from server.", MessageType::Error);
    Log::Warning("Unhandled login response with status: {}", response->status);
  }
}

void LoginForm::Info(const std::string& text, MessageType type) {
  info_message->SetText(text);
  info_message->SetColor(GameSnapshotController::Message{text, type}.GetTextColor());
}

void LoginForm::ClearInputs() {
  username_input->SetText("");
  password_input->SetText("");
}

// The list.

void ContentSavedData::OnCreate() {
  // Sort casts the chosen index straight back to the enum, so the enumerators must count up from 0
  // in the order listed.
  sort_parameter_dropdown->SetOptions(MemberNames<SortByParameter>());
  sort_order_dropdown->SetOptions(MemberNames<SortByOrder>());
  // Newest first, quietly: nothing listens yet.
  sort_parameter_dropdown->SetValue(static_cast<int>(SortByParameter::Date));
  sort_order_dropdown->SetValue(static_cast<int>(SortByOrder::DSC));
  if (save_button) save_button->onClick.Add(this, &ContentSavedData::ShowCreatePopup);
  if (reset_button) reset_button->onClick.Add(this, &ContentSavedData::OnResetClicked);
  if (refresh_button) refresh_button->onClick.Add(this, &ContentSavedData::OnRefreshEntriesClicked);
  popup->Object().SetActive(false);
  create_snapshot_popup->Object().SetActive(false);
  // All that follows is login wiring, which local storage doesn't need.
  if (storage_type != SnapshotStorageType::Online || !login_screen) return;
  login_screen->Show();
  GameSnapshotController::FailedCommunicatingWithServerEvent().Add(this, [this] {
    SetInfoText("Failed communicating with server.", {1, 0, 0, 1});
  });
  login_screen->LoggedInEvent.Add(this, &ContentSavedData::CreateSnapshotEntries);
}

void ContentSavedData::OnEnable() {
  sort_parameter_dropdown->onValueChanged.Add(this, &ContentSavedData::OnSortByChanged);
  sort_order_dropdown->onValueChanged.Add(this, &ContentSavedData::OnSortByChanged);
  create_snapshot_popup->ConfirmedEvent.Add(this, &ContentSavedData::OnSaveSnapshot);
  GameSnapshotController::MessageEvent().Add(this, &ContentSavedData::OnMessage);
  GameSnapshotController::OnSnapshotDeletedEvent().Add(this, &ContentSavedData::OnDeleted);
  // Online without a token nothing is fetched here; LoggedInEvent starts the load later.
  if (storage_type == SnapshotStorageType::Local || GameSnapshotController::HasSessionToken()) {
    CreateSnapshotEntries();
  }
}

void ContentSavedData::OnDisable() {
  ClearRows();
  sort_parameter_dropdown->onValueChanged.Remove(this);
  sort_order_dropdown->onValueChanged.Remove(this);
  create_snapshot_popup->ConfirmedEvent.Remove(this);
  GameSnapshotController::MessageEvent().Remove(this);
  GameSnapshotController::OnSnapshotDeletedEvent().Remove(this);
}

void ContentSavedData::ShowCreatePopup() { create_snapshot_popup->Object().SetActive(true); }

void ContentSavedData::CreateSnapshotEntries() { StartRoutine(Reload()); }

Routine ContentSavedData::Reload() {
  std::vector<GameSnapshot> snapshots;
  co_await GameSnapshotController::GetSnapshots(storage_type, &snapshots);
  // Clearing waits until the new list has arrived, so the old rows stay visible meanwhile. No wait
  // follows before the sort, so when two reloads overlap, the later one replaces the other's rows
  // instead of adding duplicates.
  ClearRows();
  for (const GameSnapshot& snapshot : snapshots) {
    const Ref<GameObject> row = Instantiate(entry, {.parent = snapshots_group});
    entries.push_back(row->GetComponent<SavedDataSnapshotEntry>()->Init(Ref<ContentSavedData>(this), &snapshot));
  }
  rows = static_cast<int>(entries.size());
  Sort();
}

void ContentSavedData::ClearRows() {
  // Destroys every child of the group, not just the rows in entries, so nothing else may be
  // parented there.
  for (const Ref<GameObject>& row : snapshots_group->Children()) row->Destroy();
  entries.clear();
  rows = 0;
}

void ContentSavedData::Sort() {
  const auto by = static_cast<SortByParameter>(sort_parameter_dropdown->Value());
  const bool ascending = static_cast<SortByOrder>(sort_order_dropdown->Value()) == SortByOrder::ASC;
  // Descending order swaps the operands instead of negating the result. Negation would call equal
  // snapshots less than each other both ways, which the sort doesn't allow. Equal ones keep their
  // relative order.
  std::ranges::stable_sort(entries, [&](const Ref<SavedDataSnapshotEntry>& a, const Ref<SavedDataSnapshotEntry>& b) {
    const GameSnapshot& x = ascending ? a->GetSnapshot() : b->GetSnapshot();
    const GameSnapshot& y = ascending ? b->GetSnapshot() : a->GetSnapshot();
    return by == SortByParameter::Name ? x.name < y.name : x.creation_date < y.creation_date;
  });
  // Sorting the vector moves nothing on screen; the sibling index does.
  for (size_t i = 0; i < entries.size(); ++i) entries[i]->Object().SetSiblingIndex(static_cast<int>(i));
}

void ContentSavedData::OnSaveSnapshot(std::string name) { StartRoutine(Save(std::move(name))); }

// The name is taken by value because the routine outlives its caller's string once it waits.
Routine ContentSavedData::Save(std::string name) {
  GameSnapshotController::CreateSnapshot(Trimmed(name), storage_type);
  // The creation itself is not awaited, so an online one gets half a second before the list is
  // read again.
  if (storage_type == SnapshotStorageType::Online) co_await Seconds(0.5f);
  co_await Reload();
}

void ContentSavedData::OnResetClicked() { GameSnapshotController::ResetSavedData(); }

void ContentSavedData::SetInfoText(const std::string& text, Color color) {
  info_text->SetText(text);
  info_text->SetColor(color);
}

void ContentSavedData::OnMessage(GameSnapshotController::Message message) {
  SetInfoText(message.text, message.GetTextColor());
}

void ContentSavedData::OnDeleted(GameSnapshot snapshot) {
  // The deletion event carries snapshots of either storage type; one from the other type doesn't
  // concern this list.
  if (snapshot.storage_type != storage_type) return;
  SetInfoText("Deleted '" + snapshot.name + "' snapshot", {0, 1, 0, 1});
  CreateSnapshotEntries();
}

}  // namespace Quobblix::Utils::Debug::Console
