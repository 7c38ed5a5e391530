"""Makes the pictures, the drum roll and the clip from the drawings beside this file. Run by scripts/assets."""

import math
import random
import struct
import subprocess
import tempfile
import wave
from pathlib import Path

SOURCES = Path(__file__).resolve().parent
ASSETS = SOURCES.parent


def render(drawing, picture, width):
    subprocess.run(["rsvg-convert", "--width", str(width), "--output", picture, drawing], check=True)


def make_pictures():
    for size in (32, 64):
        render(SOURCES / "dorvikon.svg", ASSETS / f"pictures/icon-{size}.png", size)
    about = ASSETS / "pictures/about.png"
    render(SOURCES / "about.svg", about, 1600)
    subprocess.run(["convert", about, "-resize", "400x300", "-strip", f"PNG24:{about}"], check=True)


def make_drum():
    """A roll that swells and ends on an accent. A stroke is the drumhead's tones and the rattle of the snares."""
    rate, seconds = 22050, 0.8
    noise = random.Random(1)
    strokes = [(0.038 * n + noise.uniform(0, 0.004), 0.22 + 0.025 * n, 38) for n in range(13)] + [(0.52, 1.0, 19)]
    samples = [0.0] * int(rate * seconds)
    for start, force, decay in strokes:
        first, hiss = int(start * rate), 0.0
        for index in range(first, len(samples)):
            time = (index - first) / rate
            head = math.sin(math.tau * 185 * time) + 0.5 * math.sin(math.tau * 330 * time)
            hiss = 0.35 * hiss + noise.uniform(-1, 1)
            samples[index] += force * (0.6 * head * math.exp(-1.5 * decay * time) + hiss * math.exp(-decay * time))

    gain = 0.85 * 32767 / max(map(abs, samples))
    with wave.open(str(ASSETS / "drum.wav"), "wb") as sound:
        sound.setparams((1, 2, rate, 0, "NONE", ""))
        sound.writeframes(b"".join(struct.pack("<h", round(gain * sample)) for sample in samples))


def make_clip():
    """A ball bouncing on a drum, for the legend's two tall, narrow animation controls."""
    count = 20
    with tempfile.TemporaryDirectory() as folder:
        frames = []
        for number in range(count):
            phase = number / count
            height = 4 * phase * (1 - phase)
            squash = 1.5 if number == 0 else 0
            drawing = Path(folder, "frame.svg")
            drawing.write_text(f"""<svg xmlns="http://www.w3.org/2000/svg" width="41" height="89">
                <rect width="41" height="89" fill="#ffffc0"/>
                <path d="M4.5 63v17a16 6 0 0 0 32 0V63z" fill="#dc3a36" stroke="#1c2a78" stroke-width="2"/>
                <path d="M6 68l4 15 5-13 5.5 15 5.5-15 5 13 4-15" fill="none" stroke="#ffe9a8"/>
                <ellipse cx="20.5" cy="63" rx="16" ry="6" fill="#fffaf0" stroke="#1c2a78" stroke-width="2"/>
                <ellipse cx="20.5" cy="63" rx="{7 - 4 * height}" ry="{2.4 - 1.4 * height}" fill="#d8d2c4"/>
                <ellipse cx="20.5" cy="{57 + squash - 48 * height}" rx="{6 + squash}" ry="{6 - squash}"
                         fill="#2f9fd8" stroke="#1c2a78"/>
            </svg>""")
            frames.append(Path(folder, f"{number}.png"))
            render(drawing, frames[-1], 41)
        clip = f"GIF:{ASSETS / 'Dorvik.bin'}"
        subprocess.run(["convert", "-delay", "4", "-loop", "0", *frames, "+dither", "-colors", "64", clip], check=True)


make_pictures()
make_drum()
make_clip()
