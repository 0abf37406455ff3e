// The paste and copy decisions over an in-memory clipboard and keystroke:
// the failures here (a refused write, a tool that cannot start) cannot be
// produced on demand with the real X clipboard. The real clipboard and tool
// are exercised by clipboard_x11_test.cpp and tests/e2e/test_clipboard.py.
#include "clipboard/text_insertion.h"

#include <gtest/gtest.h>

#include <utility>

namespace sevanto::clipboard {
namespace {

// Plays both the clipboard and its open session. The session base is private, so code outside
// reaches it only through the reference with_open hands to its callback.
class MemoryClipboard final : public Clipboard, private ClipboardSession {
 public:
  std::optional<std::string> content;  // a text, or nothing
  bool opens = true;
  bool writes = true;
  int write_count = 0;

  Result<void> with_open(const std::function<void(ClipboardSession&)>& work) override {
    // The callback is not run at all, so a clipboard that does not open keeps its content.
    if (!opens) return fail(std::string(kClipboardUnsupportedText));
    work(*this);
    // Success here only means that the clipboard opened. A failed write inside `work` does not
    // show in this result, so the callback has to carry it out itself.
    return {};
  }

 private:
  // With reading allowed and no files or image on offer, `content` alone decides what a reader
  // finds.
  bool reading_is_denied() override { return false; }
  std::optional<std::vector<std::string>> file_paths() override { return std::nullopt; }
  std::optional<std::string> text() override { return content; }
  std::optional<Image> image() override { return std::nullopt; }
  Result<void> write_transcript(std::string_view text) override {
    ++write_count;
    if (!writes) {
      // A refused write loses the old text too: the clipboard ends up empty, not unchanged.
      content.reset();
      return fail("Unknown error while interacting with the clipboard: refused");
    }
    content = std::string(text);
    return {};
  }
};

// Gives the same answer to each send until a test replaces it, and keeps the number of sends and
// the latest text.
class ScriptedKeystroke final : public PasteKeystroke {
 public:
  Result<bool> answer = true;
  int sent = 0;
  std::string sent_text;

  Result<bool> send(std::string_view text) override {
    ++sent;
    sent_text = text;
    // Copied from a const reference: Result's converting constructor would
    // otherwise take a non-const Result<bool> for a bool and answer ok().
    return std::as_const(answer);
  }
  std::string_view method() const override { return "x11-keystroke"; }
};

// The length comes from the view, so no terminating zero enters the signature.
ClipboardMarker text_marker(std::string_view text) {
  return marker_from_bytes("text", {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// One row: the marker the caller expects to find (none skips the comparison), the scripted
// keystroke answer, then the expected result, number of sends and final clipboard text. `pasted`
// and `copied` are separate because the text can be written while the keystroke fails.
struct PasteCase {
  const char* what;
  std::optional<ClipboardMarker> expected;
  Result<bool> keystroke;
  bool pasted, copied;
  const char* method;
  int sent;
  const char* clipboard_after;
};

TEST(PasteTextTest, Outcomes) {
  // The clipboard holds "mine" before each row. In the last two rows the marker does not match it,
  // so "mine" must survive and nothing is sent, although the keystroke would have answered true.
  const PasteCase cases[] = {
      {"no marker, tool ends with 0", std::nullopt, true, true, true, "x11-keystroke", 1, "new"},
      {"no marker, tool fails or times out", std::nullopt, false, false, true, "clipboard", 1, "new"},
      {"marker unchanged", text_marker("mine"), true, true, true, "x11-keystroke", 1, "new"},
      {"same kind, other signature", text_marker("other"), true, false, false, "clipboard-changed-kept", 0, "mine"},
      {"other kind", ClipboardMarker{"empty", "0"}, true, false, false, "clipboard-changed-kept", 0, "mine"},
  };
  for (const PasteCase& c : cases) {
    // New fakes for each row, so the send count starts at 0 and no earlier write is left over.
    MemoryClipboard clipboard;
    clipboard.content = "mine";
    ScriptedKeystroke keystroke;
    keystroke.answer = c.keystroke;
    Result<PasteResult> result = paste_text(clipboard, keystroke, "new", c.expected);
    ASSERT_TRUE(result.ok()) << c.what;
    EXPECT_EQ(paste_result_json(*result),
              (nlohmann::ordered_json{{"pasted", c.pasted}, {"copied", c.copied}, {"method", c.method}}))
        << c.what;
    EXPECT_EQ(keystroke.sent, c.sent) << c.what;
    if (c.sent != 0) {
      EXPECT_EQ(keystroke.sent_text, "new") << "the text a terminal may need typed";
    }
    EXPECT_EQ(clipboard.content, c.clipboard_after) << c.what;
  }
}

TEST(PasteTextTest, FailuresAreErrorTexts) {
  MemoryClipboard closed;
  closed.opens = false;
  ScriptedKeystroke keystroke;
  Result<PasteResult> unopened = paste_text(closed, keystroke, "new", std::nullopt);
  ASSERT_FALSE(unopened.ok());
  EXPECT_EQ(unopened.error(), kClipboardUnsupportedText);

  MemoryClipboard refusing;
  refusing.writes = false;
  Result<PasteResult> unwritten = paste_text(refusing, keystroke, "new", std::nullopt);
  ASSERT_FALSE(unwritten.ok());
  EXPECT_EQ(unwritten.error(), "Unknown error while interacting with the clipboard: refused");
  // The same keystroke object served the clipboard that did not open, so this zero covers that
  // failure as well.
  EXPECT_EQ(keystroke.sent, 0) << "no keystroke after a failed write";

  MemoryClipboard clipboard;
  // The write comes before the keystroke, so this error arrives when "new" is already in place.
  keystroke.answer = fail("No such file or directory");
  Result<PasteResult> unsent = paste_text(clipboard, keystroke, "new", std::nullopt);
  ASSERT_FALSE(unsent.ok());
  EXPECT_EQ(unsent.error(), "No such file or directory");
  EXPECT_EQ(clipboard.content, "new") << "the transcript stays on the clipboard";
}

TEST(CopyTextTest, WritesEvenAnEmptyText) {
  MemoryClipboard clipboard;
  clipboard.content = "mine";
  Result<CopyResult> copied = copy_text(clipboard, "");
  ASSERT_TRUE(copied.ok());
  EXPECT_EQ(copy_result_json(*copied), (nlohmann::ordered_json{{"copied", true}, {"method", "clipboard"}}));
  // An empty text differs from no content: had the write been skipped, "mine" would remain, and a
  // cleared clipboard would hold no value, which does not equal "".
  EXPECT_EQ(clipboard.content, "");

  clipboard.writes = false;
  Result<CopyResult> refused = copy_text(clipboard, "x");
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error(), "Unknown error while interacting with the clipboard: refused");
  // Writes are still refused here, but opening comes first, so its error is the one reported.
  clipboard.opens = false;
  EXPECT_EQ(copy_text(clipboard, "x").error(), kClipboardUnsupportedText);
}

TEST(ClipboardMarkerCommandTest, FailsWhenTheClipboardCannotBeOpened) {
  MemoryClipboard clipboard;
  clipboard.content = "abc";
  // The signature is spelled out instead of computed with text_marker. If the way signatures are
  // made changes, this fails, while comparisons that compute both sides could still agree.
  EXPECT_EQ(*clipboard_marker(clipboard), (ClipboardMarker{"text", "2b632b3c51fe3c6b"}));
  clipboard.opens = false;
  EXPECT_EQ(clipboard_marker(clipboard).error(), kClipboardUnsupportedText);
}

}  // namespace
}  // namespace sevanto::clipboard
