"""The session history through the real app: the five history commands over
the page's bridge, on the database file in the user's data folder."""
import datetime
import os
import shutil
import sqlite3
import tempfile
import unittest

from harness import App, AppTestCase


def created_at(days_ago=0, seconds=0):
    moment = datetime.datetime.now(datetime.timezone.utc) - datetime.timedelta(days=days_ago, seconds=seconds)
    return moment.strftime("%Y-%m-%dT%H:%M:%S.") + f"{moment.microsecond // 1000:03d}Z"


def entry(session_id, when, text="Hello there.", **extra):
    session = {
        "id": session_id, "title": "Message 10:15", "mode": "message", "language": "en",
        "privacyMode": "local-only", "provider": "local-whisper", "createdAt": when,
        "durationSeconds": 3, "wordCount": 2, "text": text,
    }
    session.update(extra)
    return session


def listed(session):
    """The entry as list_sessions answers it: every key, absent ones null."""
    return {"rawText": None, "summary": None, **session}


class HistoryTest(AppTestCase):
    @classmethod
    def setUpClass(cls):
        cls.app_data = tempfile.mkdtemp(prefix="sevanto-app-data-")
        cls.addClassCleanup(shutil.rmtree, cls.app_data, ignore_errors=True)
        cls.app_env = {"SEVANTO_DATA_DIR": cls.app_data}
        super().setUpClass()
        cls.db = os.path.join(cls.app.env["XDG_DATA_HOME"], "Sevanto", "local.sqlite3")

    def setUp(self):
        self.assertEqual(self.call("clear_sessions"), None)

    def call(self, command, args=None):
        outcome, value = self.app.invoke("main", command, args)
        self.assertEqual(outcome, "ok", f"{command} failed: {value}")
        return value

    def test_start_creates_the_database_in_the_users_data_folder(self):
        with sqlite3.connect(self.db) as db:
            self.assertEqual(db.execute("pragma user_version").fetchone()[0], 1)
            tables = [row[0] for row in db.execute("select name from sqlite_schema where type = 'table'")]
        self.assertEqual(tables[:5], ["sessions", "settings", "dictionary_terms", "snippets", "usage_events"])
        misplaced = [os.path.join(folder, name) for folder, _, names in os.walk(self.app_data) for name in names
                     if name.startswith("local.sqlite3")]
        self.assertEqual(misplaced, [], "the history followed SEVANTO_DATA_DIR")
        self.assertNotIn("[storage]", self.app.stderr())

    def test_save_list_prune_and_delete(self):
        summary = {"summary": "Plans", "decisions": ["ship"], "actionItems": [], "questions": ["when?"]}
        first = entry("session_1", created_at(seconds=30), "It's \"quoted\"; drop table sessions; --",
                      rawText="its quoted", summary=summary)
        second = entry("session_2", created_at(seconds=20), "Grüße 日本語 👋")
        third = entry("session_3", created_at(seconds=10), "Third.", rawText=None, summary=None)
        for session in (first, second, third):
            self.assertEqual(self.call("save_session", {"session": session}), None)
        self.assertEqual(self.call("list_sessions"), [listed(third), listed(second), listed(first)])

        # Saving an id again replaces that entry.
        second = entry("session_2", second["createdAt"], "Second, edited.", language="de")
        self.call("save_session", {"session": second})
        self.assertEqual(self.call("list_sessions"), [listed(third), listed(second), listed(first)])

        self.assertEqual(self.call("prune_sessions", {"maxAgeDays": None, "maxCount": 2}), {"deleted": 1})
        old = entry("session_old", created_at(days_ago=31))
        self.call("save_session", {"session": old})
        self.assertEqual(self.call("prune_sessions", {"maxAgeDays": 30, "maxCount": 100}), {"deleted": 1})
        self.assertEqual(self.call("prune_sessions", {"maxAgeDays": 4294967295, "maxCount": 100}), {"deleted": 0})
        self.assertEqual(self.call("list_sessions"), [listed(third), listed(second)])

        self.assertEqual(self.call("delete_session", {"sessionId": "session_3"}), None)
        self.assertEqual(self.call("delete_session", {"sessionId": "no such entry"}), None)
        self.assertEqual(self.call("list_sessions"), [listed(second)])
        with sqlite3.connect(self.db) as db:
            self.assertEqual(db.execute("select id, language from sessions").fetchall(), [("session_2", "de")])

    def test_malformed_arguments_are_refused_and_store_nothing(self):
        cases = [
            ("save_session", {"session": {**entry("s", created_at()), "durationSeconds": 2.5}},
             "Command save_session received an invalid value for session: invalid type for `durationSeconds`: "
             "expected a whole number within the signed 64-bit range."),
            ("save_session", {"session": {k: v for k, v in entry("s", created_at()).items() if k != "title"}},
             "Command save_session received an invalid value for session: missing field `title`."),
            ("prune_sessions", {"maxAgeDays": None}, "Command prune_sessions is missing its argument maxCount."),
            ("prune_sessions", {"maxCount": -1},
             "Command prune_sessions received an invalid value for maxCount: expected a whole number from 0 to "
             "4294967295."),
            ("delete_session", {}, "Command delete_session is missing its argument sessionId."),
        ]
        for command, args, error in cases:
            with self.subTest(command=command, args=args):
                self.assertEqual(self.app.invoke("main", command, args), ("error", error))
        self.assertEqual(self.call("list_sessions"), [])


class UnopenableHistoryTest(unittest.TestCase):
    def test_a_database_that_cannot_be_opened_stops_the_start(self):
        home = tempfile.mkdtemp(prefix="sevanto-home-")
        try:
            # As root, permissions do not stop writes: a folder in the file's place does.
            os.makedirs(os.path.join(home, ".local", "share", "Sevanto", "local.sqlite3"))
            with App(home=home) as app:
                self.assertNotEqual(app.wait_exit(timeout=30), 0)
                self.assertIn("Failed to setup app: unable to open database file\n", app.stderr())
        finally:
            shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    unittest.main()
