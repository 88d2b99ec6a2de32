"""What the benchmarks share: the game, played through build/switchback-drive."""

import json
import sqlite3
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TRACKS = ["alpine", "coast", "canyon"]
MODES = ["clock", "bots", "traffic"]


class Game:
    """One launch of the driver, on a fresh data folder that holds `settings`."""

    def __init__(self, settings, *options):
        self.folder = tempfile.TemporaryDirectory()
        with sqlite3.connect(Path(self.folder.name) / "settings.db") as store:
            store.execute("CREATE TABLE settings(key TEXT PRIMARY KEY, value)")
            store.executemany("INSERT INTO settings VALUES (?, ?)", settings.items())
        store.close()
        self.log = Path(self.folder.name) / "log"
        command = [ROOT / "build" / "switchback-drive", "--network", "off", "--data-dir", self.folder.name]
        with self.log.open("w") as log:
            self.process = subprocess.Popen(command + [str(option) for option in options], text=True,
                                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.communicate()
        self.folder.cleanup()

    def do(self, command):
        print(command, file=self.process.stdin, flush=True)
        answer = json.loads(self.process.stdout.readline() or '{"ok": false}')
        if not answer["ok"]:
            raise RuntimeError(f"{command}: {answer.get('error')}\n{self.log.read_text()[-2000:]}")
        return answer

    def all(self, class_name):
        return [found["fields"] for found in self.do(f"find {class_name}")["objects"] if found["active"]]

    def one(self, class_name):
        return self.all(class_name)[0]

    def enter_race(self, level):
        self.do("until-scene Menu 60")
        self.do(f"load Game{level}")
        self.do(f"until-scene Game{level} 60")
