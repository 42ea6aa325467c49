#!/usr/bin/env python3
"""Converts a Qt .ts translation file into the page's JSON: {context: {source: translation}}.

Only finished translations are taken, as lrelease does; the page shows the English text for
the rest. Usage: ts_to_json.py IN.ts OUT.json"""
import json
import os
import sys
import xml.etree.ElementTree as ElementTree


def convert(ts_path):
    contexts = {}
    for context in ElementTree.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name", "")
        messages = contexts.setdefault(name, {})
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished",
                                                                   "obsolete"):
                continue
            if translation.text:
                messages[message.findtext("source", "")] = translation.text
    return contexts


def main():
    source, target = sys.argv[1], sys.argv[2]
    os.makedirs(os.path.dirname(target), exist_ok=True)
    text = json.dumps(convert(source), ensure_ascii=False, sort_keys=True, separators=(",", ":"))
    partial = target + ".part"
    with open(partial, "w", encoding="utf-8") as out:
        out.write(text)
    os.replace(partial, target)


if __name__ == "__main__":
    main()
