#!/usr/bin/env python3
"""Fills the English .ts from translation tables (tab-separated: file, line,
japanese, english, note): each unfinished message whose source is in a table
takes its English. Used once to bring a written translation in; from then on
the .ts file is the text itself, and lupdate keeps it in step with the code.

    import_tsv.py i18n/tsugemi_en.ts table.tsv [more.tsv ...]
"""
import sys
import xml.etree.ElementTree as ET

# Where one Japanese text has two Englishes, the context says which.
CONTEXT_FILES = {
    "Album": "album/form6_album.cpp",
    "ReaderMenu": "reader/reader_menu.cpp",
}


def unescape(text):
    return text.replace("\\r\\n", "\r\n").replace("\\u3000", "\u3000")


def read_tables(paths):
    table = {}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            next(f)
            for row in f:
                cols = row.rstrip("\n").split("\t")
                if len(cols) < 4:
                    continue
                source, english = unescape(cols[2]), unescape(cols[3])
                if english:
                    table.setdefault(source, []).append((cols[0], english))
    return table


def text_of(element):
    """An element's text with the characters lupdate writes as <byte value="xd"/>."""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            text += chr(int(child.get("value").lstrip("x"), 16))
        text += child.tail or ""
    return text


def set_text(element, text):
    """The other way round: a carriage return becomes a <byte> element."""
    parts = text.split("\r")
    element.text = parts[0]
    for part in parts[1:]:
        byte = ET.SubElement(element, "byte", {"value": "xd"})
        byte.tail = part


def choose(context, candidates):
    englishes = {e for _, e in candidates}
    if len(englishes) == 1:
        return englishes.pop()
    wanted = CONTEXT_FILES.get(context)
    for file, english in candidates:
        if file == wanted:
            return english
    return candidates[0][1]


def main():
    ts_path, tables = sys.argv[1], sys.argv[2:]
    table = read_tables(tables)
    tree = ET.parse(ts_path)
    missing = []
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = text_of(message.find("source"))
            translation = message.find("translation")
            if translation.get("type") != "unfinished":
                continue
            if source in table:
                set_text(translation, choose(name, table[source]))
                del translation.attrib["type"]
            else:
                missing.append((name, source))
    with open(ts_path, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(f, encoding="utf-8", xml_declaration=False)
    for name, source in missing:
        print("%s\t%s" % (name, source.replace("\r\n", "\\r\\n")))


if __name__ == "__main__":
    main()
