"""History in the real application under Xvfb: "Copy final text" reaches the
X clipboard; "Export all history as Markdown" lands in the user's download
folder (from user-dirs.dirs, created when missing) with the bytes of the
export, a second export of the day gets a new name, and "Show in folder"
reaches the desktop's file manager over the session bus."""
import datetime
import json
import os
import shutil
import subprocess
import tempfile

from harness import AppTestCase
from test_clipboard import xclip_out
from test_main_window import click, text_of

SYSTEM_PYTHON = "/usr/bin/python3"


def entry(session_id, title, text, **extra):
    session = {
        "id": session_id, "title": title, "mode": "message", "language": "en",
        "privacyMode": "local-only", "provider": "local-whisper", "createdAt": "2026-12-17T03:00:00.000Z",
        "durationSeconds": 3, "wordCount": 2, "text": text,
    }
    session.update(extra)
    return session


# Oldest first, as they are saved; the list shows them newest first.
SESSIONS = [
    entry("session_1", "Groceries", "Milk, eggs and bread.", createdAt="2026-12-17T01:00:00.000Z"),
    entry("session_2", "会議", "明日の会議は十時です 🎙️", language="ja", privacyMode="nimbrel", provider="nimbrel",
          createdAt="2026-12-17T02:00:00.000Z"),
    entry("session_3", "Reply to Zoë", "Thanks Zoë, see you at 10.", rawText="thanks zoe see you at ten",
          createdAt="2026-12-17T03:00:00.000Z"),
]


def entry_markdown(session):
    return "\n".join([
        f"# {session['title']}", "", f"- Created: {session['createdAt']}", f"- Mode: {session['mode']}",
        f"- Language: {session['language']}", f"- Privacy: {session['privacyMode']}",
        f"- Provider: {session['provider']}", "", "## Transcript", "", session["text"]])


def history_markdown(sessions, exported):
    """The export as the front end's builder writes it, for a mix of local and Nimbrel entries."""
    header = [
        "# Sevanto history export", "", f"- Exported: {exported}", f"- Sessions: {len(sessions)}", "",
        "Transcripts and metadata are stored only on this device. Sessions marked",
        "`Privacy: nimbrel` were transcribed by Sevanto's cloud providers: their",
        "recording was uploaded for transcription at the time and is not kept by",
        "Sevanto. Sessions marked `Privacy: local-only` never left this device. This",
        "file was produced by the user clicking Export.", "", "---"]
    body = "\n\n---\n\n".join(entry_markdown(session) for session in sessions)
    return "".join(line + "\n" for line in header) + body + "\n"


class DownloadFolderTestCase(AppTestCase):
    """The app started with the download folder that `download_folder(scratch)` names in user-dirs.dirs."""
    app_onboarded = True

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="sevanto-export-")
        cls.addClassCleanup(shutil.rmtree, cls.scratch, ignore_errors=True)
        config = os.path.join(cls.scratch, "config")
        os.makedirs(config)
        cls.downloads = cls.download_folder(cls.scratch)
        with open(os.path.join(config, "user-dirs.dirs"), "w", encoding="utf-8") as dirs:
            dirs.write(f'XDG_DOWNLOAD_DIR="{cls.downloads}"\n')
        cls.app_env = {"XDG_CONFIG_HOME": config}
        super().setUpClass()


class HistoryExportTest(DownloadFolderTestCase):
    @staticmethod
    def download_folder(scratch):
        return os.path.join(scratch, "My Exports")

    def test_copy_export_twice_and_show_in_folder(self):
        for session in SESSIONS:
            outcome, value = self.app.invoke("main", "save_session", {"session": session})
            self.assertEqual(outcome, "ok", value)
        self.app.finish_onboarding()  # loads the page again, which reads the list
        click(self.app, ".nav-button[aria-label='History']")
        self.app.wait_until(lambda: self.app.eval("main", "return document.querySelectorAll('.session-item').length") == 3,
                            what="three entries")

        click(self.app, ".session-item button[aria-label='Copy final text']")
        self.app.wait_until(lambda: xclip_out().decode() == SESSIONS[2]["text"], what="the text on the clipboard")

        self.assertFalse(os.path.exists(self.downloads))
        date = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d")
        name = f"sevanto-history-{date}.md"
        self.export_all()
        self.wait_notice(f"Exported {name} to {self.downloads}.")
        with open(os.path.join(self.downloads, name), encoding="utf-8") as saved:
            text = saved.read()
        exported = text.split("- Exported: ", 1)[1].split("\n", 1)[0]
        self.assertEqual(text, history_markdown(list(reversed(SESSIONS)), exported))

        self.export_all()
        self.wait_notice(f"Exported sevanto-history-{date} (2).md to {self.downloads}.")
        self.assertEqual(sorted(os.listdir(self.downloads)), [f"sevanto-history-{date} (2).md", name])
        with open(os.path.join(self.downloads, name), encoding="utf-8") as saved:
            self.assertEqual(saved.read(), text, "the first export was overwritten")

        calls = os.path.join(self.scratch, "file-manager.jsonl")
        manager = subprocess.Popen([SYSTEM_PYTHON, os.path.join(os.path.dirname(__file__), "fake_file_manager.py"), calls],
                                   stdout=subprocess.PIPE, text=True)
        self.addCleanup(manager.wait, 10)
        self.addCleanup(manager.terminate)
        self.assertEqual(manager.stdout.readline().strip(), "ready")
        click(self.app, ".export-notice button")
        shown = self.app.wait_until(lambda: os.path.exists(calls) and open(calls, encoding="utf-8").read(),
                                    what="the file manager's call")
        saved_uri = "file://" + os.path.join(self.downloads, f"sevanto-history-{date} (2).md").replace(" ", "%20")
        self.assertEqual(json.loads(shown), {"method": "ShowItems", "uris": [saved_uri], "startupId": ""})

        # A path the shell did not save is refused.
        self.assertEqual(self.app.invoke_with_kind("main", "show_in_folder", {"path": "/etc/passwd"}),
                         ("error", "Sevanto did not save /etc/passwd.", "notFound"))

    def export_all(self):
        # The companion may lie over the top right corner, where this button is.
        self.app.eval("main", "document.querySelector(\"button[aria-label='Export all history as Markdown']\").click()")

    def wait_notice(self, expected):
        self.app.wait_until(lambda: text_of(self.app, ".export-notice span") == expected, what=expected)


class BlockedDownloadFolderTest(DownloadFolderTestCase):
    """A download folder that cannot be made: the export says why, and nothing is saved elsewhere."""

    @staticmethod
    def download_folder(scratch):
        blocker = os.path.join(scratch, "blocker")
        with open(blocker, "w", encoding="utf-8") as f:
            f.write("a file, not a folder")
        return os.path.join(blocker, "Exports")

    def test_the_failure_is_shown(self):
        outcome, value = self.app.invoke("main", "save_session", {"session": SESSIONS[0]})
        self.assertEqual(outcome, "ok", value)
        self.app.finish_onboarding()
        click(self.app, ".nav-button[aria-label='History']")
        click(self.app, ".session-item button[aria-label='Export markdown']")
        expected = (f"Could not export session_1.md: Unable to create the download folder {self.downloads}: "
                    "Not a directory")
        self.app.wait_until(lambda: text_of(self.app, ".export-notice span") == expected, what=expected)
        self.assertEqual(text_of(self.app, ".export-notice button"), None)
        home = self.app.env["HOME"]
        self.assertFalse(os.path.exists(os.path.join(home, "session_1.md")))
