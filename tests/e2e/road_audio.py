"""Sound around a dictation in the PulseAudio server of the test services: a
virtual microphone and a spoken sentence for it, and a speaker (a null sink
made the default output) whose monitor is recorded to find the cues played."""
import array
import bisect
import itertools
import math
import os
import shutil
import subprocess
import threading
import time
import wave


def pactl(*args):
    return subprocess.run(["pactl", *args], capture_output=True, text=True, check=True).stdout.strip()


def has_pulseaudio():
    return shutil.which("pactl") is not None and subprocess.run(["pactl", "info"], capture_output=True).returncode == 0


class Microphone:
    """A virtual microphone until closed: a null sink `<prefix>_feed_<pid>`
    into which paplay plays `path` (a sound file, or with `raw` 48 kHz mono
    16-bit samples), and a source `<prefix>_mic_<pid>` remapped from its
    monitor, described as `description` if given and made the default
    source if `default`."""

    def __init__(self, prefix, path, raw=False, description=None, default=True):
        feed = f"{prefix}_feed_{os.getpid()}"
        source = f"{prefix}_mic_{os.getpid()}"
        remap = ["module-remap-source", f"master={feed}.monitor", f"source_name={source}"]
        if description is not None:
            remap.append(f"source_properties='device.description=\"{description}\"'")
        self.modules = [pactl("load-module", "module-null-sink", f"sink_name={feed}"), pactl("load-module", *remap)]
        if default:
            pactl("set-default-source", source)
        pcm = ["--raw", "--format=s16le", "--rate=48000", "--channels=1"] if raw else []
        self.feeder = subprocess.Popen(["paplay", *pcm, "--latency-msec=20", "-d", feed, path])

    def close(self):
        self.feeder.terminate()
        self.feeder.wait(10)
        for module in reversed(self.modules):
            subprocess.run(["pactl", "unload-module", module], capture_output=True)


def speech_file(path, sentence, seconds=60, pause=0.4):
    """A WAV of `sentence` spoken by espeak-ng, repeated after short pauses to at least `seconds`."""
    once = path + ".once.wav"
    subprocess.run(["espeak-ng", "-w", once, sentence], check=True, capture_output=True)
    with wave.open(once, "rb") as spoken:
        params = spoken.getparams()
        frame_bytes = params.sampwidth * params.nchannels
        unit = spoken.readframes(params.nframes) + bytes(int(params.framerate * pause) * frame_bytes)
    os.remove(once)
    with wave.open(path, "wb") as out:
        out.setparams(params)
        out.writeframes(unit * math.ceil(seconds * params.framerate * frame_bytes / len(unit)))


class Speaker:
    """A null sink that is the server's default output until closed, its
    monitor recorded all along with parec (16 kHz mono 16-bit), blocks dated
    by their arrival. The monitor of a null sink that has not been playing
    delivers nothing for the first sound played into it (about 2 s; a whole
    cue was lost so), so silence plays into the sink from the start and
    wait_running() waits until the monitor delivers."""

    RATE = 16000

    def __init__(self, name):
        self.previous = pactl("get-default-sink")
        self.module = pactl("load-module", "module-null-sink", f"sink_name={name}")
        pactl("set-default-sink", name)
        pcm = ["--raw", "--format=s16le", f"--rate={self.RATE}", "--channels=1", "--latency-msec=20"]
        self.recorder = subprocess.Popen(["parec", "-d", f"{name}.monitor", *pcm], stdout=subprocess.PIPE)
        self.silence = subprocess.Popen(["pacat", "--playback", "-d", name, *pcm, "/dev/zero"])
        self.blocks = []  # (time.monotonic() at arrival, bytes)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        while data := os.read(self.recorder.stdout.fileno(), 4096):
            self.blocks.append((time.monotonic(), data))

    def wait_running(self, timeout=10):
        deadline = time.monotonic() + timeout
        while not self.blocks:
            if time.monotonic() > deadline:
                raise AssertionError("the speaker's monitor delivers nothing")
            time.sleep(0.02)

    def bursts(self, since, level=1000, gap=0.1):
        """[start, end] in time.monotonic() of each stretch of 10 ms frames
        with a sample above `level` recorded after `since`, stretches less
        than `gap` s apart joined."""
        blocks = [(at, block) for at, block in self.blocks if at >= since]
        data = b"".join(block for _, block in blocks)
        ends = list(itertools.accumulate(len(block) for _, block in blocks))
        frame = self.RATE // 100 * 2
        found = []
        for offset in range(0, len(data) - frame + 1, frame):
            if max(map(abs, array.array("h", data[offset:offset + frame]))) < level:
                continue
            k = bisect.bisect_left(ends, offset + frame)
            at = blocks[k][0] - (ends[k] - offset - frame) / (2 * self.RATE)
            if found and at - found[-1][1] <= gap:
                found[-1][1] = at
            else:
                found.append([at - 0.01, at])
        return found

    def wait_bursts(self, count, since, timeout=10, quiet=0.3):
        """The bursts after `since`, once there are `count` of them and
        `quiet` s have passed since the last ended (or at the timeout)."""
        deadline = time.monotonic() + timeout
        while True:
            found = self.bursts(since)
            if len(found) >= count and time.monotonic() - found[-1][1] >= quiet or time.monotonic() > deadline:
                return found
            time.sleep(0.1)

    def close(self):
        for process in (self.silence, self.recorder):
            process.terminate()
            process.wait(10)
        self._reader.join(10)
        self.recorder.stdout.close()
        subprocess.run(["pactl", "set-default-sink", self.previous], capture_output=True)
        subprocess.run(["pactl", "unload-module", self.module], capture_output=True)
