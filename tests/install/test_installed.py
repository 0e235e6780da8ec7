"""What `cmake --install` puts in place, installed into a temporary prefix and read the way a desktop
reads it: by the validators of desktop entries and AppStream metadata, by the MIME database and
xdg-mime, by man and by bash-completion."""

import json
import os
import re
import shlex
import shutil
import struct
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

BUILD = os.environ["ROOMWRIGHT_BUILD"]
VERSION = os.environ["ROOMWRIGHT_VERSION"]
APP_ID = "org.roomwright.Roomwright"
MAP_TYPE = "application/x-pallowen-map"
ICON_SIZES = (16, 32, 48, 64, 128, 256)


def run(*args, env=None):
    return subprocess.run([str(a) for a in args], capture_output=True, text=True, timeout=120, env=env)


def entry_values(path, group):
    """The keys of one group of a desktop-entry-style file."""
    values, current = {}, None
    for line in Path(path).read_text().splitlines():
        if line.startswith("["):
            current = line.strip("[]")
        elif "=" in line and current == group:
            key, value = line.split("=", 1)
            values[key] = value
    return values


class InstalledFilesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.root = Path(cls.tmp.name)
        cls.prefix = cls.root / "usr"
        installed = run("cmake", "--install", BUILD, "--prefix", cls.prefix)
        if installed.returncode != 0:
            raise AssertionError(installed.stdout + installed.stderr)
        cls.share = cls.prefix / "share"
        cls.demo_map = cls.share / "roomwright" / "demo-game" / "Worlds" / "Meadow" / "Map.bin"

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_the_programs_go_to_bin_and_everything_else_to_share(self):
        self.assertEqual(sorted(p.name for p in self.prefix.iterdir()), ["bin", "share"])
        self.assertEqual(sorted(p.name for p in (self.prefix / "bin").iterdir()), ["roomwright", "roomwright-cli"])
        for program in ("roomwright", "roomwright-cli"):
            self.assertEqual(run(self.prefix / "bin" / program, "--version").stdout, f"{program} {VERSION}\n")
        for path in (f"applications/{APP_ID}.desktop", f"metainfo/{APP_ID}.metainfo.xml",
                     f"mime/packages/{APP_ID}.xml", f"thumbnailers/{APP_ID}.thumbnailer",
                     "man/man1/roomwright.1", "man/man1/roomwright-cli.1", "bash-completion/completions/roomwright-cli",
                     f"icons/hicolor/scalable/apps/{APP_ID}.svg",
                     "icons/hicolor/scalable/mimetypes/application-x-pallowen-map.svg", self.demo_map):
            self.assertTrue((self.share / path).is_file(), path)
        for size in ICON_SIZES:
            for icon in (f"apps/{APP_ID}.png", "mimetypes/application-x-pallowen-map.png"):
                png = (self.share / f"icons/hicolor/{size}x{size}" / icon).read_bytes()
                self.assertEqual(struct.unpack(">II", png[16:24]), (size, size), icon)

    def test_the_desktop_entry_and_the_metadata_pass_their_validators(self):
        desktop = self.share / "applications" / f"{APP_ID}.desktop"
        checked = run("desktop-file-validate", desktop)
        self.assertEqual(checked.returncode, 0, checked.stdout)
        self.assertNotRegex(checked.stdout, r"(?m)^\S+: (error|warning):")
        entry = entry_values(desktop, "Desktop Entry")
        self.assertEqual((entry["Exec"], entry["Icon"], entry["StartupWMClass"]), ("roomwright %f", APP_ID, "roomwright"))
        self.assertIn(MAP_TYPE, entry["MimeType"].split(";"))

        metainfo = self.share / "metainfo" / f"{APP_ID}.metainfo.xml"
        checked = run("appstreamcli", "validate", "--no-net", metainfo)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
        component = ElementTree.parse(metainfo).getroot()
        self.assertEqual(component.findtext("id"), APP_ID)
        self.assertEqual(component.findtext("launchable"), f"{APP_ID}.desktop")
        self.assertEqual([r.get("version") for r in component.iter("release")], [VERSION])
        self.assertEqual(sorted(b.text for b in component.iter("binary")), ["roomwright", "roomwright-cli"])

        for xml in (metainfo, self.share / "mime" / "packages" / f"{APP_ID}.xml"):
            checked = run("xmllint", "--noout", xml)
            self.assertEqual(checked.returncode, 0, checked.stderr)

    def test_the_mime_type_names_demo_maps_in_any_letter_case_and_no_other_gzip_file(self):
        data = self.root / "xdg-data"
        (data / "mime" / "packages").mkdir(parents=True, exist_ok=True)
        shutil.copy(self.share / "mime" / "packages" / f"{APP_ID}.xml", data / "mime" / "packages")
        # No desktop session: xdg-mime asks the MIME database through File::MimeInfo.
        env = {"PATH": os.environ["PATH"], "HOME": str(self.root), "XDG_DATA_HOME": str(data),
               "XDG_DATA_DIRS": "/usr/share"}
        updated = run("update-mime-database", data / "mime", env=env)
        self.assertEqual(updated.returncode, 0, updated.stderr)
        files = self.root / "files"
        files.mkdir(exist_ok=True)
        expected = {"Map.bin": MAP_TYPE, "map.BIN": MAP_TYPE, "Map.bin.gz": "application/gzip"}
        for name, mime_type in expected.items():
            with self.subTest(name):
                shutil.copy(self.demo_map, files / name)
                queried = run("xdg-mime", "query", "filetype", files / name, env=env)
                self.assertEqual(queried.stdout.strip(), mime_type, queried.stderr)

    def test_the_thumbnailer_runs_the_installed_command_on_a_demo_map(self):
        entry = entry_values(self.share / "thumbnailers" / f"{APP_ID}.thumbnailer", "Thumbnailer Entry")
        self.assertEqual(entry["MimeType"].split(";"), [MAP_TYPE, ""])
        out = self.root / "thumbnail.png"
        command = [{"%s": "128", "%i": str(self.demo_map), "%o": str(out)}.get(w, w) for w in entry["Exec"].split()]
        self.assertEqual(command[0], entry["TryExec"])
        command[0] = self.prefix / "bin" / command[0]
        drawn = run(*command, env=dict(os.environ, HOME=str(self.root), XDG_CONFIG_HOME=str(self.root / "config")))
        self.assertEqual(drawn.returncode, 0, drawn.stderr)
        self.assertTrue(json.loads(drawn.stdout)["graphics"])
        self.assertEqual(struct.unpack(">II", out.read_bytes()[16:24]), (128, 51))

    def test_the_manual_pages_render_without_warnings_and_name_every_command(self):
        commands = re.findall(r"(?m)^  ([a-z][a-z-]*) ", run(self.prefix / "bin" / "roomwright-cli", "--help")
                              .stdout.split("Subcommands:")[1])
        self.assertIn("thumbnail", commands)
        for page, words in (("roomwright.1", ["--settings-file", "Roomwright.ini"]),
                            ("roomwright-cli.1", ["--game-folder", "EXIT STATUS", *commands])):
            with self.subTest(page):
                path = self.share / "man" / "man1" / page
                rendered = run("groff", "-man", "-Tutf8", "-ww", "-rLL=100n", path)
                self.assertEqual(rendered.stderr, "")
                text = re.sub(".\b", "", rendered.stdout)
                self.assertIn("NAME", text)
                for word in words:
                    self.assertIn(word, text)

    def test_the_completion_offers_commands_options_and_values(self):
        script = self.share / "bash-completion" / "completions" / "roomwright-cli"
        cases = [
            ("roomwright-cli th", ["thumbnail"]),
            ("roomwright-cli --", ["--game-folder", "--help", "--log", "--settings-file", "--version"]),
            ("roomwright-cli --log thumbnail --s", ["--size"]),
            ("roomwright-cli render -", ["--help", "--layers", "--output", "--room", "--single", "-h", "-o"]),
            ("roomwright-cli set-param L O --param Mu", ["Music"]),
            ("roomwright-cli --game-folder /x render L --room ", []),
        ]
        for line, expected in cases:
            with self.subTest(line):
                words = line.split(" ")  # a line ending in a blank completes an empty word
                program = (f"source /usr/share/bash-completion/bash_completion; source {shlex.quote(str(script))}; "
                           f"COMP_LINE={shlex.quote(line)}; COMP_POINT={len(line)}; "
                           f"COMP_WORDS=({' '.join(shlex.quote(w) for w in words)}); COMP_CWORD={len(words) - 1}; "
                           "_roomwright_cli; printf '%s\\n' \"${COMPREPLY[@]}\"")
                offered = run("bash", "-c", program, env={"PATH": os.environ["PATH"], "HOME": str(self.root)})
                self.assertEqual(sorted(w for w in offered.stdout.splitlines() if w), expected, offered.stderr)


if __name__ == "__main__":
    unittest.main()
