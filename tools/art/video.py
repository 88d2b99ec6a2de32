"""A test card for the video player: red, then blue, with a white top left corner."""

import subprocess
import tempfile

from PIL import Image

from gltf import ASSETS

SIZE = (96, 54)
FRAMES_PER_SECOND = 10


def make():
    output = ASSETS / "videos" / "test_card.ogv"
    output.parent.mkdir(exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        for i in range(FRAMES_PER_SECOND):
            frame = Image.new("RGB", SIZE, "red" if i < FRAMES_PER_SECOND / 2 else "blue")
            frame.paste("white", (0, 0, 16, 16))
            frame.save(f"{folder}/{i:02}.png")
        rate = ["-f", str(FRAMES_PER_SECOND), "-F", "1"]
        command = ["theora_png2theora", "-v", "8", *rate, "-o", output, f"{folder}/%02d.png"]
        subprocess.run(command, check=True, capture_output=True)
