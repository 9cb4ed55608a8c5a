#!/usr/bin/python3
"""The real program as Orca gets it: read and pressed over AT-SPI on its own accessibility bus.

Run under Xvfb and dbus-run-session (the session bus starts the AT-SPI bus and registry); the
program's path is the argument. Each check prints what it found where it fails; the exit status
is the number of failed checks, and every wait gives up after a few seconds.
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

WAIT = 10.0
failures = []
checks = 0


def check(condition, what):
    global checks
    checks += 1
    if not condition:
        failures.append(what)
        print("FAILED:", what, flush=True)


def pump(seconds=0.0):
    """Runs the main loop (which delivers AT-SPI events) for `seconds`, at least once."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(condition):
    end = time.monotonic() + WAIT
    while time.monotonic() < end:
        pump()
        if condition():
            return True
        time.sleep(0.05)
    return condition()


def states(obj):
    state_set = obj.get_state_set()
    return {s for s in (Atspi.StateType.ENABLED, Atspi.StateType.FOCUSABLE,
                        Atspi.StateType.SHOWING, Atspi.StateType.CHECKED,
                        Atspi.StateType.PRESSED) if state_set.contains(s)}


def descendants(obj):
    for i in range(obj.get_child_count()):
        child = obj.get_child_at_index(i)
        if child is not None:
            yield child
            yield from descendants(child)


def find_application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def act(obj, action_name):
    """Does the named action (Press, Toggle) through the Action interface."""
    names = [Atspi.Action.get_action_name(obj, i) for i in range(Atspi.Action.get_n_actions(obj))]
    check(action_name in names, f"{obj.get_name()} offers {action_name}: {names}")
    if action_name in names:
        Atspi.Action.do_action(obj, names.index(action_name))


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        app = None
        if wait_for(lambda: find_application(program.pid) is not None):
            app = find_application(program.pid)
        check(app is not None, "the program is on the accessibility bus")
        if app is None:
            return
        wait_for(lambda: any(o.get_role() == Atspi.Role.PUSH_BUTTON for o in descendants(app)))
        run_checks(app)
    finally:
        program.kill()
        program.wait(timeout=WAIT)


def run_checks(app):
    shown = [o for o in descendants(app) if Atspi.StateType.SHOWING in states(o)]
    by_name = {}
    for obj in shown:
        by_name.setdefault(obj.get_name(), []).append(obj)

    focusable = [o for o in shown if Atspi.StateType.FOCUSABLE in states(o)]
    names = [o.get_name() for o in focusable]
    shared = sorted({n for n in names if names.count(n) > 1})
    check(len(focusable) == 37, f"37 controls take the focus: {len(focusable)}")
    check(not shared, f"no two focusable controls share a name: {shared}")
    check("" not in names, "every focusable control has a name")

    def one(name):
        found = by_name.get(name, [])
        check(len(found) == 1, f"one object named {name}: {len(found)}")
        return found[0] if found else None

    roles = [
        ("直線", Atspi.Role.PUSH_BUTTON),
        ("メモ", Atspi.Role.PUSH_BUTTON),
        ("直線の色 赤", Atspi.Role.RADIO_BUTTON),
        ("太字 赤", Atspi.Role.RADIO_BUTTON),
        ("細字 消しゴム", Atspi.Role.RADIO_BUTTON),
        ("直線 1", Atspi.Role.CHECK_BOX),
        ("外側の図形の辺を増やす", Atspi.Role.PUSH_BUTTON),
        ("内側の図形の辺を減らす", Atspi.Role.PUSH_BUTTON),
        ("1260°", Atspi.Role.LABEL),
        ("図", Atspi.Role.IMAGE),
        ("記録の表", Atspi.Role.TABLE),
    ]
    for name, role in roles:
        obj = one(name)
        if obj is not None:
            check(obj.get_role() == role, f"{name} is a {role.value_nick}: {obj.get_role_name()}")
    check("°" not in by_name, "the degree sign alone is hidden: it is in the sum's name")

    memo, pen, clear_all, record = one("メモ"), one("太字 赤"), one("全消去"), one("記録")
    plus, figure, table = one("外側の図形の辺を増やす"), one("図"), one("記録の表")
    if None in (memo, pen, clear_all, record, plus, figure, table):
        return

    check(Atspi.StateType.ENABLED not in states(clear_all), "全消去 is disabled on an empty table")
    check(Atspi.StateType.ENABLED not in states(pen), "the pen's colours are disabled, pen off")
    check(not {Atspi.StateType.CHECKED, Atspi.StateType.PRESSED} & states(memo),
          "メモ is not pressed at start")

    events = []

    def heard(event):
        events.append((event.type, event.source.get_role(), event.source.get_name(),
                       event.detail1))

    listener = Atspi.EventListener.new(heard)
    for kind in ("object:state-changed:showing", "object:property-change:accessible-description",
                 "object:state-changed:checked"):
        listener.register(kind)
    pump(0.5)

    act(memo, "Toggle")
    check(wait_for(lambda: Atspi.StateType.CHECKED in states(memo)), "メモ toggled on is checked")
    check(Atspi.StateType.PRESSED in states(memo), "メモ toggled on is pressed")
    check(wait_for(lambda: Atspi.StateType.ENABLED in states(pen)), "the pen's colours enabled")
    check(wait_for(lambda: any(e[0] == "object:state-changed:checked" and e[2] == "メモ" and
                               e[3] == 1 for e in events)), f"メモ's state change is sent: {events}")
    act(memo, "Toggle")
    check(wait_for(lambda: Atspi.StateType.CHECKED not in states(memo)), "メモ toggled off")

    def announcements():
        return [e[2] for e in events if e[0] == "object:state-changed:showing" and
                e[1] == Atspi.Role.NOTIFICATION and e[3] == 1]

    check(wait_for(lambda: announcements() == ["メモをオンにしました。", "メモをオフにしました。"]),
          f"each switch of メモ is announced once: {announcements()}")

    del events[:]
    act(plus, "Press")
    check(wait_for(lambda: "五角形" in figure.get_description()),
          f"図 describes the new figure: {figure.get_description()}")
    check("1440°" in figure.get_description(), "図 says the new sum")
    check(wait_for(lambda: announcements() == ["外側の図形は五角形、角の和は1440°です。"]),
          f"the new sum is announced once: {announcements()}")
    check(any(e[0] == "object:property-change:accessible-description" and e[2] == "図"
              for e in events), f"図's new description is sent: {events}")

    act(record, "Press")
    check(wait_for(lambda: Atspi.StateType.ENABLED in states(clear_all)),
          "全消去 is enabled once a column is recorded")
    check(wait_for(lambda: "1回目は外側の図形 5" in table.get_description()),
          f"the table lists the recorded column: {table.get_description()}")
    listener.deregister("object:state-changed:showing")
    check_table(app, table, plus, record, clear_all, listener, events)


def table_contents(table):
    """The table as its Table interface gives it: row headings, column headings, the cells'
    texts (a cell that is not a table cell of the table, in its place, says so) and the number
    of the table's children."""
    rows, columns = Atspi.Table.get_n_rows(table), Atspi.Table.get_n_columns(table)
    cells = []
    for row in range(rows):
        for column in range(columns):
            cell = Atspi.Table.get_accessible_at(table, row, column)
            if cell is None:
                cells.append(None)
                continue
            index = cell.get_index_in_parent()
            placed = (cell.get_role() == Atspi.Role.TABLE_CELL and cell.get_parent() == table and
                      Atspi.Table.get_row_at_index(table, index) == row and
                      Atspi.Table.get_column_at_index(table, index) == column)
            cells.append(cell.get_name() if placed else
                         f"{cell.get_name()}: a {cell.get_role_name()} at index {index}")
    return ([Atspi.Table.get_row_description(table, r) for r in range(rows)],
            [Atspi.Table.get_column_description(table, c) for c in range(columns)],
            cells, table.get_child_count())


def check_table(app, table, plus, record, clear_all, listener, events):
    """Two columns recorded (a ＋ between them), one taken back, all cleared: the table's rows,
    columns and cells follow, and each change is sent as the table's children changing."""
    take_back = next((o for o in descendants(app) if o.get_name() == "戻る"), None)
    check(take_back is not None, "there is a 戻る button")
    if take_back is None:
        return
    rows = ["外側の図形", "内側の図形", "角の和"]
    inner = Atspi.Table.get_accessible_at(table, 1, 0).get_name()
    first = ["5", inner, "1440"]
    second = ["6", inner, "1620"]
    listener.register("object:children-changed")
    pump(0.5)

    def children_changed():
        return [e for e in events if e[0].startswith("object:children-changed") and
                e[1] == Atspi.Role.TABLE]

    steps = [
        ("the first column recorded", None, ["1回目"], [first]),
        ("a second column after ＋", (plus, record), ["1回目", "2回目"], [first, second]),
        ("戻る takes the second back", (take_back,), ["1回目"], [first]),
        ("全消去 clears it", (clear_all,), [], []),
    ]
    for what, presses, headings, columns in steps:
        del events[:]
        for button in presses or ():
            act(button, "Press")
            pump(0.2)
        cells = [columns[c][r] for r in range(len(rows)) for c in range(len(columns))]
        # A table without columns has no rows either.
        expected = (rows if columns else [], headings, cells, len(cells))
        check(wait_for(lambda: table_contents(table) == expected),
              f"{what}: {table_contents(table)} is {expected}")
        if presses:
            check(wait_for(lambda: children_changed()),
                  f"{what}: the table's children are sent as changed: {events}")
    listener.deregister("object:children-changed")


if __name__ == "__main__":
    main()
    print(f"screen reader checks: {checks - len(failures)} of {checks} passed")
    sys.exit(len(failures))
