"""The on-device engine's status and model commands through the real app's
bridge: engine roots, program and model in a temporary folder named by the
SEVANTO_* variables (the app runs as a copy without the build's resources,
so the speech program shipped there stays out of the way), the hardware
probes of this machine, and the backend profile written the way a
calibration would write it."""
import hashlib
import json
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

import harness
from harness import AppTestCase

# Writes real ggml files of a model's shape; outside the repository, so the
# test falls back to a sparse file of tiny's size where it is missing.
# The team's shared tools lie beside the repository.
ECHO_MODEL = os.environ.get("SEVANTO_ECHO_MODEL_TOOL",
                            os.path.join(harness.REPO, "..", "shared", "tools", "whisper-echo-model.py"))
MIB = 1 << 20
TINY_PUBLISHED_SIZE = 77_691_713
MISSING_BOTH = "Local engine runtime and Quorvel local model are missing."


def search_path_without_engine():
    """PATH without folders holding a speech program, so the test alone decides
    whether one is found."""
    keep = [entry for entry in os.environ.get("PATH", "").split(":")
            if entry and not any(os.path.exists(os.path.join(entry, name)) for name in ("whisper-cli", "main"))]
    return ":".join(keep)


def executable_without_resources(folder):
    """A copy of the executable with no share/sevanto beside it: the build ships
    a speech program there, which would be found before any the test offers."""
    copy = os.path.join(folder, "bin", "sevanto")
    os.makedirs(os.path.dirname(copy))
    shutil.copy2(harness.executable(), copy)
    return copy


def sparse_model(path, size):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(b"lmgg")
        f.truncate(size)


def cpu_brand():
    """The first "model name" of /proc/cpuinfo, as the app reads it."""
    with open("/proc/cpuinfo", encoding="utf-8", errors="replace") as f:
        for line in f:
            key, _, value = line.partition(":")
            if key.strip() == "model name":
                return value.strip()
    return "unknown"


class QuorvelEngineTest(AppTestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="sevanto-engine-")
        cls.addClassCleanup(shutil.rmtree, cls.scratch, ignore_errors=True)
        cls.engine = os.path.join(cls.scratch, "engine")
        cls.cli = os.path.join(cls.scratch, "bin", "whisper-cli")
        cls.cli_vulkan = os.path.join(cls.scratch, "bin-vulkan", "whisper-cli")
        cls.custom_model = os.path.join(cls.scratch, "custom.bin")
        cls.app_env = {
            "SEVANTO_QUORVEL_HOME": cls.engine,
            "SEVANTO_WHISPER_CLI": cls.cli,
            "SEVANTO_WHISPER_CLI_VULKAN": cls.cli_vulkan,
            "SEVANTO_WHISPER_MODEL": cls.custom_model,
            "SEVANTO_DATA_DIR": os.path.join(cls.scratch, "data"),
            "PATH": search_path_without_engine(),
        }
        build_executable = os.environ.get("SEVANTO_BIN")
        os.environ["SEVANTO_BIN"] = executable_without_resources(cls.scratch)
        try:
            super().setUpClass()
        finally:
            if build_executable is None:
                del os.environ["SEVANTO_BIN"]
            else:
                os.environ["SEVANTO_BIN"] = build_executable
        cls.cache_dir = os.path.join(cls.app.env["XDG_DATA_HOME"], "com.sevanto.desktop")

    def call(self, command, args=None):
        outcome, value = self.app.invoke("main", command, args)
        self.assertEqual(outcome, "ok", f"{command} failed: {value}")
        return value

    def refused(self, command, args):
        outcome, value = self.app.invoke("main", command, args)
        self.assertEqual(outcome, "error", f"{command} answered {value}")
        return value

    def program(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write("#!/bin/sh\nexit 0\n")
        os.chmod(path, stat.S_IRWXU)

    def echo_model(self, path):
        """A ggml file that passes tiny's validity rule."""
        if os.path.exists(ECHO_MODEL):
            subprocess.run([sys.executable, ECHO_MODEL, path, "--dims", "tiny", "--text", "hello"], check=True,
                           capture_output=True)
        else:
            sparse_model(path, 75 * MIB)

    def fingerprint(self):
        """This machine's fingerprint from the app's own answers and /proc."""
        memory = self.call("hardware_profile")["memoryTotalBytes"] or 0
        names = sorted((gpu["name"] for gpu in self.call("detect_gpu")), key=lambda name: name.lower())
        data = cpu_brand().encode() + b"|" + memory.to_bytes(8, "little") + b"|"
        data += b"".join(name.encode() + b"," for name in names)
        return hashlib.sha256(data).hexdigest()

    def store_backend(self, backend, fingerprint):
        os.makedirs(self.cache_dir, exist_ok=True)
        with open(os.path.join(self.cache_dir, "backend-profile.json"), "w", encoding="utf-8") as f:
            json.dump({"schemaVersion": 2, "fingerprint": fingerprint, "backend": backend,
                       "checkedAt": "2025-06-01T10:00:00Z", "cpuRtf": 0.4, "gpuRtf": 0.1, "message": "test"}, f)

    def test_1_status_and_models_follow_the_files(self):
        self.assertEqual(self.call("quorvel_status"), {
            "ready": False, "binaryPath": None, "modelPath": None, "modelId": "small", "modelName": "Small",
            "backend": "cpu", "backendLabel": "CPU optimized", "accelerationStatus": "cpu-active",
            "gpuDetected": bool(self.call("detect_gpu")), "gpuBackendAvailable": False, "message": MISSING_BOTH,
            "setupHint": "Install the latest Sevanto build, then download or import a local model in "
                         "Settings -> Local Engine."})
        models = self.call("quorvel_models")
        self.assertEqual([m["id"] for m in models], ["tiny", "base", "small", "medium-q5_0", "large-v3-turbo-q5_0",
                                                     "large-v3-turbo", "large-v3"])
        self.assertFalse(any(m["installed"] or m["selected"] for m in models))

        self.program(self.cli)
        status = self.call("quorvel_status")
        self.assertEqual((status["message"], status["binaryPath"]), ("Quorvel local model is missing.", self.cli))

        # A sparse file of the ggml magic at three fifths of base's nominal size.
        base = os.path.join(self.engine, "models", "ggml-base.bin")
        sparse_model(base, 142 * MIB * 3 // 5)
        status = self.call("quorvel_status")
        self.assertEqual((status["ready"], status["message"], status["modelId"], status["modelName"],
                          status["modelPath"]), (True, "Quorvel is ready.", "base", "Base", base))
        models = {m["id"]: m for m in self.call("quorvel_models")}
        self.assertEqual((models["base"]["installed"], models["base"]["selected"], models["base"]["sizeBytes"]),
                         (True, True, 142 * MIB * 3 // 5))

        self.assertEqual(self.refused("select_quorvel_model", {"modelId": "small"}),
                         "Model small is not installed yet.")
        self.assertEqual(self.call("select_quorvel_model", {"modelId": "base"})["modelId"], "base")
        with open(os.path.join(self.engine, "selected-model.txt"), encoding="utf-8") as f:
            self.assertEqual(f.read(), "base")

        # A real ggml file of tiny's shape is no published tiny model: refused
        # by its size, and at the published size by its digest.
        echo = os.path.join(self.scratch, "chosen", "tiny-echo.bin")
        os.makedirs(os.path.dirname(echo))
        self.echo_model(echo)
        self.assertEqual(self.refused("import_quorvel_model", {"modelId": "tiny", "sourcePath": echo}),
                         "The selected file is not the official Tiny model (size mismatch). Download it from the "
                         "app instead, or email support@sevanto.app.")
        os.truncate(echo, TINY_PUBLISHED_SIZE)
        self.assertEqual(self.refused("import_quorvel_model", {"modelId": "tiny", "sourcePath": echo}),
                         "The selected file is not the official Tiny model (checksum mismatch). Download it from the "
                         "app instead, or email support@sevanto.app.")
        self.assertEqual(self.refused("import_quorvel_model", {"modelId": "tiny", "sourcePath": echo + ".gone"}),
                         "Model file does not exist.")
        self.assertEqual(sorted(os.listdir(os.path.join(self.engine, "models"))), ["ggml-base.bin"])

        # SEVANTO_WHISPER_MODEL comes first, whatever its name.
        self.echo_model(self.custom_model)
        status = self.call("quorvel_status")
        self.assertEqual((status["modelId"], status["modelName"], status["modelPath"]),
                         ("custom", "custom", self.custom_model))
        os.remove(self.custom_model)

        status = self.call("delete_quorvel_model", {"modelId": "base"})
        self.assertEqual((status["ready"], status["message"]), (False, "Quorvel local model is missing."))
        self.assertEqual(os.listdir(os.path.join(self.engine, "models")), [])
        self.assertFalse(os.path.exists(os.path.join(self.engine, "selected-model.txt")))
        self.assertEqual(self.refused("delete_quorvel_model", {"modelId": "base"}), "Model base is not installed.")

    def test_2_the_stored_backend_counts_when_its_program_exists_on_this_hardware(self):
        self.program(self.cli)
        mine = self.fingerprint()
        profile = self.call("hardware_profile")
        self.assertEqual((profile["platform"], profile["arch"], profile["accelerators"]), ("linux", "x86_64", []))

        def backend_of_status():
            status = self.call("quorvel_status")
            return status["backend"], status["backendLabel"], status["accelerationStatus"], status["binaryPath"]

        cpu = ("cpu", "CPU optimized", "cpu-active", self.cli)
        self.assertEqual(backend_of_status(), cpu, "no profile")
        self.store_backend("vulkan", mine)
        self.assertEqual(backend_of_status(), cpu, "vulkan without its program")
        self.program(self.cli_vulkan)
        self.assertEqual(backend_of_status(), ("vulkan", "GPU active: Vulkan", "gpu-active", self.cli_vulkan))
        self.store_backend("metal", mine)
        self.assertEqual(backend_of_status(), cpu, "metal does not run on Linux")
        self.store_backend("cpu", mine)
        self.assertEqual(backend_of_status(), cpu)
        self.store_backend("vulkan", "0" * 64)
        self.assertEqual(backend_of_status(), cpu, "measured on other hardware")

        # A named pipe in the profile's place neither blocks nor counts.
        profile_file = os.path.join(self.cache_dir, "backend-profile.json")
        os.remove(profile_file)
        os.mkfifo(profile_file)
        self.assertEqual(backend_of_status(), cpu)
        os.remove(profile_file)
        shutil.rmtree(os.path.dirname(self.cli_vulkan))


if __name__ == "__main__":
    unittest.main()
