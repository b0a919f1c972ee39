#!/usr/bin/env python3
"""Checks that the program's folders depend on each other one way only.

Reads every '#include "folder/..."' line of the program's sources and every
target_link_libraries() of its CMake files, maps both ends to their folder
(its "unit"), and fails when an edge goes up the layer order below, when one
column of the pages uses the other beyond the crossings allowed below, when
the emulator is used outside the tests and the demo, when a folder is not in
the table, or when units form a circle (same-layer units may use each other
one way only).

    check_layers.py ROOT                check the tree at ROOT
    check_layers.py --self-test         check the checker on small made-up trees

tests/ and bench/ may include and link anything and are not read.
"""

import argparse
import os
import re
import sys
import tempfile

# Lowest first. A unit may use units of its own layer (without a circle) and
# of the layers below it.
LAYERS = [
    ["platform", "resources"],
    ["device/model"],
    ["texts"],
    ["device/access", "device/download", "settings/catalogue"],
    ["wizard"],
    # The pages and their parts, in two columns read downwards, each in its
    # real order: the settings list control, its builder, the settings pages
    # and the list's interaction with them; recognition, the firmware update
    # (which reads recognition's results), the backup view (over the
    # builder's probes) and the restore page (over the update, the backup
    # view and the list).
    ["settings/list", "recognition"],
    ["settings/builder", "firmware_update"],
    ["settings/pages", "backup_info_view"],
    ["settings/interaction", "firmware_restore"],
    ["app"],
    ["demo"],
]

# The two columns of the pages. The settings column uses nothing of the
# firmware column; the firmware column uses of the settings column only the
# list control and its builder, in which the restore page shows an archive's
# settings (the backup view over the builder's probes).
SETTINGS_COLUMN = {"settings/list", "settings/builder", "settings/pages", "settings/interaction"}
FIRMWARE_COLUMN = {"recognition", "firmware_update", "backup_info_view", "firmware_restore"}
FIRMWARE_MAY_USE_OF_SETTINGS = {"settings/list", "settings/builder"}

# The emulator sits under the seams: it may use these units, and only the
# tests, the bench and the demo program may use it.
EMULATOR = "emulator"
EMULATOR_MAY_USE = {"platform", "resources", "device/model", "texts", "device/access"}
EMULATOR_USERS_UNITS = {"demo"}
EMULATOR_USERS_TARGETS = {"VelacorDemo"}

NOT_READ = {"tests", "bench", "tools", "cmake", "run", "build"}
SOURCE_SUFFIXES = (".h", ".hpp", ".c", ".cc", ".cpp", ".rc")
CMAKE_NAMES = ("CMakeLists.txt",)
CMAKE_SUFFIXES = (".cmake",)

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
ADD_TARGET = re.compile(r"\badd_(library|executable)\s*\(\s*([A-Za-z0-9_.+-]+)", re.IGNORECASE)
LINK = re.compile(r"\btarget_link_libraries\s*\(([^)]*)\)", re.IGNORECASE | re.DOTALL)
LINK_KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE", "LINK_PUBLIC", "LINK_PRIVATE", "LINK_INTERFACE_LIBRARIES"}


def level_of():
    levels = {}
    for index, units in enumerate(LAYERS):
        for unit in units:
            levels[unit] = index
    return levels


LEVELS = level_of()
KNOWN_UNITS = set(LEVELS) | {EMULATOR}


def unit_of(relative_path):
    """The unit a path belongs to: the longest known folder prefix, else its top folder."""
    parts = relative_path.replace("\\", "/").split("/")
    for depth in range(len(parts) - 1, 0, -1):
        candidate = "/".join(parts[:depth])
        if candidate in KNOWN_UNITS:
            return candidate
    return parts[0] if len(parts) > 1 else None


def program_files(root):
    for top in sorted(os.listdir(root)):
        path = os.path.join(root, top)
        if top.startswith(".") or top in NOT_READ or not os.path.isdir(path):
            continue
        for folder, dirs, files in os.walk(path):
            dirs[:] = sorted(d for d in dirs if not d.startswith("."))
            for name in sorted(files):
                full = os.path.join(folder, name)
                yield os.path.relpath(full, root).replace(os.sep, "/"), full


def read_text(path):
    with open(path, encoding="utf-8", errors="replace") as handle:
        return handle.read()


def strip_cmake_comments(text):
    return "\n".join(line.split("#", 1)[0] for line in text.splitlines())


def collect(root):
    """Edges (from unit, to unit, where, kind) and the units seen."""
    edges = []
    units = set()
    targets = {}  # CMake target -> (unit, kind, file)
    links = []    # (target, dependency, file)
    for relative, full in program_files(root):
        unit = unit_of(relative)
        if unit is None:
            continue
        name = os.path.basename(relative)
        if name.endswith(SOURCE_SUFFIXES):
            units.add(unit)
            for included in INCLUDE.findall(read_text(full)):
                if "/" not in included:
                    continue
                target_unit = unit_of(included)
                if target_unit in NOT_READ or target_unit is None:
                    continue
                edges.append((unit, target_unit, relative, "include", included))
        elif name in CMAKE_NAMES or name.endswith(CMAKE_SUFFIXES):
            units.add(unit)
            text = strip_cmake_comments(read_text(full))
            for kind, target in ADD_TARGET.findall(text):
                targets[target] = (unit, kind.lower(), relative)
            for body in LINK.findall(text):
                words = body.split()
                if not words:
                    continue
                for dependency in words[1:]:
                    if dependency.upper() not in LINK_KEYWORDS:
                        links.append((words[0], dependency, relative))
    for target, dependency, relative in links:
        if target not in targets or dependency not in targets:
            continue  # system libraries, test targets
        from_unit = targets[target][0]
        to_unit = targets[dependency][0]
        edges.append((from_unit, to_unit, relative, "link", target + " -> " + dependency))
    return edges, units, targets


def check_edge(edge, targets):
    source, target, where, kind, what = edge
    if source == target:
        return None
    if target == EMULATOR:
        demo = source in EMULATOR_USERS_UNITS or (
            kind == "link" and what.split(" -> ")[0] in EMULATOR_USERS_TARGETS)
        return None if demo else "only the tests and the demo may use the emulator"
    if source == EMULATOR:
        return None if target in EMULATOR_MAY_USE else "the emulator may use only the units under the seams"
    if source not in LEVELS:
        return "folder '%s' is not in the layer table" % source
    if target not in LEVELS:
        return "folder '%s' is not in the layer table" % target
    if LEVELS[target] > LEVELS[source]:
        return "a lower layer uses a higher one"
    if source in SETTINGS_COLUMN and target in FIRMWARE_COLUMN:
        return "the settings column uses the firmware column"
    if source in FIRMWARE_COLUMN and target in SETTINGS_COLUMN and target not in FIRMWARE_MAY_USE_OF_SETTINGS:
        return "the firmware column uses the settings column beyond its list and builder"
    return None


def find_circles(edges):
    graph = {}
    for source, target, _, _, _ in edges:
        if source == target:
            continue
        graph.setdefault(source, set()).add(target)
        graph.setdefault(target, set())
    # Tarjan's strongly connected components.
    index = {}
    low = {}
    stack = []
    on_stack = set()
    circles = []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for successor in sorted(graph[node]):
            if successor not in index:
                visit(successor)
                low[node] = min(low[node], low[successor])
            elif successor in on_stack:
                low[node] = min(low[node], index[successor])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                circles.append(sorted(component))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return circles


def check(root):
    """List of problems (empty when the tree is sound)."""
    edges, units, targets = collect(root)
    problems = []
    for unit in sorted(units):
        if unit not in KNOWN_UNITS:
            problems.append("folder '%s' is not in the layer table of tools/check_layers.py" % unit)
    for edge in edges:
        reason = check_edge(edge, targets)
        if reason:
            source, target, where, kind, what = edge
            problems.append("%s: %s %s (%s -> %s): %s" % (where, kind, what, source, target, reason))
    for circle in find_circles(edges):
        involved = sorted({"%s (%s %s)" % (e[2], e[3], e[4]) for e in edges
                           if e[0] in circle and e[1] in circle and e[0] != e[1]})
        problems.append("circle between %s:\n    %s" % (", ".join(circle), "\n    ".join(involved)))
    return problems


# --- Self-test ---------------------------------------------------------------

SOUND_TREE = {
    "platform/afx/CWnd.h": "",
    "platform/CMakeLists.txt": "add_library(afx STATIC a.cpp)\n",
    "device/model/DeviceProfile.h": '#include "platform/afx/CWnd.h"\n',
    "device/model/CMakeLists.txt": "add_library(device_model STATIC m.cpp)\n"
                                   "target_link_libraries(device_model PUBLIC afx)\n",
    "device/access/Channel.h": '#include "device/model/DeviceProfile.h"\n',
    "device/access/CMakeLists.txt": "add_library(device_access STATIC c.cpp)\n"
                                    "target_link_libraries(device_access PUBLIC device_model)\n",
    "texts/SubPageNames.h": '#include "device/model/DeviceProfile.h"\n',
    "texts/CMakeLists.txt": "add_library(texts STATIC t.cpp)\ntarget_link_libraries(texts PUBLIC device_model afx)\n",
    "wizard/CWizardPage.h": '#include "device/access/Channel.h"\n#include "resources/Page_rc.h"\n',
    "wizard/CMakeLists.txt": "add_library(wizard STATIC w.cpp)\n"
                             "target_link_libraries(wizard PUBLIC device_access texts)\n",
    "resources/Page_rc.h": "",
    "firmware_update/Update.h": '#include "wizard/CWizardPage.h"\n',
    "firmware_update/CMakeLists.txt": "add_library(firmware_update STATIC u.cpp)\n"
                                      "target_link_libraries(firmware_update PUBLIC wizard)\n",
    "firmware_restore/Restore.h": '#include "firmware_update/Update.h"\n'
                                  '#include "settings/list/CConfigListCtrl.h"\n',
    "firmware_restore/CMakeLists.txt": "add_library(firmware_restore STATIC r.cpp)\n"
                                       "target_link_libraries(firmware_restore PUBLIC firmware_update wizard)\n",
    "emulator/Model.h": '#include "device/model/DeviceProfile.h"\n',
    "emulator/CMakeLists.txt": "add_library(emulator STATIC e.cpp)\ntarget_link_libraries(emulator PUBLIC afx)\n",
    "settings/list/CConfigListCtrl.h": '#include "platform/afx/CWnd.h"\n',
    "settings/builder/ConfigListSink.h": '#include "settings/list/CConfigListCtrl.h"\n',
    "settings/pages/CDialogDeviceSetting.h": '#include "settings/builder/ConfigListSink.h"\n'
                                             '#include "wizard/CWizardPage.h"\n',
    "settings/interaction/GeneralPageListHost.h": '#include "settings/pages/CDialogDeviceSetting.h"\n',
    "app/Dialog.h": '#include "firmware_restore/Restore.h"\n'
                    '#include "settings/interaction/GeneralPageListHost.h"\n',
    "app/CMakeLists.txt": "add_library(app STATIC d.cpp)\n"
                          "target_link_libraries(app PUBLIC wizard firmware_restore comctl32)\n",
    "demo/DemoProgram.cpp": '#include "emulator/Model.h"\n#include "app/Dialog.h"\n',
    "demo/CMakeLists.txt": "add_executable(VelacorDemo DemoProgram.cpp)\n"
                           "target_link_libraries(VelacorDemo PRIVATE app emulator)\n",
    "tests/app/Test.cpp": '#include "app/Dialog.h"\n#include "emulator/Model.h"\n',
}

# Each case: what it adds to the sound tree, whether the check must fail, and
# a word the report must contain.
SELF_TEST_CASES = [
    ("sound tree", {}, False, ""),
    ("page includes the shell", {"firmware_update/Bad.cpp": '#include "app/Dialog.h"\n'}, True, "higher"),
    ("wizard includes a page", {"wizard/Bad.cpp": '#include "firmware_update/Update.h"\n'}, True, "higher"),
    ("pages of one layer include each other",
     {"firmware_restore/Bad.cpp": '#include "settings/interaction/GeneralPageListHost.h"\n',
      "settings/interaction/Bad.cpp": '#include "firmware_restore/Restore.h"\n'}, True, "circle"),
    ("split device: access and download include each other",
     {"device/access/A.h": '#include "device/download/B.h"\n',
      "device/download/B.h": '#include "device/access/A.h"\n'}, True, "circle"),
    ("model includes texts", {"device/model/Bad.h": '#include "texts/SubPageNames.h"\n'}, True, "higher"),
    ("files straight under device/", {"device/Loose.h": '#include "device/model/DeviceProfile.h"\n'},
     True, "layer table"),
    ("page links the shell", {"firmware_update/CMakeLists.txt":
                              "add_library(firmware_update STATIC u.cpp)\n"
                              "target_link_libraries(firmware_update PUBLIC wizard app)\n"}, True, "link"),
    ("list control includes the settings page",
     {"settings/list/Bad.cpp": '#include "settings/pages/CDialogDeviceSetting.h"\n'}, True, "higher"),
    ("builder includes the interaction",
     {"settings/builder/Bad.cpp": '#include "settings/interaction/GeneralPageListHost.h"\n'}, True, "higher"),
    ("recognition includes the update page", {"recognition/Bad.cpp": '#include "firmware_update/Update.h"\n'},
     True, "higher"),
    ("update includes the restore page", {"firmware_update/Bad.cpp": '#include "firmware_restore/Restore.h"\n'},
     True, "higher"),
    ("settings page includes recognition",
     {"settings/pages/Bad.cpp": '#include "recognition/Recognition.h"\n', "recognition/Recognition.h": ""},
     True, "settings column uses the firmware column"),
    ("restore page includes the settings page",
     {"firmware_restore/Bad.cpp": '#include "settings/pages/CDialogDeviceSetting.h"\n'}, True, "beyond"),
    ("backup view links the settings pages",
     {"backup_info_view/CMakeLists.txt": "add_library(backup_info_view STATIC b.cpp)\n"
                                         "target_link_libraries(backup_info_view PUBLIC settings)\n",
      "settings/pages/CMakeLists.txt": "add_library(settings STATIC s.cpp)\n"}, True, "beyond"),
    ("backup view uses the builder's probes",
     {"backup_info_view/Rows.h": '#include "settings/builder/ConfigListSink.h"\n'}, False, ""),
    ("files straight under settings/", {"settings/Loose.h": '#include "wizard/CWizardPage.h"\n'},
     True, "layer table"),
    ("the shell includes the demo", {"app/Bad.cpp": '#include "demo/DemoWalk.h"\n'}, True, "higher"),
    ("shell code uses the emulator", {"app/Dialog.cpp": '#include "emulator/Model.h"\n'}, True, "emulator"),
    ("program links the emulator", {"app/CMakeLists.txt":
                                    "add_library(app STATIC d.cpp)\n"
                                    "target_link_libraries(app PUBLIC wizard emulator)\n"}, True, "emulator"),
    ("folder outside the table", {"gadgets/G.h": '#include "wizard/CWizardPage.h"\n'}, True, "layer table"),
]


def write_tree(root, files):
    for relative, text in files.items():
        path = os.path.join(root, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as handle:
            handle.write(text)


def self_test():
    failures = []
    for name, extra, must_fail, word in SELF_TEST_CASES:
        with tempfile.TemporaryDirectory() as root:
            files = dict(SOUND_TREE)
            files.update(extra)
            write_tree(root, files)
            problems = check(root)
            report = "\n".join(problems)
            if must_fail and not problems:
                failures.append("%s: not reported" % name)
            elif not must_fail and problems:
                failures.append("%s: reported although sound:\n%s" % (name, report))
            elif must_fail and word not in report:
                failures.append("%s: report lacks '%s':\n%s" % (name, word, report))
    for failure in failures:
        print("FAILED " + failure)
    print("%d of %d self-test cases passed" % (len(SELF_TEST_CASES) - len(failures), len(SELF_TEST_CASES)))
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("root", nargs="?", help="the project's top folder")
    parser.add_argument("--self-test", action="store_true", help="check the checker on made-up trees")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    if not args.root:
        parser.error("ROOT is required")
    problems = check(args.root)
    for problem in problems:
        print(problem)
    if problems:
        print("%d layer problem(s)" % len(problems))
        return 1
    print("layers: no upward use and no circle")
    return 0


if __name__ == "__main__":
    sys.exit(main())
