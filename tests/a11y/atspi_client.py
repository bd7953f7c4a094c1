#!/usr/bin/python3
"""The game as a screen reader finds it.

An AT-SPI client (pyatspi, Debian's python3-pyatspi), as Orca is one, on the
accessibility bus of a private D-Bus session (run this under
dbus-run-session), reads the game on a real X server (Xvfb, with openbox)
while it is played with keys alone:
  - the title and the setup dialog: their texts and buttons, the focus on
    Start and on OK!, and each window no longer showing once closed;
  - the main screen, line after line: the message window holds the line the
    transcript says was shown, its speaker as its name, the name tag the
    speaker, and an event carries each new line (the text inserted into the
    message window, and the announcement that a screen reader speaks);
  - the pictures' descriptions, the phone's date and its ring;
  - the first choice: where the pair stand is said, and the focus is on a
    destination button.

    atspi_client.py GAME ASSET_DIR
Exit status 0 when all is as it should be, 1 on the first thing that is not,
77 when a tool it needs is missing.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as e:
    print("skipped: python3-pyatspi is missing (tools/setup.sh --for-tests installs it):", e)
    sys.exit(77)

for tool in ("Xvfb", "openbox", "xdotool"):
    if not shutil.which(tool):
        print("skipped: %s is missing (tools/setup.sh --for-tests installs it)" % tool)
        sys.exit(77)

GAME, ASSETS = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
passed = 0


def check(condition, what):
    global passed
    if not condition:
        raise AssertionError(what)
    passed += 1
    print("ok -", what, flush=True)


# ---- the desktop and the game --------------------------------------------

work = tempfile.mkdtemp(prefix="tsugemi-atspi-")
os.makedirs(os.path.join(work, "config"))
with open(os.path.join(work, "config", "Velkora.conf"), "w") as f:
    f.write("[Tsugemi]\nWindowScale=1\n")
program = os.path.join(work, "tsugemi")  # the day's plan is written beside it
shutil.copy(GAME, program)
transcript = os.path.join(work, "transcript.tsv")

read_fd, write_fd = os.pipe()
server = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-nolisten", "tcp", "-screen", "0", "1280x1024x24"],
                          pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
os.close(write_fd)
display = ":" + os.read(read_fd, 16).decode().strip()
env = dict(os.environ, DISPLAY=display)
window_manager = subprocess.Popen(["openbox", "--sm-disable"], env=env, stderr=subprocess.DEVNULL)
time.sleep(0.5)

game_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", SDL_AUDIODRIVER="dummy",
                XDG_CONFIG_HOME=os.path.join(work, "config"), XDG_DATA_HOME=os.path.join(work, "data"),
                TSUGEMI_DESIGN_DIR=os.path.join(ASSETS, "design"))
game = None


def finish():
    for p in (game, window_manager, server):
        if p and p.poll() is None:
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
    shutil.rmtree(work, ignore_errors=True)


def key(name):
    subprocess.run(["xdotool", "key", name], env=env, check=True)


def records():
    out = []
    try:
        with open(transcript, encoding="utf-8") as f:
            for raw in f.read().split("\n"):
                parts = raw.split("\t")
                if len(parts) >= 3:
                    out.append((parts[0], parts[1].replace("\\n", "\n").replace("\\r", "\r"),
                                parts[2].replace("\\n", "\n").replace("\\r", "\r")))
    except FileNotFoundError:
        pass
    return out


def lines_shown(rs):
    return [r for r in rs if r[0] in ("say", "narrate")]


# ---- the accessibility bus -----------------------------------------------

events = []


def on_event(e):
    try:
        source = e.source
        role, name = source.getRole(), source.name
        description = source.description
    except Exception:
        role, name, description = None, "", ""
    data = e.any_data if isinstance(e.any_data, str) else None
    events.append((e.type, role, name, description, e.detail1, data))


for kind in ("object:text-changed:insert", "object:state-changed:showing", "object:state-changed:focused"):
    pyatspi.Registry.registerEventListener(on_event, kind)


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.time() >= end:
            return
        time.sleep(0.01)


def wait_until(what, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        pump(0.05)
        found = what()
        if found:
            return found
    return None


def the_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Tsugemi":
            return app
    return None


def frames(app):
    return [app.getChildAtIndex(i) for i in range(app.childCount)]


def showing(acc):
    acc.clearCache()
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def frame_named(app, pattern, want_showing=True):
    for f in frames(app):
        if f is not None and re.search(pattern, f.name or "") and showing(f) == want_showing:
            return f
    return None


def descendants(root, role=None):
    return pyatspi.findAllDescendants(root, lambda a: role is None or a.getRole() == role)


def text_of(acc):
    try:
        return acc.queryText().getText(0, -1)
    except NotImplementedError:
        return acc.name


def labels(frame):
    return {text_of(a) for a in descendants(frame, pyatspi.ROLE_LABEL)}


def by_description(frame, description):
    for a in descendants(frame, pyatspi.ROLE_LABEL):
        if a.description == description:
            return a
    return None


def announcements():
    return [e[2] for e in events if e[0] == "object:state-changed:showing" and e[1] == pyatspi.ROLE_NOTIFICATION and e[4] == 1]


try:
    game = subprocess.Popen([program, "--seed", "3", "--transcript", transcript], cwd=ASSETS, env=game_env,
                            stderr=subprocess.PIPE)
    app = wait_until(the_app)
    check(app is not None, "the game is on the accessibility bus as Tsugemi")

    # The title.
    title = wait_until(lambda: frame_named(app, "^トワリコ ～"))
    check(title is not None, "the title window is showing")
    buttons = {b.name: b for b in descendants(title, pyatspi.ROLE_PUSH_BUTTON)}
    check({"Start", "ヘルプ"} <= set(buttons), "the title's buttons: %s" % sorted(buttons))
    check(buttons["ヘルプ"].description == "このゲームのHELP(説明書)を表示します", "the help button says what it does")
    check(wait_until(lambda: buttons["Start"].getState().contains(pyatspi.STATE_FOCUSED), 5), "Start has the focus")
    pictures = descendants(title, pyatspi.ROLE_IMAGE)
    check([p.name for p in pictures] == ["トワリコ ～ ツゲミの一日"], "the title picture is named by the title")
    key("Return")

    # The setup dialog.
    setup = wait_until(lambda: frame_named(app, "ゲーム設定"))
    check(setup is not None, "the setup dialog is showing")
    check(wait_until(lambda: frame_named(app, "^トワリコ ～", want_showing=False), 5) is not None,
          "the title window, closed by Start, is no longer showing")
    check({"ゲームの設定をしましょう。", "あなたは…", "あなたはゲーム中で片思いの「宏子ちゃん」とデートをします。",
           "あなたのお名前を教えてください。", "くん"} <= labels(setup), "the setup dialog's texts: %s" % sorted(labels(setup)))
    options = {o.name: o.getState().contains(pyatspi.STATE_CHECKED) for o in descendants(setup, pyatspi.ROLE_RADIO_BUTTON)}
    check(options == {"おとこのこ": True, "おんなのこ": False}, "whom to play: %s" % options)
    boxes = descendants(setup, pyatspi.ROLE_TEXT)
    check([(b.name, text_of(b)) for b in boxes] == [("あなたのお名前を教えてください。", "明博")],
          "the name box, asked for by its prompt, holds the name")
    ok = [b for b in descendants(setup, pyatspi.ROLE_PUSH_BUTTON) if b.name == "OK!"]
    check(len(ok) == 1 and wait_until(lambda: ok[0].getState().contains(pyatspi.STATE_FOCUSED), 5), "OK! has the focus")
    key("Return")

    # The main screen, line after line.
    main = wait_until(lambda: frame_named(app, "^トワリコ$"))
    check(main is not None, "the main screen is showing")
    check(wait_until(lambda: frame_named(app, "ゲーム設定", want_showing=False), 5) is not None,
          "the setup dialog, closed by OK!, is no longer showing")
    message = by_description(main, "メッセージ")
    name_tag = by_description(main, "名前")
    phone = [a for a in descendants(main, pyatspi.ROLE_LABEL) if a.description == "ケータイの画面"]
    scene = [p for p in descendants(main, pyatspi.ROLE_IMAGE) if p.name == "場面の絵"]
    if os.environ.get("ATSPI_DEBUG"):
        for a in descendants(main):
            print("  ", a.getRoleName(), repr(a.name), repr(a.description), a.getState().contains(pyatspi.STATE_SHOWING))
    check(message is not None and name_tag is not None and len(phone) == 2 and len(scene) == 1,
          "the message window, the name tag, the phone's two lines and the scene picture are there")
    check(sorted(p.name for p in descendants(main, pyatspi.ROLE_IMAGE)) == ["ツゲミMAP", "場面の絵"],
          "the badge, the papers, the map's markers and the bus are left out as decoration")
    check(re.fullmatch(r"\d\d/\d{1,2}/\d{1,2}", text_of(phone[0]) or "") is not None, "the phone shows the date: %s" % text_of(phone[0]))

    descriptions = set()
    rung = False
    for n in range(1, 9):
        shown = wait_until(lambda: len(lines_shown(records())) >= n and lines_shown(records()), 10)
        check(shown, "line %d was shown" % n)
        kind, who, line = shown[n - 1]
        expected = line.replace("\r\n", "\n")
        said = "%s：%s" % (who, line.replace("\r\n", " ")) if who else line.replace("\r\n", " ")
        check(wait_until(lambda: text_of(message) == expected, 5), "line %d: the message window holds it" % n)
        message.clearCache()
        check(message.name == who, "line %d: its speaker %r is the message window's name" % (n, who))
        check(text_of(name_tag) == who, "line %d: the name tag shows %r" % (n, who))
        check(wait_until(lambda: [e for e in events if e[0] == "object:text-changed:insert" and e[5] == expected], 5),
              "line %d: an event carried it into the message window" % n)
        heard = wait_until(lambda: [a for a in announcements() if said in a], 5)
        check(heard, "line %d: it was announced, speaker first: %s" % (n, said))
        for a in announcements():
            if a.startswith("絵："):
                descriptions.add(a.split("　")[0])
            if "着信:美穂" in a:
                rung = True
        scene[0].clearCache()
        descriptions.add("絵：" + scene[0].description)
        if not rung:
            rung = text_of(phone[1]) == "着信:美穂"
        key("n")
    check(len(descriptions) >= 2, "two pictures came with their descriptions: %s" % sorted(descriptions))
    check(rung and [a for a in announcements() if "ケータイが鳴っている。着信:美穂" in a], "the phone's ring was announced")

    # On to the first choice.
    for _ in range(60):
        rs = records()
        if any(r[0] == "choose" for r in rs):
            break
        count = len(lines_shown(rs))
        key("n")
        wait_until(lambda: len(lines_shown(records())) > count or any(r[0] == "choose" for r in records()), 5)
    check(any(r[0] == "choose" for r in records()), "the first choice was offered")
    focused = wait_until(lambda: [b for b in descendants(main, pyatspi.ROLE_PUSH_BUTTON)
                                  if b.getState().contains(pyatspi.STATE_FOCUSED)], 5)
    check(focused and focused[0].name == "嵐山", "the focus is on the first destination: %s" % [b.name for b in focused or []])
    check(wait_until(lambda: [a for a in announcements() if "行き先を選ぶ。いまいるのはツゲミ駅。" in a and "嵐山" in a], 5),
          "the choice and where the pair stand were announced")
    shown_frames = [f.name for f in frames(app) if f is not None and showing(f)]
    check(shown_frames == ["トワリコ"], "only the main screen is showing: %s" % shown_frames)

    game.send_signal(signal.SIGTERM)
    check(game.wait(10) == 0, "the game ended on SIGTERM")
    print("%d passed, 0 failed" % passed)
    status = 0
except AssertionError as failure:
    print("FAIL -", failure, flush=True)
    if game and game.poll() is None:
        game.send_signal(signal.SIGTERM)
    if game:
        try:
            print(game.communicate(timeout=10)[1].decode(errors="replace")[-2000:])
        except subprocess.TimeoutExpired:
            pass
    print("%d passed, 1 failed" % passed)
    status = 1
finally:
    finish()
sys.exit(status)
