/*
 * Sends keys, text and taps to an input field and a dropdown, and checks their values, the text
 * they show and the events they report. The field's helpers push input events and run a frame
 * after each, so the field can take one in before the next comes. Handlers collect the reported
 * values in lists, which shows when an event came as well as what it carried.
 */
#include "engine/base/routines/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "support/UiTest.h"

namespace {

class InputFieldTest : public UiTest {
 protected:
  // The extra fields are pasted in behind textComponent, so they must begin with a comma.
  InputField& Field(const std::string& fields = "") {
    SpawnCanvas("- {name: F, RectTransform: [200, 40], TouchArea: , InputField: {textComponent: T" + fields +
                "}, children: [{name: T, Text: }]}");
    InputField& field = Named<InputField>("F");
    field.onEndEdit.Add(&field, [this](std::string text) { ended.push_back(std::move(text)); });
    return field;
  }
  void Key(KeyCode key) {
    ::Input::Push(KeyEvent{key, true});
    RunFrames(1);
    ::Input::Push(KeyEvent{key, false});
    RunFrames(1);
  }
  void Type(const std::string& text) {
    ::Input::Push(TextEvent{text});
    RunFrames(1);
  }

  std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypingGoesInAtTheCaretWhichTheArrowsMoveByWholeCharacters) {
  InputField& field = Field();
  Type("ac");
  EXPECT_EQ(field.GetText(), "") << "a field that has not been tapped takes nothing";
  Tap({200, 150});
  Type("a\u00e9c");
  // The caret moves to before the c, so Backspace takes out the accented letter, whole although it
  // is two bytes in UTF-8. The tab typed after the b is dropped.
  Key(KeyCode::Left);
  Key(KeyCode::Backspace);
  Type("b\t");
  EXPECT_EQ(field.GetText(), "abc");
  EXPECT_EQ(field.Caret(), 2u);
  Key(KeyCode::Right);
  // The caret is already at the end and must stay there.
  Key(KeyCode::Right);
  Type("d");
  EXPECT_EQ(field.GetText(), "abcd");
  EXPECT_THAT(ended, testing::IsEmpty());
  Key(KeyCode::Enter);
  EXPECT_THAT(ended, testing::ElementsAre("abcd"));
  EXPECT_FALSE(field.IsFocused());
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditAndAMaskedFieldShowsNoLetters) {
  InputField& field = Field(", masked: true, characterLimit: 4");
  field.Activate();
  // The limit of 4 cuts this to "secr".
  Type("secret");
  // With time standing still, the tap outside must end the edit all the same.
  Time::SetScale(0);
  const std::string& shown = Named<Text>("T").GetText();
  // The caret is part of the shown text and may or may not be there at this moment, so both forms
  // pass. After the edit it must be gone.
  EXPECT_TRUE(shown == "****|" || shown == "****") << shown;
  Tap({10, 10});
  EXPECT_THAT(ended, testing::ElementsAre("secr"));
  EXPECT_EQ(Named<Text>("T").GetText(), "****");
}

}  // namespace

namespace {

using DropdownTest = UiTest;

TEST_F(DropdownTest, ATapOpensTheListAndAPickClosesItAndReportsTheChange) {
  SpawnCanvas(R"(
- name: D
  RectTransform: [200, 40]
  TouchArea:
  Dropdown: {caption: Caption, list: List, item: List/Item, options: [Newest, Name]}
  children:
    - {name: Caption, Text: }
    - name: List
      position: [0, -100]
      RectTransform: [200, 120]
      ColumnLayout: {align: Top}
      children: [{name: Item, RectTransform: [200, 40], TouchArea: , Button: , children: [{name: Label, Text: }]}]
)");
  Dropdown& dropdown = Named<Dropdown>("D");
  std::vector<int> changes;
  dropdown.onValueChanged.Add(&dropdown, [&](int value) { changes.push_back(value); });
  EXPECT_EQ(Named<Text>("Caption").GetText(), "Newest");
  Tap({200, 150});
  ASSERT_TRUE(dropdown.IsOpen());
  // The list spans 110 down to -10 pixels: the second option's copy lies from 70 down to 30.
  Tap({200, 50});
  EXPECT_FALSE(dropdown.IsOpen());
  EXPECT_THAT(changes, testing::ElementsAre(1));
  EXPECT_EQ(Named<Text>("Caption").GetText(), "Name");
  // 7 is beyond the two options. The value is still 1, the last index, and since nothing changed
  // no event is reported.
  dropdown.SetValue(7);
  EXPECT_EQ(dropdown.Value(), 1);
  EXPECT_THAT(changes, testing::ElementsAre(1));
}

}  // namespace
