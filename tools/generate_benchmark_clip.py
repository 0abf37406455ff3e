#!/usr/bin/env python3
"""Writes the calibration clip resources/benchmark-5s.wav: five seconds of
English speech, 16000 Hz, mono, 16-bit PCM with the canonical 44-byte header
(the recorder's own WAV form, which whisper-cli reads).

The speech comes from espeak-ng (22050 Hz); it is resampled here with a
windowed-sinc filter, centred in exactly five seconds and padded with silence.
The clip is committed; run this only to replace it (its bytes follow the
installed espeak-ng's voice data).

    tools/generate_benchmark_clip.py [--out FILE]
"""
import argparse
import math
import os
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 16000
SECONDS = 5
SENTENCE = "Dictation on this computer turns your voice into text, quickly and privately."
# espeak-ng's speed in words per minute, chosen so the sentence fills most of the five seconds.
WORDS_PER_MINUTE = 175
TAPS = 32  # filter half-width, in input samples
PEAK = 0.8  # of full scale, after resampling


def speak(text):
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, "speech.wav")
        subprocess.run(["espeak-ng", "-v", "en-us", "-s", str(WORDS_PER_MINUTE), "-w", path, text], check=True)
        with wave.open(path, "rb") as f:
            if f.getnchannels() != 1 or f.getsampwidth() != 2:
                sys.exit("espeak-ng wrote an unexpected format")
            rate = f.getframerate()
            frames = f.readframes(f.getnframes())
    samples = struct.unpack(f"<{len(frames) // 2}h", frames)
    return rate, [s / 32768.0 for s in samples]


def resample(samples, source_rate, target_rate):
    """Band-limited resampling: a Hann-windowed sinc at the lower Nyquist frequency."""
    ratio = target_rate / source_rate
    cutoff = min(1.0, ratio)
    out = []
    count = int(len(samples) * ratio)
    for n in range(count):
        centre = n / ratio
        first = int(math.floor(centre)) - TAPS + 1
        total = 0.0
        for k in range(first, first + 2 * TAPS):
            if k < 0 or k >= len(samples):
                continue
            x = centre - k
            window = 0.5 + 0.5 * math.cos(math.pi * x / TAPS) if abs(x) < TAPS else 0.0
            sinc = 1.0 if x == 0 else math.sin(math.pi * cutoff * x) / (math.pi * cutoff * x)
            total += samples[k] * cutoff * sinc * window
        out.append(total)
    return out


def fit(samples, length):
    """Trims trailing silence, then centres the speech in `length` samples."""
    loud = [i for i, s in enumerate(samples) if abs(s) > 1e-3]
    if loud:
        samples = samples[loud[0]:loud[-1] + 1]
    if len(samples) > length:
        sys.exit(f"the speech lasts {len(samples) / RATE:.2f} s, more than {SECONDS} s; shorten the sentence")
    before = (length - len(samples)) // 2
    return [0.0] * before + samples + [0.0] * (length - len(samples) - before)


def wav_bytes(samples):
    peak = max(abs(s) for s in samples) or 1.0
    scale = PEAK * 32767 / peak
    pcm = struct.pack(f"<{len(samples)}h", *(int(round(s * scale)) for s in samples))
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(pcm), b"WAVE", b"fmt ", 16, 1, 1, RATE, RATE * 2,
                         2, 16, b"data", len(pcm))
    return header + pcm


def main():
    default = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "benchmark-5s.wav")
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=default)
    args = parser.parse_args()
    source_rate, speech = speak(SENTENCE)
    samples = fit(resample(speech, source_rate, RATE), RATE * SECONDS)
    with open(args.out, "wb") as f:
        f.write(wav_bytes(samples))


if __name__ == "__main__":
    main()
