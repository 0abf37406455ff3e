"""Long engine work in the real app: while the speech program runs (a
stand-in that waits for the test) or a large model file is hashed, history,
clipboard and download-cancel commands still answer at once; a file of the
wrong size is refused without being read. A test catalogue gives "tiny" a
published size of 4 GiB, which sparse files match without using the disk."""
import json
import os
import shutil
import stat
import tempfile
import unittest

from harness import AppTestCase

GIB = 1 << 30
PUBLISHED_SIZE = 4 * GIB
NOT_OFFICIAL = ("The selected file is not the official Tiny model ({}). Download it from the app instead, or email "
                "support@sevanto.app.")


def sparse_model(path, size):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(b"lmgg")
        f.truncate(size)


def waiting_speech_program(path):
    """A speech program that notes each start in `path`.starts, then runs until `path`.release exists."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write('#!/bin/sh\necho started >> "$0.starts"\n'
                'while [ ! -e "$0.release" ]; do sleep 0.02; done\n')
    os.chmod(path, stat.S_IRWXU)
    return path


class LongEngineWorkTest(AppTestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="sevanto-engine-work-")
        cls.addClassCleanup(shutil.rmtree, cls.scratch, ignore_errors=True)
        catalogue = os.path.join(cls.scratch, "catalogue.json")
        with open(catalogue, "w", encoding="utf-8") as f:
            json.dump([{"id": "tiny", "label": "Tiny", "sizeLabel": "~4 GB", "sizeBytes": PUBLISHED_SIZE,
                        "sha256": "0" * 64, "exactSizeBytes": PUBLISHED_SIZE}], f)
        cls.program = waiting_speech_program(os.path.join(cls.scratch, "bin", "whisper-cli"))
        cls.engine = os.path.join(cls.scratch, "engine")
        sparse_model(os.path.join(cls.engine, "models", "ggml-tiny.bin"), PUBLISHED_SIZE)
        os.environ.pop("SEVANTO_WHISPER_CLI_VULKAN", None)
        cls.app_env = {
            "SEVANTO_QUORVEL_HOME": cls.engine,
            "SEVANTO_TEST_MODEL_CATALOGUE": catalogue,
            "SEVANTO_WHISPER_CLI": cls.program,
            "SEVANTO_WHISPER_MODEL": "",
        }
        super().setUpClass()

    def start(self, name, command, args):
        """Calls `command` from the page without waiting for its answer."""
        self.app.eval("main", f"window.__pending = window.__pending ?? {{}};"
                              f" window.__SEVANTO__.invoke({json.dumps(command)}, {json.dumps(args)}).then("
                              f"(v) => {{ window.__pending[{json.dumps(name)}] = ['ok', v]; }},"
                              f" (e) => {{ window.__pending[{json.dumps(name)}] = ['error', e?.message ?? String(e)]; }});"
                              " return true;")

    def answer(self, name):
        value = self.app.eval("main", f"return window.__pending?.[{json.dumps(name)}] ?? null")
        return tuple(value) if value is not None else None

    def assert_serial_commands_answer(self):
        self.assertEqual(self.app.invoke("main", "list_sessions"), ("ok", []))
        self.assertEqual(self.app.invoke("main", "copy_text", {"text": "still here"}),
                         ("ok", {"copied": True, "method": "clipboard"}))
        self.assertEqual(self.app.invoke("main", "cancel_quorvel_download", {"modelId": "tiny"}), ("ok", False))

    def starts(self):
        try:
            with open(self.program + ".starts", encoding="utf-8") as f:
                return len(f.read().splitlines())
        except FileNotFoundError:
            return 0

    def test_commands_answer_while_the_speech_program_runs(self):
        args = {"audioBase64": "UklGRg==", "modelId": "tiny", "language": "en", "promptTerms": [],
                "mode": "dictation", "source": "microphone", "profile": "fast"}
        self.start("first", "transcribe_quorvel", args)
        self.app.wait_until(lambda: self.starts() == 1, what="the speech program to start")
        self.start("second", "transcribe_quorvel", args)

        self.assert_serial_commands_answer()
        self.assertIsNone(self.answer("first"), "the transcription ended before the commands were answered")
        self.assertEqual(self.starts(), 1, "a second transcription ran beside the first")

        with open(self.program + ".release", "w", encoding="utf-8"):
            pass
        self.app.wait_until(lambda: self.answer("first") and self.answer("second"), what="both transcriptions")
        self.assertEqual(self.starts(), 2)

    def test_commands_answer_while_a_large_import_is_hashed(self):
        source = os.path.join(self.scratch, "chosen", "large.bin")
        sparse_model(source, PUBLISHED_SIZE)
        self.start("import", "import_quorvel_model", {"modelId": "tiny", "sourcePath": source})

        self.assert_serial_commands_answer()
        self.assertIsNone(self.answer("import"), "the import ended before the commands were answered")

        self.app.wait_until(lambda: self.answer("import"), timeout=180, what="the import")
        self.assertEqual(self.answer("import"), ("error", NOT_OFFICIAL.format("checksum mismatch")))
        self.assertEqual(os.listdir(os.path.join(self.engine, "models")), ["ggml-tiny.bin"])

    def test_a_file_of_another_size_is_refused_at_once(self):
        source = os.path.join(self.scratch, "chosen", "huge.bin")
        sparse_model(source, 16 * GIB)
        self.assertEqual(self.app.invoke("main", "import_quorvel_model", {"modelId": "tiny", "sourcePath": source}),
                         ("error", NOT_OFFICIAL.format("size mismatch")))


if __name__ == "__main__":
    unittest.main()
