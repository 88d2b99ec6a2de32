"""The game as scripts see it: a data folder, and a launch of the driver on it."""

import base64
import itertools
import json
import select
import shutil
import sqlite3
import subprocess
import tempfile
import threading
from contextlib import closing
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TRACKS = ["alpine", "coast", "canyon"]
MODES = ["clock", "bots", "traffic"]
DEVICE_ID = "scripted"
# Seconds of wall time after which a command without an answer counts as a hang.
PATIENCE = 300


class GameError(Exception):
    """The game has refused a command, died, hung or misbehaved."""


def with_device_id(data):
    return bytes(a ^ b for a, b in zip(data, itertools.cycle(DEVICE_ID.encode())))


def scrambled(text):
    """A name or value as the preference store writes it."""
    return base64.b64encode(with_device_id(text.encode())).decode()


def unscrambled(text):
    """None for what is not a scrambled text."""
    try:
        plain = with_device_id(base64.b64decode(text, validate=True)).decode()
    except (ValueError, TypeError):
        return None
    return plain if plain.isascii() and plain.isprintable() else None


class Saves:
    """A temporary data folder that starts with `entries` in its settings store."""

    def __init__(self, entries=None):
        self.folder = tempfile.TemporaryDirectory(prefix="switchback-")
        self.path = Path(self.folder.name)
        if entries:
            self.write(entries)

    def write(self, entries):
        with closing(sqlite3.connect(self.path / "settings.db")) as store, store:
            store.execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)")
            store.executemany("REPLACE INTO settings VALUES (?, ?)", entries.items())

    def read(self):
        """All entries. It reads a copy, so that recovering from a kill is left to the game."""
        with tempfile.TemporaryDirectory() as copy:
            for file in self.path.glob("settings.db*"):
                shutil.copyfile(file, Path(copy) / file.name)
            with closing(sqlite3.connect(Path(copy) / "settings.db")) as store:
                verdict, = store.execute("PRAGMA integrity_check").fetchone()
                if verdict != "ok" or any(self.path.glob("*.damaged-*")):
                    raise GameError(f"the settings file is damaged (its check says: {verdict})")
                store.text_factory = lambda data: data.decode(errors="replace")
                return dict(store.execute("SELECT key, value FROM settings"))


class Game:
    """One launch of the driver. Leaving its `with` block quits, which must succeed."""

    program = ROOT / "build" / "switchback-drive"

    def __init__(self, saves, *options, online=False, launcher=()):
        """`launcher` is a command that the driver is started through, such as env."""
        self.saves = saves
        command = [*launcher, self.program, "--data-dir", saves.path, "--device-id", DEVICE_ID,
                   "--network", "on" if online else "off", *options]
        self.process = subprocess.Popen([str(word) for word in command], text=True, errors="replace",
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.killed = False
        self.log = []
        self.log_reader = threading.Thread(target=self.read_log)
        self.log_reader.start()

    def __enter__(self):
        return self

    def __exit__(self, failure, *_):
        if failure:
            self.kill()
        elif not self.killed:
            self.quit()

    def read_log(self):
        for line in self.process.stderr:
            self.log.append(line.rstrip("\n"))

    def logged(self, level):
        """Complete only once the game has ended."""
        return [line for line in self.log if line.startswith(level + " ")]

    def failure(self, what):
        notable = [line[:300] for line in self.log if not line.startswith(("info ", "\t"))]
        return GameError("\n".join([what, *notable[-40:]]))

    def quit(self):
        self.process.stdin.close()
        self.log_reader.join(PATIENCE)
        if self.log_reader.is_alive():
            self.kill()
        if self.process.wait() != 0:
            raise self.failure(f"the game quit with the code {self.process.returncode}")

    def kill(self):
        self.killed = True
        self.process.kill()
        self.process.wait()
        self.log_reader.join()

    def send(self, command):
        """Does not wait for the answer."""
        print(command, file=self.process.stdin, flush=True)

    def attempt(self, command):
        """The command's answer, whether or not it is ok."""
        self.send(command)
        answered, _, _ = select.select([self.process.stdout], [], [], PATIENCE)
        line = self.process.stdout.readline() if answered else ""
        if not line:
            self.kill()
            raise self.failure(f"{command}: the game has {'died' if answered else 'hung'}")
        return json.loads(line)

    def do(self, command):
        answer = self.attempt(command)
        if not answer["ok"]:
            raise self.failure(f"{command}: {answer['error']}")
        return answer

    def all(self, class_name):
        return [found["fields"] for found in self.do(f"find {class_name}")["objects"] if found["active"]]

    def one(self, class_name):
        return self.all(class_name)[0]

    def enter_race(self, level):
        self.do("until-scene Menu 60")
        self.do(f"load Game{level}")
        self.do(f"until-scene Game{level} 60")
