#!/usr/bin/env python3
"""Every text the program's code asks for exists, translated, in every
language.

Scans the sources for the texts they look up, with their contexts:
tr("key") inside a class's code (the class is the context),
QCoreApplication::translate("Context", "key"), translate(context, "key")
with `const char* context = "Context";` before it in the file, the file's
own one-line wrappers around translate with a fixed context, and the
<string>s of the Designer forms (the form's class is the context). Then
reads every area's translation files of each language key, merged as the
build merges them, and reports each text that is missing, empty or marked
unfinished in some language.

Usage: translation_keys_test.py SOURCE_ROOT
"""
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

LANGUAGE_KEYS = ["zh_chs", "zh_cht", "en", "france", "german", "japanese", "spanish", "italian", "russian",
                 "polish", "ukrainian", "czech", "turkish", "dutch", "indonesian", "finnish"]
SCANNED = ["zrktwinclient", "platform", "ZRServiceDiscovery", "ZRKTRemoteControlTool", "ZRKTRemoteControlService"]

STRING = r'"((?:[^"\\]|\\.)*)"'
EXPLICIT = re.compile(r'\b(?:QCoreApplication|QApplication|QGuiApplication)::translate\(\s*' + STRING + r'\s*,\s*' + STRING)
BY_VARIABLE = re.compile(r'\btranslate\(\s*([A-Za-z_]\w*)\s*,\s*' + STRING)
CONTEXT_VARIABLE = re.compile(r'\bconst\s+char\s*\*\s*(?:const\s+)?([A-Za-z_]\w*)\s*=\s*' + STRING)
WRAPPER = re.compile(r'\b([A-Za-z_]\w*)\s*\(\s*const\s+char\s*\*\s*(\w+)\s*\)\s*\{\s*return\s+'
                     r'(?:QCoreApplication|QApplication)::translate\(\s*' + STRING + r'\s*,\s*\2\s*\)')
TR = re.compile(r'(?<![\w:.>])tr\(\s*' + STRING)
METHOD = re.compile(r'^[A-Za-z_][\w:<>,\s\*&]*?\b([A-Za-z_]\w*)::~?[A-Za-z_]\w*\s*\(', re.M)
CLASS = re.compile(r'^\s*class\s+([A-Za-z_]\w*)\b[^;]*$', re.M)


def strip_comments(text):
    text = re.sub(r'/\*.*?\*/', lambda m: '\n' * m.group(0).count('\n'), text, flags=re.S)
    return re.sub(r'//[^\n]*', '', text)


def enclosing(pattern, text, offset):
    name = None
    for match in pattern.finditer(text, 0, offset):
        name = match.group(1)
    return name


def scan_source(path, wanted, problems):
    text = strip_comments(open(path, encoding="utf-8", errors="replace").read())
    for match in EXPLICIT.finditer(text):
        wanted.setdefault((match.group(1), match.group(2)), path)
    for match in BY_VARIABLE.finditer(text):
        context = enclosing(re.compile(r'\bconst\s+char\s*\*\s*(?:const\s+)?' + match.group(1) + r'\s*=\s*' + STRING),
                            text, match.start())
        if context:
            wanted.setdefault((context, match.group(2)), path)
    for wrapper in WRAPPER.finditer(text):
        for call in re.finditer(r'(?<![\w:.>])' + wrapper.group(1) + r'\(\s*' + STRING, text):
            wanted.setdefault((wrapper.group(3), call.group(1)), path)
    header = path.endswith(".h")
    for match in TR.finditer(text):
        context = enclosing(CLASS if header else METHOD, text, match.start())
        if not context:
            problems.append("%s: tr(\"%s\") outside any class" % (path, match.group(1)))
            continue
        wanted.setdefault((context, match.group(1)), path)


def scan_form(path, wanted):
    root = ET.parse(path).getroot()
    form_class = root.findtext("class")
    for string in root.iter("string"):
        if string.get("notr") == "true" or not (string.text or "").strip():
            continue
        wanted.setdefault((form_class, string.text), path)


def read_translations(paths):
    texts = {}
    for path in paths:
        for context in ET.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                translation = message.find("translation")
                done = translation is not None and translation.get("type") not in ("unfinished", "vanished", "obsolete")
                text = (translation.text or "") if translation is not None else ""
                if done and text.strip():
                    texts[(name, message.findtext("source"))] = text
    return texts


def main():
    root = sys.argv[1]
    wanted, problems = {}, []
    for folder in SCANNED:
        for path in glob.glob(os.path.join(root, folder, "**", "*"), recursive=True):
            if "/tests/" in path or not os.path.isfile(path):
                continue
            if path.endswith((".cpp", ".h")):
                scan_source(path, wanted, problems)
            elif path.endswith(".ui"):
                scan_form(path, wanted)
    if len(wanted) < 50:
        problems.append("only %d texts found in the sources: the scan is broken" % len(wanted))
    translations = os.path.join(root, "zrktwinclient", "Resources", "translations")
    for key in LANGUAGE_KEYS:
        name = "zrkt_win_client_%s.ts" % key
        files = [os.path.join(translations, name)] + sorted(glob.glob(os.path.join(translations, "*", name)))
        texts = read_translations(f for f in files if os.path.exists(f))
        for (context, source), path in sorted(wanted.items()):
            if (context, source) not in texts:
                problems.append("%s: no translation of %s/%s (asked for in %s)" %
                                (key, context, source, os.path.relpath(path, root)))
    for problem in problems:
        print(problem)
    print("%d texts asked for by the code, checked in %d languages: %s" %
          (len(wanted), len(LANGUAGE_KEYS), "FAIL" if problems else "PASS"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
