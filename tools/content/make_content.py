#!/usr/bin/env python3
"""Writes the game's sample tables under Resources/ from the data modules here.

Run from anywhere: python3 tools/content/make_content.py
The output is committed; running it again gives the same bytes.
"""

import importlib
import os
import plistlib
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
RESOURCES = os.path.join(ROOT, "Resources")
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)

import characters  # noqa: E402

ROUTE_MODULES = [
    (1, "route_natsuki"),
    (2, "route_riku"),
    (3, "route_yu"),
    (4, "route_akihito"),
    (5, "route_kazuaki"),
    (6, "route_takuma"),
    (7, "route_terada"),
    (8, "route_izumi"),
]

# Who opens when a character's happy ending is cleared for the first time; the eighth
# opens by the count of cleared characters instead.
NEXT_OPEN = {1: 4, 2: 5, 3: 6, 4: 7}


def write_plist(rel_path, value):
    path = os.path.join(RESOURCES, rel_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = plistlib.dumps(value, fmt=plistlib.FMT_XML, sort_keys=True)
    old = None
    if os.path.exists(path):
        with open(path, "rb") as f:
            old = f.read()
    if old != data:
        with open(path, "wb") as f:
            f.write(data)
    print("wrote" if old != data else "same ", rel_path)


def load_module(name):
    try:
        return importlib.import_module(name)
    except ModuleNotFoundError as err:
        if err.name == name:
            return None
        raise


def build_game_text():
    text = {
        "Prologue": [
            "新学期开始了。",
            "手机里多了一个叫LIME的聊天软件。",
            "●●●的故事，从一条消息开始。",
        ],
        "Ending": [
            "每一次聊天，都是一段回忆。",
            "谢谢你陪伴大家走到这里。",
        ],
        "NextOpenRelationship": {
            str(src): {"RelationshipID": dst} for src, dst in NEXT_OPEN.items()
        },
    }
    for relation, module_name in ROUTE_MODULES:
        module = load_module(module_name)
        if module is not None:
            text[str(relation)] = module.ROUTE
    return text


def main():
    write_plist("GameText/CharacterList.plist", characters.build_character_list())
    write_plist("GameText/GameText.plist", build_game_text())
    for module_name, builders in (("tables", "build_all"), ("stories", "build_all")):
        module = load_module(module_name)
        if module is not None:
            for rel_path, value in getattr(module, builders)():
                write_plist(rel_path, value)
    pictures = load_module("pictures")
    if pictures is not None:
        pictures.write_list(os.path.join(HERE, "pictures.txt"))


if __name__ == "__main__":
    main()
