#!/usr/bin/python3
"""Maintains the interface catalogues in app/languages/.

  update                  lupdate every catalogue from the sources
  export LANG OUT.json    the unfinished entries of one catalogue, for a translator
  import LANG IN.json...  fills translations in from files written by export's readers
  check                   fails when a catalogue lacks an entry, has one unfinished, or a
                          translation's placeholders differ from its source; or when the
                          sources no longer mark an entry it holds (a shown text that no qsTr
                          marks at all is the test tst_shownliterals's to find)

An entry's id is a short hash of its context, source and comment, so exports and imports
stay matched while the sources move. An import file maps ids to a text, or to a list of
texts for an entry with plural forms.
"""

import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LANG_DIR = os.path.join(ROOT, "app", "languages")
SOURCES = os.path.join(ROOT, "app")
QT_BIN = "/usr/lib/qt6/bin"


def catalogue(lang):
    return os.path.join(LANG_DIR, "qml_%s.ts" % lang)


def languages():
    return sorted(f[4:-3] for f in os.listdir(LANG_DIR) if f.startswith("qml_") and f.endswith(".ts"))


# lupdate 6.4 has no plural rules for Central Kurdish and refuses to touch its catalogue;
# Kurdish has the same two forms, so it stands in while lupdate runs.
STAND_INS = {'language="ckb"': 'language="ku"'}


def swap_language(path, forward):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for real, stand_in in STAND_INS.items():
        text = text.replace(real, stand_in, 1) if forward else text.replace(stand_in, real, 1)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def lupdate(ts_files, locations="none"):
    for path in ts_files:
        swap_language(path, True)
    try:
        return run_lupdate(ts_files, locations)
    finally:
        for path in ts_files:
            swap_language(path, False)


def run_lupdate(ts_files, locations):
    out = subprocess.run([os.path.join(QT_BIN, "lupdate"), "-recursive", SOURCES, "-no-obsolete",
                          "-locations", locations, "-ts"] + ts_files,
                         capture_output=True, text=True)
    if out.returncode != 0:
        sys.exit("lupdate failed:\n" + out.stdout + out.stderr)
    return out.stdout + out.stderr


def entry_id(context, source, comment):
    key = "\x1f".join((context, source, comment or ""))
    return hashlib.sha1(key.encode("utf-8")).hexdigest()[:10]


def messages(tree):
    for ctx in tree.getroot().iter("context"):
        name = ctx.findtext("name")
        for msg in ctx.iter("message"):
            yield name, msg


def text_of(msg, tag):
    node = msg.find(tag)
    return node.text or "" if node is not None else ""


def write(tree, path):
    body = ET.tostring(tree.getroot(), encoding="unicode")
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n")


def unfinished(msg):
    tr = msg.find("translation")
    return tr is None or tr.get("type") in ("unfinished",)


def cmd_update(_args):
    print(lupdate([catalogue(l) for l in languages()]))


def cmd_export(args):
    lang, out = args
    # A throw-away run with locations tells the translator where each text is shown.
    where = {}
    with tempfile.TemporaryDirectory() as tmp:
        copy = os.path.join(tmp, "qml_%s.ts" % lang)
        shutil.copy(catalogue(lang), copy)
        lupdate([copy], locations="absolute")
        for name, msg in messages(ET.parse(copy)):
            loc = msg.find("location")
            if loc is not None:
                file = os.path.relpath(loc.get("filename"), ROOT)
                where[entry_id(name, text_of(msg, "source"), text_of(msg, "comment"))] = file
    entries = []
    for name, msg in messages(ET.parse(catalogue(lang))):
        if not unfinished(msg):
            continue
        source = text_of(msg, "source")
        comment = text_of(msg, "comment")
        eid = entry_id(name, source, comment)
        entry = {"id": eid, "context": name, "source": source}
        if comment:
            entry["comment"] = comment
        if eid in where:
            entry["file"] = where[eid]
        if msg.get("numerus") == "yes":
            entry["plural_forms"] = len(msg.find("translation").findall("numerusform"))
        entries.append(entry)
    with open(out, "w", encoding="utf-8") as f:
        json.dump(entries, f, ensure_ascii=False, indent=1)
    print("%s: %d unfinished entries written to %s" % (lang, len(entries), out))


def cmd_import(args):
    lang, files = args[0], args[1:]
    given = {}
    for path in files:
        with open(path, encoding="utf-8") as f:
            given.update(json.load(f))
    path = catalogue(lang)
    tree = ET.parse(path)
    filled, problems = 0, []
    for name, msg in messages(tree):
        source = text_of(msg, "source")
        eid = entry_id(name, source, text_of(msg, "comment"))
        if eid not in given:
            continue
        value = given.pop(eid)
        tr = msg.find("translation")
        forms = tr.findall("numerusform") if msg.get("numerus") == "yes" else None
        if forms is not None and (not isinstance(value, list) or len(value) != len(forms)):
            problems.append("%s: needs a list of %d plural forms" % (eid, len(forms)))
            continue
        if forms is None and not isinstance(value, str):
            problems.append("%s: needs a single text" % eid)
            continue
        texts = value if forms is not None else [value]
        if any(not t.strip() or placeholders(t) != placeholders(source) for t in texts):
            problems.append("%s: empty, or placeholders differ from %r" % (eid, source))
            continue
        if forms is not None:
            for node, text in zip(forms, texts):
                node.text = text
        else:
            tr.text = value
        tr.attrib.pop("type", None)
        filled += 1
    write(tree, path)
    lupdate([path])  # back into lupdate's own layout, so diffs show only what changed
    for eid in given:
        problems.append("%s: no such entry in %s" % (eid, os.path.basename(path)))
    print("%s: %d translations filled in" % (lang, filled))
    for p in problems:
        print("  " + p)
    return 1 if problems else 0


PLACEHOLDER = re.compile(r"%(?:L?[1-9][0-9]?|n)")


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text.replace("%%", "")))


def keys(tree):
    return {(name, text_of(msg, "source"), text_of(msg, "comment")) for name, msg in messages(tree)}


def cmd_check(_args):
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        copies = []
        for lang in languages():
            copy = os.path.join(tmp, "qml_%s.ts" % lang)
            shutil.copy(catalogue(lang), copy)
            copies.append(copy)
        report = lupdate(copies)
        # lupdate names each catalogue, then what it found new there.
        for m in re.finditer(r"Found (\d+) source text\(s\) \((\d+) new and (\d+) already existing\)", report):
            if m.group(2) != "0":
                failures.append("lupdate found %s new source texts: run scripts/translations.py update" % m.group(2))
                break
        for lang, copy in zip(languages(), copies):
            tree = ET.parse(copy)
            # lupdate drops what the sources no longer mark: a text whose qsTr or
            # QT_TRANSLATE_NOOP went away is shown untranslated.
            for name, source, _comment in sorted(keys(ET.parse(catalogue(lang))) - keys(tree)):
                failures.append("%s [%s] %r: no longer marked in the sources (mark it again, or run update "
                                "if the text is gone)" % (lang, name, source[:60]))
            for name, msg in messages(tree):
                source = text_of(msg, "source")
                where = "%s [%s] %r" % (lang, name, source[:60])
                if unfinished(msg):
                    failures.append(where + ": unfinished")
                    continue
                tr = msg.find("translation")
                texts = [n.text or "" for n in tr.findall("numerusform")] if msg.get("numerus") == "yes" else [tr.text or ""]
                for t in texts:
                    if not t.strip():
                        failures.append(where + ": empty translation")
                    elif placeholders(t) != placeholders(source):
                        failures.append(where + ": placeholders %s, source has %s" % (placeholders(t), placeholders(source)))
            out = subprocess.run([os.path.join(QT_BIN, "lrelease"), copy, "-qm", copy[:-3] + ".qm"],
                                 capture_output=True, text=True)
            m = re.search(r"(\d+) unfinished", out.stdout)
            if out.returncode != 0 or (m and m.group(1) != "0"):
                failures.append("%s: lrelease: %s" % (lang, out.stdout.strip() + out.stderr.strip()))
    for f in failures[:200]:
        print(f)
    if failures:
        print("%d problems in the catalogues" % len(failures))
        return 1
    print("%d catalogues complete" % len(languages()))
    return 0


def main():
    commands = {"update": cmd_update, "export": cmd_export, "import": cmd_import, "check": cmd_check}
    if len(sys.argv) < 2 or sys.argv[1] not in commands:
        sys.exit(__doc__)
    sys.exit(commands[sys.argv[1]](sys.argv[2:]) or 0)


if __name__ == "__main__":
    main()
