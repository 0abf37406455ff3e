"""Update installation end to end: a loopback server offers a signed release
archive of this build with a higher version; the running copy, installed by
scripts/install from this build's release archive, installs it and starts
again as the new version. Unsafe, unverified, replayed or broken archives,
and copies the updater cannot replace, are refused with the copy still
running and nothing outside the staging folder changed."""
import base64
import copy
import glob
import http.server
import io
import json
import os
import shutil
import subprocess
import tarfile
import tempfile
import threading
import time
import unittest

import harness
from harness import App, AppError

BUILD = os.path.dirname(os.path.dirname(harness.executable()))
INSTALL = os.path.join(harness.REPO, "scripts", "install")
OLD, NEW = "0.3.61", "0.3.62"
ARCHIVE = f"sevanto-{NEW}-linux-x86_64.tar.gz"


class ReleaseServer:
    """Serves whatever `files` holds (path -> bytes) on 127.0.0.1."""

    def __init__(self):
        self.files = {}
        self.requests = []
        server = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                server.requests.append(self.path)
                body = server.files.get(self.path)
                if body is None:
                    self.send_response(404)
                    self.end_headers()
                    return
                self.send_response(200)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def url(self, path):
        return f"http://127.0.0.1:{self.httpd.server_address[1]}{path}"

    def offer(self, archive_bytes, signature, url=None):
        self.files["/" + ARCHIVE] = archive_bytes
        self.files["/latest.json"] = json.dumps({
            "version": NEW, "notes": "Faster paste", "pub_date": "2026-01-02T03:04:05Z",
            "platforms": {"linux-x86_64": {"url": url or self.url("/" + ARCHIVE), "signature": signature}},
        }).encode()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def tar_gz(members):
    """A gzip tar of (TarInfo, bytes-or-None) pairs."""
    out = io.BytesIO()
    with tarfile.open(fileobj=out, mode="w:gz", compresslevel=1) as archive:
        for info, data in members:
            archive.addfile(info, io.BytesIO(data) if data is not None else None)
    return out.getvalue()


class ReleaseFixture(unittest.TestCase):
    """An installed copy of this build and a loopback server that offers a
    higher version of it, signed with a key of its own."""

    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="sevanto-updater-")
        subprocess.run(["cmake", "--build", BUILD, "--target", "release_archive"], check=True, capture_output=True)
        cls.release = os.path.join(cls.work, "release")
        cls.old_archive = os.path.join(BUILD, f"sevanto-{OLD}-linux-x86_64.tar.gz")
        with open(cls.old_archive, "rb") as f:
            cls.old_archive_bytes = f.read()
        with tarfile.open(cls.old_archive) as archive:
            archive.extractall(cls.release)

        cls.secret_key = os.path.join(cls.work, "release.key")
        public_key = os.path.join(cls.work, "release.pub")
        subprocess.run(["minisign", "-G", "-W", "-p", public_key, "-s", cls.secret_key], check=True,
                       capture_output=True)
        with open(public_key, "rb") as f:
            cls.public_key = base64.b64encode(f.read()).decode()

        # The same build as a higher version: its version text patched in place
        # (same length), which the shell's version query and --version then
        # answer, and the version the archive carries.
        cls.new_members = members = []
        for path in sorted(glob.glob(os.path.join(cls.release, "**"), recursive=True)):
            name = os.path.relpath(path, cls.release)
            if name == ".":
                continue
            info = tarfile.TarInfo(name)
            stat = os.lstat(path)
            info.mode = stat.st_mode & 0o777
            if os.path.islink(path):
                info.type, info.linkname = tarfile.SYMTYPE, os.readlink(path)
                members.append((info, None))
            elif os.path.isdir(path):
                info.type = tarfile.DIRTYPE
                members.append((info, None))
            else:
                with open(path, "rb") as f:
                    data = f.read()
                if name in ("bin/sevanto", "share/sevanto/version"):
                    assert data.count(OLD.encode()) >= 1
                    data = data.replace(OLD.encode(), NEW.encode())
                info.size = len(data)
                members.append((info, data))
        cls.new_archive = tar_gz(members)
        cls.server = ReleaseServer()

    @classmethod
    def tearDownClass(cls):
        cls.server.close()
        shutil.rmtree(cls.work, ignore_errors=True)

    def sign(self, data):
        path = os.path.join(self.scratch, "archive.tar.gz")
        with open(path, "wb") as f:
            f.write(data)
        subprocess.run(["minisign", "-S", "-s", self.secret_key, "-t", "e2e", "-m", path], check=True,
                       capture_output=True)
        with open(path + ".minisig", "rb") as f:
            return base64.b64encode(f.read()).decode()

    def setUp(self):
        # <scratch>/prefix/{bin/sevanto, lib/sevanto/{current -> versions/0.3.61, versions/0.3.61}, share/...}
        self.scratch = tempfile.mkdtemp(prefix="case-", dir=self.work)
        self.prefix = os.path.join(self.scratch, "prefix")
        subprocess.run([INSTALL, "--archive", self.old_archive, self.prefix], check=True, capture_output=True)
        self.root = os.path.join(self.prefix, "lib", "sevanto")
        os.environ["SEVANTO_BIN"], self.saved_bin = os.path.join(self.prefix, "bin", "sevanto"), \
            os.environ.get("SEVANTO_BIN")

    def tearDown(self):
        if self.saved_bin is None:
            os.environ.pop("SEVANTO_BIN", None)
        else:
            os.environ["SEVANTO_BIN"] = self.saved_bin

    def start(self, args=(), extra_env=None, onboarded=False):
        return App(args=args, onboarded=onboarded, extra_env={
            "SEVANTO_TEST_UPDATE_MANIFEST_URL": self.server.url("/latest.json"),
            "SEVANTO_TEST_UPDATE_PUBLIC_KEY": self.public_key,
            **(extra_env or {}),
        })

    def tree(self):
        """Every path under the case's folder, staging's contents left out."""
        found = []
        staging = os.path.join(self.root, "staging") + os.sep
        for folder, dirs, files in os.walk(self.scratch):
            for name in dirs + files:
                path = os.path.join(folder, name)
                if not path.startswith(staging):
                    found.append(os.path.relpath(path, self.scratch))
        return sorted(found)


class UpdaterTest(ReleaseFixture):
    def test_installs_the_signed_release_and_restarts_into_it_as_a_manual_launch(self):
        self.server.offer(self.new_archive, self.sign(self.new_archive))
        with self.start(args=["--autostart"]) as app:
            # Checked before the page runs: a page whose onboarding is not finished shows main itself.
            windows = app.wait_loaded(labels=("main",))
            self.assertFalse(windows["main"]["visible"], "a launch at login keeps main hidden")
            pid = app.state()["pid"]
            kind, result = app.invoke("main", "updater_check_now")
            self.assertEqual((kind, result["kind"], result["info"]["version"]), ("ok", "available", NEW))
            try:
                app.invoke("main", "updater_install")
            except AppError:
                pass  # the restart may close the control socket before the answer arrives

            def new_version():
                if app._sock is not None:
                    app._sock.close()
                    app._sock = app._file = None
                try:
                    return app.request({"op": "state"}, timeout=2) and \
                        app.invoke("main", "plugin:app|version") == ("ok", NEW)
                except (AppError, OSError):
                    return False
            app.wait_until(new_version, timeout=60, interval=0.2, what="the new version to answer")
            self.assertEqual(app.state()["pid"], pid, "restarted in place")
            app.wait_until(lambda: app.state()["windows"]["main"]["visible"], what="main shown after the restart")
            self.assertEqual(os.readlink(os.path.join(self.root, "current")), os.path.join("versions", NEW))
            self.assertEqual(sorted(os.listdir(os.path.join(self.root, "versions"))), [OLD, NEW],
                             "the previous version stays beside the new one")
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                self.assertNotIn(b"--autostart", f.read().split(b"\0"))
        answered = subprocess.run([os.path.join(self.prefix, "bin", "sevanto"), "--version"], capture_output=True,
                                  text=True, timeout=10)
        self.assertEqual(answered.stdout, f"Sevanto {NEW}\n")

    def test_the_scheduled_check_announces_the_release_to_both_windows(self):
        self.server.offer(self.new_archive, "unused")
        with self.start(extra_env={"SEVANTO_TEST_UPDATE_FIRST_DELAY_MS": "4000"}) as app:
            app.wait_loaded()
            for label in ("main", "companion"):
                app.eval(label, "window.updates = [];"
                                " await window.__SEVANTO__.listen('sevanto://update-available',"
                                " (r) => window.updates.push(r.payload));")
            expected = [{"version": NEW, "currentVersion": OLD, "pubDate": "2026-01-02T03:04:05Z",
                         "notes": "Faster paste"}]
            for label in ("main", "companion"):
                self.assertEqual(app.wait_until(lambda: app.eval(label, "return window.updates;"), timeout=20,
                                                what=f"the event in {label}"), expected)

    def test_copies_the_updater_cannot_replace_hear_of_the_release_with_the_reason(self):
        self.server.offer(self.new_archive, self.sign(self.new_archive))
        build_copy = self.saved_bin or harness.executable()
        root = os.path.realpath(self.root)

        def build_tree():
            os.environ["SEVANTO_BIN"] = build_copy
            return (f"Sevanto at {os.path.realpath(build_copy)} was not installed by its own updater; update it"
                    " the way it was installed.")

        def read_only():
            os.environ["SEVANTO_BIN"] = os.path.join(self.prefix, "bin", "sevanto")
            # Root writes through permissions, not through a read-only mount.
            if os.geteuid() == 0:
                mounted = subprocess.run(["mount", "--bind", root, root], capture_output=True)
                if mounted.returncode != 0:
                    self.skipTest("a read-only bind mount cannot be made here: " + mounted.stderr.decode())
                self.addCleanup(subprocess.run, ["umount", root], check=True)
                subprocess.run(["mount", "-o", "remount,bind,ro", root], check=True)
                return f"Sevanto cannot write to {root}: Read-only file system."
            os.chmod(root, 0o555)
            self.addCleanup(os.chmod, root, 0o755)
            return f"Sevanto cannot write to {root}: Permission denied."

        for label, arrange in (("the build tree", build_tree), ("a read-only installation", read_only)):
            with self.subTest(label):
                reason = arrange()
                self.server.requests.clear()
                before = self.tree()
                with self.start() as app:
                    app.wait_loaded()
                    kind, result = app.invoke("main", "updater_check_now")
                    self.assertEqual((kind, result["kind"], result["info"]["version"], result["error"],
                                      result["cannotInstall"]), ("ok", "available", NEW, None, reason))
                    self.assertEqual(app.invoke("main", "updater_install"), ("error", f"Install failed: {reason}"))
                    self.assertEqual(app.invoke("main", "plugin:app|version"), ("ok", OLD))
                self.assertNotIn("/" + ARCHIVE, self.server.requests, "refused before downloading")
                self.assertEqual(self.tree(), before)

    def test_an_update_that_does_not_fit_on_the_disk_is_refused(self):
        # The installation on a small tmpfs: the archive downloads, its
        # content does not fit beside it.
        disk = os.path.join(self.scratch, "small-disk")
        os.makedirs(disk)
        installed = subprocess.run(["du", "-sb", self.prefix], capture_output=True, text=True, check=True)
        size = int(installed.stdout.split()[0]) + len(self.new_archive) + (3 << 20)
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size}", "tmpfs", disk], capture_output=True)
        if mounted.returncode != 0:
            self.skipTest("a tmpfs cannot be mounted here (needs root): " + mounted.stderr.decode())
        self.addCleanup(subprocess.run, ["umount", disk], check=True)
        self.prefix = os.path.join(disk, "prefix")
        self.root = os.path.join(self.prefix, "lib", "sevanto")
        subprocess.run([INSTALL, "--archive", self.old_archive, self.prefix], check=True, capture_output=True)
        os.environ["SEVANTO_BIN"] = os.path.join(self.prefix, "bin", "sevanto")
        self.server.offer(self.new_archive, self.sign(self.new_archive))
        before = self.tree()
        with self.start() as app:
            app.wait_loaded()
            kind, error = app.invoke("main", "updater_install")
            self.assertEqual(kind, "error")
            self.assertRegex(error, r"^Install failed: Unable to write [^ ]+: Write failed: No space left on device\.$")
            self.assertEqual(app.invoke("main", "plugin:app|version"), ("ok", OLD))
        self.assertEqual(self.tree(), before)
        self.assertEqual(os.readlink(os.path.join(self.root, "current")), os.path.join("versions", OLD))
        self.assertEqual(os.listdir(os.path.join(self.root, "staging")), [])

    def test_refuses_unsafe_or_unverified_updates_and_keeps_running(self):
        good_signature = self.sign(self.new_archive)
        tampered = bytearray(self.new_archive)
        tampered[len(tampered) // 2] ^= 0x01

        def entry(name, data=b"x", link=None):
            info = tarfile.TarInfo(name)
            if link is not None:
                info.type, info.linkname = tarfile.SYMTYPE, link
                return info, None
            info.size = len(data)
            return info, data

        program = entry("bin/sevanto", b"#!/bin/sh\n")
        dotdot = tar_gz([program, entry("../../../escaped.txt")])
        link_out = tar_gz([program, entry("share/out", link="../../../../../escaped.txt")])
        chain = [entry("l1", link=".")] + [entry(f"l{i}", link=f"l{i - 1}/.") for i in range(2, 16)]
        link_chain = tar_gz([program, *chain, entry("u", link="l15/.."), entry("share/escape", link="../u/etc/passwd")])
        def without_exec_bits(info):
            info = copy.copy(info)
            info.mode &= ~0o111
            return info

        not_executable = tar_gz([(without_exec_bits(info) if info.name == "bin/sevanto" else info, data)
                                 for info, data in self.new_members])
        with tarfile.open(fileobj=io.BytesIO(not_executable)) as archive:
            self.assertEqual(archive.getmember("bin/sevanto").mode & 0o111, 0)
        cases = [
            ("tampered", bytes(tampered), good_signature, None,
             f"Install failed: the signature of {ARCHIVE} does not match it."),
            ("../ entry", dotdot, self.sign(dotdot), None,
             "Install failed: the update archive holds an unsafe entry: ../../../escaped.txt."),
            ("link outside", link_out, self.sign(link_out), None,
             "Install failed: the update archive holds an unsafe entry: share/out."),
            ("link chain", link_chain, self.sign(link_chain), None,
             "Install failed: the update archive holds an unsafe entry: share/escape."),
            ("not executable", not_executable, self.sign(not_executable), None,
             "Install failed: the update archive's bin/sevanto is not an executable program."),
            ("an older release replayed", self.old_archive_bytes, self.sign(self.old_archive_bytes), None,
             f"Install failed: the update archive holds version {OLD}, not {NEW}."),
            ("plain http", self.new_archive, good_signature, f"http://example.invalid/{ARCHIVE}",
             f"Install failed: the update archive's address is not https: http://example.invalid/{ARCHIVE}."),
        ]
        before = self.tree()
        with self.start() as app:
            app.wait_loaded()
            # A named pipe in the restart marker's place must not hold the
            # installation (or anything else on the network thread).
            data_dir = os.path.join(app.home, ".local", "share", "Sevanto")
            os.makedirs(data_dir, exist_ok=True)
            os.mkfifo(os.path.join(data_dir, "restart-shows-window"))
            for label, data, signature, url, error in cases:
                self.server.offer(data, signature, url)
                self.assertEqual(app.invoke("main", "updater_install"), ("error", error), label)
                self.assertEqual(app.invoke("main", "plugin:app|version"), ("ok", OLD), label)
                self.assertEqual(app.invoke("main", "updater_check_now")[1]["kind"], "available", label)
                self.assertIsNone(app.process.poll(), label)
                self.assertEqual(self.tree(), before, label)
            staging = os.path.join(self.root, "staging")
            self.assertEqual(os.listdir(staging) if os.path.isdir(staging) else [], [])
            self.assertEqual(os.readlink(os.path.join(self.root, "current")), os.path.join("versions", OLD))


if __name__ == "__main__":
    unittest.main()
