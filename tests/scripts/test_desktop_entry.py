"""The desktop entry as the build stages it passes desktop-file-validate
without a single remark: a hint (two main categories, say) makes desktops
list Sevanto twice."""
import os
import subprocess
import unittest


class DesktopEntryTest(unittest.TestCase):
    def test_the_staged_entry_validates_cleanly(self):
        entry = os.environ["SEVANTO_DESKTOP_ENTRY"]
        result = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
        self.assertEqual((result.returncode, result.stdout + result.stderr), (0, ""))


if __name__ == "__main__":
    unittest.main()
