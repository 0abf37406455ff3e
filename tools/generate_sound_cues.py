#!/usr/bin/env python3
"""Writes Sevanto's sixteen sound cues: four themes x start, stop, success, error.

Every file is uncompressed PCM, 2 channels, 48000 Hz, 24 bits per sample, with
the canonical 44-byte header and nothing after the samples. The synthesis is
plain Python arithmetic with a fixed-seed noise source, so the same script
writes the same bytes on every run; the files in resources/sounds are its
output, and `--check` proves they still are.

    tools/generate_sound_cues.py [--out DIR]      write DIR/<theme>/<cue>.wav
    tools/generate_sound_cues.py --check DIR      exit 1 if DIR differs

sox is no use here: it writes 24-bit files with an extended header that the
cue decoder refuses.
"""
import argparse
import math
import os
import struct
import sys

RATE = 48000
CHANNELS = 2
BITS = 24
FULL_SCALE = 8388607  # largest 24-bit sample

# Length of each cue in frames at 48 kHz; the front end and the native player
# rely on these exact lengths.
FRAMES = {
    "electro-neon-switch": {"start": 18960, "stop": 20880, "success": 30480, "error": 20880},
    "bubble-air-pop": {"start": 16320, "stop": 16320, "success": 30720, "error": 12480},
    "water-soft-droplet": {"start": 20160, "stop": 17280, "success": 29760, "error": 16320},
    "drum-warm-conga": {"start": 20160, "stop": 22080, "success": 29760, "error": 18240},
}
CUES = ("start", "stop", "success", "error")


# -- building blocks ---------------------------------------------------------

class Noise:
    """xorshift32 white noise in -1..1; the seed fixes every value."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x / 2147483648.0 - 1.0


class Track:
    """A stereo buffer that voices are mixed into."""

    def __init__(self, frames):
        self.left = [0.0] * frames
        self.right = [0.0] * frames

    def add(self, start_s, samples, pan=0.0, gain=1.0):
        """Mixes mono `samples` in at `start_s` seconds; pan -1 (left) .. 1 (right)."""
        first = int(round(start_s * RATE))
        left_gain = gain * math.cos((pan + 1.0) * math.pi / 4.0) * math.sqrt(2.0)
        right_gain = gain * math.sin((pan + 1.0) * math.pi / 4.0) * math.sqrt(2.0)
        end = min(len(self.left), first + len(samples))
        for i in range(max(0, first), end):
            value = samples[i - first]
            self.left[i] += value * left_gain
            self.right[i] += value * right_gain

    def echo(self, delay_s, gain, cross=True):
        """Adds a delayed copy (crossed between the channels) for a sense of space."""
        delay = int(round(delay_s * RATE))
        left, right = self.left[:], self.right[:]
        for i in range(delay, len(left)):
            src_l, src_r = (right, left) if cross else (left, right)
            self.left[i] += src_l[i - delay] * gain
            self.right[i] += src_r[i - delay] * gain

    def finish(self, peak):
        """Scales to `peak`, then fades the last 8 ms so every cue ends at silence."""
        highest = max(max(abs(v) for v in self.left), max(abs(v) for v in self.right))
        scale = peak / highest if highest > 0 else 0.0
        frames = len(self.left)
        fade = int(0.008 * RATE)
        for i in range(frames):
            weight = scale
            from_end = frames - 1 - i
            if from_end < fade:
                weight *= from_end / fade
            self.left[i] *= weight
            self.right[i] *= weight
        return self.left, self.right


def envelope(n, attack_s, decay_s, hold_s=0.0):
    """Raised-cosine attack, optional hold, exponential decay (time constant decay_s), and a
    4 ms release to zero at the end so a voice never stops with a click."""
    attack = max(1, int(attack_s * RATE))
    hold = int(hold_s * RATE)
    release = int(0.004 * RATE)
    out = []
    for i in range(n):
        if i < attack:
            value = 0.5 - 0.5 * math.cos(math.pi * i / attack)
        elif i < attack + hold:
            value = 1.0
        else:
            value = math.exp(-(i - attack - hold) / (decay_s * RATE))
        if n - 1 - i < release:
            value *= (n - 1 - i) / release
        out.append(value)
    return out


def glide(f_from, f_to, glide_s):
    """A frequency curve moving exponentially from f_from to f_to in glide_s seconds."""
    glide_n = max(1, int(glide_s * RATE))

    def at(i):
        if i >= glide_n:
            return f_to
        return f_from * (f_to / f_from) ** (i / glide_n)

    return at


def tone(duration_s, freq, partials, env, vibrato=(0.0, 0.0)):
    """Additive tone: `partials` is [(harmonic, amplitude)], `freq` a function of the sample index."""
    n = int(duration_s * RATE)
    depth, rate_hz = vibrato
    phase = 0.0
    out = []
    for i in range(n):
        f = freq(i)
        if depth:
            f *= 1.0 + depth * math.sin(2.0 * math.pi * rate_hz * i / RATE)
        phase += 2.0 * math.pi * f / RATE
        value = 0.0
        for harmonic, amplitude in partials:
            if f * harmonic < RATE / 2.0 - 2000.0:
                value += amplitude * math.sin(phase * harmonic)
        out.append(value * env[i])
    return out


def noise_burst(duration_s, seed, lowpass_hz, highpass_hz, env):
    """Band-limited noise through one-pole filters, shaped by env."""
    n = int(duration_s * RATE)
    noise = Noise(seed)
    a_low = 1.0 - math.exp(-2.0 * math.pi * lowpass_hz / RATE)
    a_high = math.exp(-2.0 * math.pi * highpass_hz / RATE)
    low = 0.0
    prev_in = 0.0
    prev_out = 0.0
    out = []
    for i in range(n):
        low += a_low * (noise.next() - low)
        high = a_high * (prev_out + low - prev_in)
        prev_in, prev_out = low, high
        out.append(high * env[i])
    return out


def soft_clip(samples, drive):
    norm = math.tanh(drive)
    return [math.tanh(v * drive) / norm for v in samples]


# -- "Neon switch": medium-pitched futuristic electronic UI sounds ----------

SQUARE_ISH = [(1, 1.0), (3, 0.30), (5, 0.14), (7, 0.06)]
SAW_ISH = [(1, 1.0), (2, 0.45), (3, 0.28), (4, 0.16), (5, 0.10), (6, 0.06)]


def neon_blip(f0, f1, duration_s, decay_s, partials=SQUARE_ISH):
    n = int(duration_s * RATE)
    return tone(duration_s, glide(f0, f1, 0.025), partials, envelope(n, 0.004, decay_s, hold_s=0.02))


def electro(cue, frames):
    t = Track(frames)
    if cue == "start":
        t.add(0.000, neon_blip(620.0, 660.0, 0.20, 0.045), pan=-0.15)
        t.add(0.095, neon_blip(940.0, 990.0, 0.29, 0.070), pan=0.15)
    elif cue == "stop":
        t.add(0.000, neon_blip(1040.0, 990.0, 0.20, 0.045), pan=0.15)
        t.add(0.095, neon_blip(700.0, 660.0, 0.33, 0.080), pan=-0.15)
    elif cue == "success":
        t.add(0.000, neon_blip(640.0, 660.0, 0.16, 0.040), pan=-0.2)
        t.add(0.090, neon_blip(860.0, 880.0, 0.16, 0.040), pan=0.0)
        t.add(0.180, neon_blip(1290.0, 1320.0, 0.44, 0.110), pan=0.2)
    else:
        t.add(0.000, tone(0.17, glide(350.0, 330.0, 0.03), SAW_ISH, envelope(int(0.17 * RATE), 0.004, 0.05, 0.03),
                          vibrato=(0.02, 28.0)), pan=-0.1)
        t.add(0.150, tone(0.28, glide(290.0, 262.0, 0.06), SAW_ISH, envelope(int(0.28 * RATE), 0.004, 0.08, 0.04),
                          vibrato=(0.02, 28.0)), pan=0.1)
    t.echo(0.055, 0.18)
    return t.finish(0.62)


# -- "Air bubble": light bubble pops with soft transients --------------------

def bubble(f_from, f_to, decay_s, seed):
    duration_s = decay_s * 6.0
    n = int(duration_s * RATE)
    body = tone(duration_s, glide(f_from, f_to, decay_s * 1.6), [(1, 1.0), (2, 0.08)], envelope(n, 0.003, decay_s))
    air = noise_burst(duration_s, seed, 6000.0, 1500.0, envelope(n, 0.001, 0.004))
    return [b + 0.06 * a for b, a in zip(body, air)]


def bubble_air(cue, frames):
    t = Track(frames)
    if cue == "start":
        t.add(0.000, bubble(480.0, 820.0, 0.030, 11), pan=-0.2)
        t.add(0.085, bubble(700.0, 1150.0, 0.028, 12), pan=0.2, gain=0.85)
    elif cue == "stop":
        t.add(0.000, bubble(760.0, 1100.0, 0.028, 21), pan=0.2, gain=0.85)
        t.add(0.085, bubble(420.0, 660.0, 0.032, 22), pan=-0.2)
    elif cue == "success":
        t.add(0.000, bubble(460.0, 760.0, 0.030, 31), pan=-0.3)
        t.add(0.100, bubble(620.0, 1000.0, 0.030, 32), pan=0.0, gain=0.9)
        t.add(0.200, bubble(820.0, 1320.0, 0.034, 33), pan=0.3, gain=0.85)
        t.add(0.290, bubble(1100.0, 1700.0, 0.026, 34), pan=0.1, gain=0.45)
    else:
        t.add(0.000, bubble(300.0, 420.0, 0.024, 41), pan=-0.1)
        t.add(0.075, bubble(250.0, 340.0, 0.026, 42), pan=0.1, gain=0.9)
    return t.finish(0.55)


# -- "Soft droplet": gentle water drops, short and quiet ----------------------

def droplet(f_from, f_to, decay_s):
    duration_s = decay_s * 6.0
    n = int(duration_s * RATE)
    return tone(duration_s, glide(f_from, f_to, 0.022), [(1, 1.0), (2, 0.05)], envelope(n, 0.002, decay_s))


def water_soft(cue, frames):
    t = Track(frames)
    if cue == "start":
        t.add(0.000, droplet(900.0, 1700.0, 0.040), pan=-0.1)
    elif cue == "stop":
        t.add(0.000, droplet(1200.0, 900.0, 0.038), pan=0.1)
    elif cue == "success":
        t.add(0.000, droplet(800.0, 1400.0, 0.036), pan=-0.25)
        t.add(0.120, droplet(1100.0, 2000.0, 0.042), pan=0.25, gain=0.85)
    else:
        t.add(0.000, droplet(700.0, 520.0, 0.030), pan=-0.1)
        t.add(0.080, droplet(620.0, 460.0, 0.032), pan=0.1, gain=0.8)
    t.echo(0.070, 0.30)
    t.echo(0.150, 0.12)
    return t.finish(0.36)


# -- "Warm conga": soft, clear percussion with a rounded low-mid body --------

def conga(freq, decay_s, seed, slap=0.15):
    duration_s = decay_s * 5.0
    n = int(duration_s * RATE)
    body = tone(duration_s, glide(freq * 1.18, freq, 0.020), [(1, 1.0)], envelope(n, 0.0015, decay_s))
    overtone = tone(duration_s, glide(freq * 1.6, freq * 1.5, 0.015), [(1, 1.0)], envelope(n, 0.001, decay_s * 0.35))
    skin = noise_burst(duration_s, seed, 3500.0, 400.0, envelope(n, 0.0005, 0.006))
    mix = [b + 0.28 * o + slap * s for b, o, s in zip(body, overtone, skin)]
    return soft_clip(mix, 1.4)


def drum_warm(cue, frames):
    t = Track(frames)
    if cue == "start":
        t.add(0.000, conga(196.0, 0.060, 51), pan=-0.2, gain=0.85)
        t.add(0.110, conga(262.0, 0.070, 52), pan=0.2)
    elif cue == "stop":
        t.add(0.000, conga(262.0, 0.060, 61), pan=0.2, gain=0.85)
        t.add(0.110, conga(196.0, 0.075, 62), pan=-0.2)
    elif cue == "success":
        t.add(0.000, conga(196.0, 0.055, 71), pan=-0.3, gain=0.8)
        t.add(0.100, conga(247.0, 0.055, 72), pan=0.0, gain=0.85)
        t.add(0.200, conga(294.0, 0.080, 73), pan=0.3)
    else:
        t.add(0.000, conga(165.0, 0.045, 81, slap=0.35), pan=-0.1)
        t.add(0.120, conga(147.0, 0.050, 82, slap=0.35), pan=0.1, gain=0.9)
    return t.finish(0.66)


SYNTHS = {
    "electro-neon-switch": electro,
    "bubble-air-pop": bubble_air,
    "water-soft-droplet": water_soft,
    "drum-warm-conga": drum_warm,
}


# -- WAV writing --------------------------------------------------------------

def to_24bit(value):
    clamped = max(-1.0, min(1.0, value))
    return max(-FULL_SCALE - 1, min(FULL_SCALE, int(math.floor(clamped * FULL_SCALE + 0.5))))


def wav_bytes(left, right):
    frames = len(left)
    block_align = CHANNELS * BITS // 8
    data_size = frames * block_align
    header = b"RIFF" + struct.pack("<I", 36 + data_size) + b"WAVE"
    header += b"fmt " + struct.pack("<IHHIIHH", 16, 1, CHANNELS, RATE, RATE * block_align, block_align, BITS)
    header += b"data" + struct.pack("<I", data_size)
    body = bytearray(data_size)
    offset = 0
    for l_value, r_value in zip(left, right):
        for value in (l_value, r_value):
            body[offset:offset + 3] = (to_24bit(value) & 0xFFFFFF).to_bytes(3, "little")
            offset += 3
    return header + bytes(body)


def render_all():
    """{relative path: bytes} for all sixteen cues."""
    files = {}
    for theme, lengths in FRAMES.items():
        for cue in CUES:
            left, right = SYNTHS[theme](cue, lengths[cue])
            files[os.path.join(theme, f"{cue}.wav")] = wav_bytes(left, right)
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "resources", "sounds"))
    parser.add_argument("--check", metavar="DIR", help="compare with DIR instead of writing")
    options = parser.parse_args()

    files = render_all()
    if options.check:
        differing = []
        for path, data in files.items():
            target = os.path.join(options.check, path)
            try:
                with open(target, "rb") as f:
                    same = f.read() == data
            except OSError:
                same = False
            if not same:
                differing.append(target)
        for target in differing:
            print(f"differs from the generator's output: {target}", file=sys.stderr)
        if not differing:
            print(f"all {len(files)} cues match {options.check}")
        return 1 if differing else 0

    for path, data in files.items():
        target = os.path.join(options.out, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
