#!/usr/bin/python3
"""Games played by ear, with the keyboard alone, as a blind player plays
them: every guess and score taken from what the voice spoke, never from
the screen or the bus. Prints every utterance of each game as the voice
spoke it, and what became of each result the game told.

    play_by_ear.py [--transcript FILE] PACE GAME...

PACE    waiting: hears every result to its end before the next key; moves
        the focus as soon as it hears the button's name.
        fluent: a key every 250 ms; after the fourth digit or an answer,
        Orca's "repeat last notification" (Insert+N in the tier's settings)
        cuts the result off and says it again, and the player goes on from
        what it said; at a game's end the last line of Orca's flat review
        (Insert+KP_Page_Up), the focus having moved, says the end again;
        after the lost game, flat review reads the board's first line, and
        goes down the first two columns guess by guess.
        At either pace, keypad Enter (Orca's "where am I") after Game 1's
        first guess and on Game 2's second move tells where the game stands.
GAME    game1-won; game1-lost, a first guess, 49 misses typed as fast as
        keys repeat with the last of them heard, and the 51st guess;
        game2:CODE, CODE on paper, answered honestly.

--transcript FILE  also writes FILE, in markdown, game by game: every key,
        every utterance the voice was asked to say with its start and end,
        and every line of Orca's braille display, with their times; and
        plays each game a few steps further, each told in the file with
        what was heard: Enter on the game's button, on a digit and on "<"
        (Game 1) or on an answer (Game 2), "where am I" (KP_Enter) after
        the first result, Orca's notification history after the game
        (its last notification, its previous one and its list of them),
        and a game abandoned by a key on its button. Without it the
        games are played as above, no step added.

Reads the voice's log ($QUORLENDIX_VOICE_LOG), Orca's debug output
($QUORLENDIX_ORCA_LOG), in which the tier's Orca customisations write
every stop of speech with its cause and every announcement it saved, and
the speech server's settings ($QUORLENDIX_SPEECH_SETTINGS), which name
its dictionaries of words for signs. Fails when a result is lost: told
and neither heard to its end nor cut off by the player's own key, not
shown on Orca's braille line, or gone from it within BRAILLE_KEPT seconds
while the player pressed nothing; and when the voice was asked to say a
sign's name that Orca never sent; and when a row that a burst of presses
overtook was spoken after the burst's last key.
"""
import os
import re
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import player  # noqa: E402  (the reasoning of a player by ear)

KEY_GAP = 0.25  # seconds between a fluent player's keys
ROW = ["Игра 1", "0", "1", "2", "3", "4", "5", "6", "<", "Игра 2"]  # the tab order
KEYS = {"<": "less"}
SPOKEN_NAMES = {"<": "Стереть цифру"}  # a button's name where a voice would read its caption as a sign
PATIENCE = 30  # seconds the player waits for what it expects to hear
COUNTS = {"одна": 1, "две": 2, "три": 3, "четыре": 4}
BRAILLE = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - BRAILLE LINE:  '(.*)'$")
BRAILLE_KEPT = 2.0  # seconds a result stays on the braille line, unless the player presses on
SENT = re.compile(r"SPEECH OUTPUT: '(.*?)'(?:\s|\{|$)")  # what Orca handed the speech server
SENT_BEGUN = re.compile(r"SPEECH OUTPUT: '(.*)$")  # a text of several lines, which go on indented
DICTIONARIES = "/usr/share/speech-dispatcher/locale"
HISTORY_READ = 6  # entries of Orca's list of notifications a transcript reads, the newest first


class Failed(Exception):
    pass


class Utterance:
    def __init__(self, start, language, text):
        self.start, self.language, self.text = start, language, text
        self.end = self.cut = None

    def state(self):
        return "heard" if self.end else "cut" if self.cut else "speaking"


class Logs:
    """What the voice spoke and what Orca did, read as the files grow."""

    def __init__(self, voice, orca):
        self._paths = {"voice": voice, "orca": orca}
        self._offsets = {"voice": 0, "orca": 0}
        self._rests = {"voice": b"", "orca": b""}
        self.utterances = []  # in the order they began
        self._by_id = {}
        self.saved = []  # (time, announcement) as Orca saved it for its history, spoken
        self.shown = []  # (time, announcement) saved, shown again on the braille line and not spoken
        self.stops = []  # (time, cause)
        self.braille = []  # (time, line) for every line Orca showed on its braille display
        self.sent = []  # every text Orca handed the speech server, before the server's own words for signs
        self._sending = None  # the lines so far of a text of several

    def _lines(self, which):
        """The lines written since the last look. A line still being written
        waits for its end, undecoded: a read can stop inside a character."""
        with open(self._paths[which], "rb") as f:
            f.seek(self._offsets[which])
            data = f.read()
        self._offsets[which] += len(data)
        lines = (self._rests[which] + data).split(b"\n")
        self._rests[which] = lines.pop()
        return [line.decode("utf-8", "replace").replace("\r", "") for line in lines]

    def update(self):
        for line in self._lines("voice"):
            fields = line.split("\t")
            if fields[0] == "start":
                u = Utterance(float(fields[1]), fields[3], fields[5].strip())
                self.utterances.append(u)
                self._by_id[fields[2]] = u
            elif fields[0] in ("end", "cut") and fields[2] in self._by_id:
                setattr(self._by_id[fields[2]], fields[0], float(fields[1]))
        for line in self._lines("orca"):
            if self._went_on(line):
                continue
            braille = BRAILLE.search(line)
            if braille:
                self.braille.append((clock_time(*braille.groups()[:3]), braille.group(4)))
            sent = SENT.search(line)
            begun = SENT_BEGUN.search(line)
            if sent:
                self.sent.append(sent.group(1))
            elif begun:
                self._sending = begun.group(1)
            at = line.find("TIER\t")
            if at < 0:
                continue
            _, when, what, detail = (line[at:].split("\t", 3) + [""])[:4]
            kept = {"saved": self.saved, "shown": self.shown}.get(what, self.stops)
            kept.append((float(when), detail.strip()))

    def _went_on(self, line):
        """Whether the line was one more of a text of several lines that
        Orca handed the speech server, which ends at a line of its closing
        quote; a line of Orca's own, with its time, ends it too."""
        if self._sending is None:
            return False
        if not line.startswith(" "):
            self.sent.append(self._sending)
            self._sending = None
            return False
        rest = line.strip()
        if rest.startswith("'"):
            self.sent.append(self._sending)
            self._sending = None
        else:
            self._sending += "\n" + rest
        return True

    def understood(self, spoken):
        """What a player makes of an utterance: the words the speech server
        put in for signs, which Orca never sent it, passed over."""
        sent = "\n".join(self.sent)
        text = symbol_names().pattern("ru").sub(lambda m: m.group(0) if holds(sent, m.group(0)) else "", spoken)
        return re.sub(r"\s+([:;.,])", r"\1", " ".join(text.split()))

    def since(self, t):
        self.update()
        return [u for u in self.utterances if u.start >= t]


class SymbolNames:
    """The words the speech server says for signs, from the dictionaries
    that its settings name, in the folders of a language and of those it
    falls back on."""

    def __init__(self, settings):
        with open(settings, encoding="utf-8") as f:
            self._files = re.findall(r'^\s*SymbolsPreprocFile\s+"([^"]+)"', f.read(), re.M)
        self._patterns = {}

    def _names(self, language):
        names = set()
        for folder in (language, "en", "base"):
            for name in self._files:
                path = os.path.join(DICTIONARIES, folder, name)
                if os.path.exists(path):
                    names |= replacements(path)
        return names

    def pattern(self, language):
        """Any of the language's symbol names as a whole word."""
        if language not in self._patterns:
            names = sorted(self._names(language), key=len, reverse=True)
            self._patterns[language] = re.compile(r"(?<!\w)(?:%s)(?!\w)" % "|".join(map(re.escape, names)),
                                                  re.IGNORECASE)
        return self._patterns[language]


def replacements(path):
    """The words of a dictionary's symbols, its lines "sign<tab>words[<tab>level...]"
    after "symbols:", those with a letter."""
    words = set()
    in_symbols = False
    with open(path, encoding="utf-8-sig") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.endswith(":") and "\t" not in line:
                in_symbols = line == "symbols:"
                continue
            fields = line.split("\t")
            spoken = fields[1].strip() if len(fields) > 1 else ""
            # A sign said as a digit ("¹" as "1") is said as a digit.
            if in_symbols and not line.startswith("#") and any(c.isalpha() for c in spoken):
                words.add(spoken)
    return words


def symbols_read(logs, names, since):
    """The symbol names the speech server put into what the voice was asked
    to say: a symbol's words in an utterance that Orca's own text for the
    speech server never held."""
    sent = "\n".join(logs.sent)
    read = []
    for u in logs.utterances:
        if u.start < since:
            continue
        for found in {m.group(0).lower() for m in names.pattern(u.language).finditer(u.text)}:
            if not holds(sent, found):
                read.append((found, u.text))
    return read


def holds(text, words):
    return re.search(r"(?<!\w)%s(?!\w)" % re.escape(words), text, re.IGNORECASE) is not None


_symbol_names = []  # the speech server's, once read


def symbol_names():
    if not _symbol_names:
        _symbol_names.append(SymbolNames(os.environ["QUORLENDIX_SPEECH_SETTINGS"]))
    return _symbol_names[0]


def clock_time(hours, minutes, seconds):
    """Seconds since the epoch of a time of today that Orca's debug output
    gives by the clock."""
    midnight = time.mktime(time.localtime()[:3] + (0, 0, 0, 0, 0, -1))
    return midnight + int(hours) * 3600 + int(minutes) * 60 + float(seconds)


def braille_at(logs, t):
    shown = [line for when, line in logs.braille if when <= t]
    return shown[-1] if shown else None


def braille_not_kept(logs, keys, since, until):
    """The results that a player who pressed nothing for a while after them
    no longer found on the braille line BRAILLE_KEPT seconds after Orca saved
    them, with what it showed instead; a result that a later one overtook
    gives way to it. A key is the player's, or one that Orca stopped its
    speech for (those of a burst)."""
    pressed = [k for k, _ in keys] + [w for w, cause in logs.stops if cause == "key"]
    gone = []
    for when, told in logs.saved:
        quiet = not any(when < k <= when + BRAILLE_KEPT for k in pressed + [w for w, _ in logs.saved])
        if since <= when <= until - BRAILLE_KEPT and quiet:
            shown = braille_at(logs, when + BRAILLE_KEPT)
            if shown != told:
                gone.append((told, shown))
    return gone


def same(spoken, told):
    """Whether the voice said the words Orca was told, the words the speech
    server put in for signs aside (symbols_read finds those)."""
    spoken = symbol_names().pattern("ru").sub(lambda m: m.group(0) if holds(told, m.group(0)) else " ", spoken)
    return re.findall(r"\w+", spoken.lower()) == re.findall(r"\w+", told.lower())


class Player:
    def __init__(self, logs, pace):
        self.logs, self.pace = logs, pace
        self.keys = []  # (time, key)
        self.focus = "Игра 1"
        self.enabled = {"Игра 1", "Игра 2"}
        self.transcribing = False  # plays the transcript's extra steps
        self.steps = []  # (time, what the player did, what it heard) of those steps

    # ---- the keyboard ----
    def key(self, *xdotool):
        if self.pace == "fluent" and self.keys:
            time.sleep(max(0, self.keys[-1][0] + KEY_GAP - time.time()))
        at = time.time()
        subprocess.run(["xdotool", *xdotool], check=True)
        self.keys.append((at, " ".join(xdotool[1:])))
        return at

    def move_to(self, caption):
        """Tab or Shift+Tab over the buttons that are on, the shorter way."""
        on = [c for c in ROW if c in self.enabled]
        if caption not in on:
            raise Failed(f"{caption} is not among the buttons heard on: {on}")
        steps = (on.index(caption) - on.index(self.focus)) % len(on)
        key, count = ("Tab", steps) if steps <= len(on) - steps else ("shift+Tab", len(on) - steps)
        for _ in range(count):
            i = on.index(self.focus) + (1 if key == "Tab" else -1)
            self.focus = on[i % len(on)]
            at = self.key("key", key)
            if self.pace == "waiting":
                self.hear_button(self.focus, at)

    def hear_button(self, caption, after):
        """Waits until the voice names the button that has the focus."""
        name = SPOKEN_NAMES.get(caption, caption)
        names = [f"{name} {role}." for role in ("нажимаемая кнопка", "push button")]
        deadline = time.time() + PATIENCE
        while time.time() < deadline:
            if any(same(u.text, name) for u in self.logs.since(after) for name in names):
                return
            time.sleep(0.02)
        raise Failed(f"the voice never named {caption} after the focus moved")

    # ---- what the player hears ----
    def press(self, caption, listen, key="space"):
        """Space (or key) on a button; the announcement of what it changed, if listened to."""
        self.move_to(caption)
        at = self.key("key", key)
        if self.pace == "waiting":
            return self.hear_result(at)
        if listen:
            time.sleep(max(0, at + KEY_GAP - time.time()))
            return self.review()
        return None

    def announcement_after(self, t):
        deadline = time.time() + PATIENCE
        while time.time() < deadline:
            self.logs.update()
            saved = [text for when, text in self.logs.saved if when >= t]
            if saved:
                return saved[0]
            time.sleep(0.02)
        raise Failed(f"no announcement after the key at {t:.3f}")

    def hear_result(self, at):
        """The announcement spoken to its end: what a waiting player heard."""
        told = self.announcement_after(at)
        deadline = time.time() + PATIENCE
        while time.time() < deadline:
            for u in self.logs.since(at):
                if same(u.text, told):
                    if u.end:
                        return self.logs.understood(u.text)
                    if u.cut:
                        raise Failed(f"'{told}' was cut off while the player waited")
            time.sleep(0.02)
        raise Failed(f"'{told}' was told but never heard to its end")

    def review(self):
        """Insert+N, Orca's "repeat last notification": the latest announcement, heard to its end."""
        return self.hear_review(("keydown", "Insert", "key", "n", "keyup", "Insert"), "Insert+N")

    def review_last_line(self):
        """Insert+KP_Page_Up, the last line of Orca's flat review: the latest announcement, at the
        foot of the page. Orca reviews the screen as it was when the focus last moved."""
        return self.hear_review(("keydown", "Insert", "key", "KP_Page_Up", "keyup", "Insert"), "Insert+KP_Page_Up")

    def hear_review(self, keys, name):
        at = self.key(*keys)
        self.keys[-1] = (at, name)
        deadline = time.time() + PATIENCE
        while time.time() < deadline:
            spoken = [u for u in self.logs.since(at) if u.end]
            if spoken:
                return self.logs.understood(spoken[0].text)
            time.sleep(0.02)
        raise Failed(f"{name} said nothing")

    def where_am_i(self, state):
        """Keypad Enter, Orca's "where am I": where the game stands, matching
        the pattern, before the row of buttons and the focused button, heard
        to its end. Orca's echo of the key comes first."""
        at = self.key("key", "KP_Enter")
        self.keys[-1] = (at, "KP_Enter")
        deadline = time.time() + PATIENCE
        while time.time() < deadline:
            for u in self.logs.since(at):
                if u.end and re.search(r"нажимаемая кнопка|push button", u.text):
                    said = self.logs.understood(u.text)
                    expect(said, rf"{state} (?:панель инструментов|tool bar) .+")
                    self.steps.append((at, "KP_Enter, where am I", [said]))
                    return said
            time.sleep(0.02)
        raise Failed("KP_Enter never told the focused button")

    def burst(self, spaces):
        """Space on the focused button as fast as keys repeat, then the last
        result of the burst: heard to its end, or, when the burst's own keys
        cut it off as Orca comes to them late, said again by Insert+N."""
        at = time.time()
        subprocess.run(["xdotool", "key", "--delay", "20"] + ["space"] * spaces, check=True)
        self.keys.append((at, f"{spaces} × space, 20 ms apart"))
        self.wait_quiet(after=time.time(), seconds=3.0)
        told = [t for w, t in self.logs.saved if w >= at]
        final = told[-1]
        # Orca stops its speech at every key it comes to, the last of the
        # burst's too: a row the burst overtook, begun after it, is heard.
        last_key = max([w for w, cause in self.logs.stops if cause == "key" and w >= at] or [at])
        overtaken = [u.text for u in self.logs.since(last_key)
                     if not same(u.text, final) and any(same(u.text, t) for t in told[:-1])]
        if overtaken:
            raise Failed(f"after the burst's last key the voice spoke the rows it overtook: {overtaken}")
        heard = [u for u in self.logs.since(at) if u.end]
        if heard and same(heard[-1].text, final):
            return self.logs.understood(heard[-1].text)
        said = self.review()
        if not same(said, final):
            raise Failed(f"after the burst Insert+N said '{said}', not its last result '{final}'")
        return said

    def wait_quiet(self, after=0.0, seconds=1.0):
        """Until something spoken after a time has been heard to its end and
        nothing more for a while: what a game's end or a burst left to say."""
        deadline = time.time() + PATIENCE
        while time.time() < deadline:
            spoken = self.logs.since(0)
            heard = [u.end for u in spoken if u.start >= after and u.end]
            busy = spoken and spoken[-1].state() == "speaking"
            last = max([u.end or u.cut or u.start for u in spoken] or [0])
            if heard and not busy and time.time() - last > seconds:
                return
            time.sleep(0.05)
        raise Failed("the voice never fell silent")

    # ---- the transcript's steps ----
    def listen(self, keys, name):
        """Keys, and all that was spoken after them until the voice fell silent."""
        at = self.key(*keys)
        self.keys[-1] = (at, name)
        self.wait_quiet(after=at)
        heard = [f"{u.state()}: {u.text}" for u in self.logs.since(at)]
        self.steps.append((at, name, heard))
        return heard

    def hear_pressed(self, caption, key, name):
        """A key on a button, and its announcement heard to its end, at either pace."""
        self.move_to(caption)
        at = self.key("key", key)
        said = self.hear_result(at)
        self.steps.append((at, name, [said]))
        return said

    def enter_on_digit_and_erase(self):
        """Enter on a digit, then on "<": the digit typed, then taken back."""
        expect(self.hear_pressed("1", "Return", "Enter on the digit «1»"), r"1\.")
        expect(self.hear_pressed("<", "Return", "Enter on «<»"), r"Попытка 1, пусто\.")

    def hear_history(self, button):
        """Orca's notification history through its own commands: its last
        notification, its previous one, then its list, newest first. From
        «Игра 2», which does nothing with the keys of the list should the
        toolkit hand one on."""
        self.move_to("Игра 2")
        if self.pace == "fluent":
            self.wait_quiet(after=self.keys[-1][0])
        self.listen(("keydown", "Insert", "key", "n", "keyup", "Insert"), "Insert+N, last notification")
        self.listen(("keydown", "Insert", "key", "p", "keyup", "Insert"), "Insert+P, previous notification")
        self.listen(("keydown", "Insert", "key", "l", "keyup", "Insert"), "Insert+L, list of notifications")
        for _ in range(HISTORY_READ - 1):
            self.listen(("key", "Down"), "Down, an older notification")
        self.listen(("key", "Escape"), "Escape, out of the list")
        self.move_to(button)

    def abandon(self, button):
        """A new game of the button's, then a key on the button that ends it:
        Escape on «Игра 1» with a digit typed, Space on «Игра 2»."""
        self.open_game(button, listen_to_rules=False)
        if button == "Игра 1":
            self.enabled = set(ROW) - {"0"}
            self.hear_pressed("1", "space", "Space on the digit «1»")
            self.move_to(button)
            key, name = "Escape", "Escape on «Игра 1» during a game"
        else:
            key, name = "space", "Space on «Игра 2» during a game"
        said = self.hear_pressed(button, key, name)
        if "прервана" not in said:
            raise Failed(f"{name} told '{said}', not that the game ended")
        self.enabled = {"Игра 1", "Игра 2"}

    def after_game(self, button):
        self.hear_history(button)
        self.abandon(button)

    # ---- the games ----
    def open_game(self, button, listen_to_rules):
        """The rules, then a new game, from its button."""
        self.move_to(button)
        at = self.key("key", "Return" if self.transcribing else "space")
        rules = self.announcement_after(at)
        if not rules.startswith("Игра Тарвиклон"):
            raise Failed(f"{button} told '{rules}', not its rules")
        if self.transcribing:
            self.steps.append((at, f"Enter on «{button}»", [rules]))
        if listen_to_rules and self.pace == "waiting":
            self.hear_result(at)
        else:
            time.sleep(KEY_GAP)
        at = self.key("key", "space")
        return self.hear_result(at) if self.pace == "waiting" else self.review()

    def type_guess(self, guess, listen=True):
        for digit in guess[:3]:
            self.press(digit, listen=False)
        return self.press(guess[3], listen)

    def game_over(self, button, told):
        """The focus on the game's own button, heard at a waiting pace, the
        end found again by flat review at a fluent one; only the game
        buttons on."""
        self.enabled = {"Игра 1", "Игра 2"}
        self.focus = button
        if self.pace == "waiting":
            self.hear_button(button, self.keys[-1][0])
            self.wait_quiet(after=self.keys[-1][0])
        elif not same(self.review_last_line(), told):
            raise Failed(f"flat review's last line is not the end of the game, '{told}'")

    def game1_won(self, listen_to_rules=True):
        start = self.open_game("Игра 1", listen_to_rules)
        expect(start, r"Игра 1\. Попытка 1, пусто\.")
        self.enabled = set(ROW) - {"0"}
        if self.transcribing:
            self.enter_on_digit_and_erase()
        history = []
        for n in range(1, 11):
            guess = player_next(history)
            said = self.type_guess(guess)
            number, digits, score, message = game1_result(said)
            if (number, digits) != (n, guess):
                raise Failed(f"guess {n}, {guess}, was told as '{said}'")
            history.append(f"{guess}:{score}")
            if n == 1 and score != "$$$$":
                self.where_am_i(r"Игра 1\. Попытка 2 из 51, пусто\.")
            if score == "$$$$":
                if message != "Комбинация угадана.":
                    raise Failed(f"the win was told as '{said}'")
                self.game_over("Игра 1", said)
                return history
        raise Failed(f"no win in ten guesses: {history}")

    def game1_lost(self, listen_to_rules=False):
        self.open_game("Игра 1", listen_to_rules)
        self.enabled = set(ROW) - {"0"}
        if self.transcribing:
            self.enter_on_digit_and_erase()
        said = self.type_guess("1122")
        _, _, score, _ = game1_result(said)
        if score == "$$$$":
            return None  # the secret by chance: no loss to play
        if self.transcribing:
            self.where_am_i(r"Игра 1\. Попытка 2 из 51, пусто\.")
        wrong = subprocess.run([sys.executable, player.__file__, "wrong-digit", f"1122:{score}"], check=True,
                               capture_output=True, text=True).stdout.strip()
        self.move_to(wrong)
        self.burst(49 * 4)
        said = self.type_guess(wrong * 4)
        number, digits, score, message = game1_result(said)
        if (number, digits, message) != (51, wrong * 4, "Комбинация не угадана."):
            raise Failed(f"the 51st guess was told as '{said}'")
        self.game_over("Игра 1", said)
        if self.pace == "fluent":
            self.review_board()
        return said

    def review_board(self):
        """Flat review from the top: the buttons' line, then the board's
        first line, where the three columns of a full board stand side by
        side, each guess with its number, once; the next item, the second
        column's guess. Then the board in the order it was played: from
        the first guess down its column, by "review below", and from the
        second column's first guess down that one."""
        self.review_top_line()
        item = self.hear_review(("key", "KP_Left"), "KP_Left")
        expect(item, r"Попытка 1, [1-6 ]+, [^П]+")
        for n in (2, 3):
            expect(self.review_below(), rf"Попытка {n}, [1-6 ]+, [^П]+")
        self.review_top_line()
        for n in (19, 20):
            expect(self.review_below(), rf"Попытка {n}, [1-6 ]+, [^П]+")

    def review_top_line(self):
        """The board's first line, then its second item: the first guess of the second column."""
        self.hear_review(("keydown", "Insert", "key", "KP_Home", "keyup", "Insert"), "Insert+KP_Home")
        line = self.hear_review(("key", "KP_Page_Up"), "KP_Page_Up")
        expect(line, r"Попытка 1, [1-6 ]+, [^П]+ Попытка 18, [1-6 ]+, [^П]+ Попытка 35, [1-6 ]+, [^П]+")
        item = self.hear_review(("key", "KP_Right"), "KP_Right")
        expect(item, r"Попытка 18, [1-6 ]+, [^П]+")

    def review_below(self):
        """Insert+KP_Right, Orca's "review below": the item under the one reviewed, on the next line."""
        return self.hear_review(("keydown", "Insert", "key", "KP_Right", "keyup", "Insert"), "Insert+KP_Right")

    def game2(self, code, listen_to_rules=True):
        said = self.open_game("Игра 2", listen_to_rules)
        for move in range(1, 11):
            number, guess, possible = game2_move(said)
            if number != move:
                raise Failed(f"move {move} was told as '{said}'")
            self.enabled = {"Игра 1", "Игра 2"} | set(possible)
            if self.focus not in self.enabled:
                self.focus = nearest(self.focus, possible)
                if self.pace == "waiting":
                    self.hear_button(self.focus, self.keys[-1][0])
            if move == 2:
                self.where_am_i(rf"Игра 2\. Ход 2, догадка {spaced(guess)}\. Возможн[^.]+\.")
            answer = str(player.places(code, guess))
            if answer not in possible:
                raise Failed(f"the honest answer {answer} to {guess} is not among {possible}")
            enter = self.transcribing and move == 1
            before = time.time()
            said = self.press(answer, listen=True, key="Return" if enter else "space")
            if enter:
                self.steps.append((before, f"Enter on the answer «{answer}»", [said]))
            if answer == "4":
                expect(said, rf"Ход {move}, догадка {spaced(guess)}, ответ 4\. Комбинация угадана\.")
                self.game_over("Игра 2", said)
                return move
            expect(said, rf"Ответ {answer}\. Ход {move + 1}, .*")
            said = said.split(". ", 1)[1]
        raise Failed(f"{code} was not found by move 10")


def player_next(history):
    return subprocess.run([sys.executable, player.__file__, "next", *history], check=True, capture_output=True,
                          text=True).stdout.strip()


def spaced(code):
    return " ".join(code)


def expect(said, pattern):
    if not re.fullmatch(pattern, said):
        raise Failed(f"heard '{said}', not /{pattern}/")


def nearest(caption, possible):
    return min(possible, key=lambda a: (abs(int(a) - int(caption)) if caption.isdigit() else 0, int(a)))


def score_of(words):
    """The marks of a score told in words: '$' for a digit in its place, '*' for one elsewhere."""
    if words == "все четыре цифры на своих местах":
        return "$$$$"
    if words == "ни одной верной цифры":
        return ""
    marks = {"$": 0, "*": 0}
    for part in words.split(", "):
        m = re.fullmatch(r"(одна|две|три|четыре)(?: цифр[аы])? (не )?на (?:своём месте|своих местах)", part)
        if not m:
            raise Failed(f"a score not understood: '{words}'")
        marks["*" if m.group(2) else "$"] += COUNTS[m.group(1)]
    return "$" * marks["$"] + "*" * marks["*"]


def game1_result(said):
    m = re.fullmatch(r"Попытка (\d+), ([1-6](?: [1-6]){3}), (.+?)\.(?: (Комбинация (?:не )?угадана\.))?", said)
    if not m:
        raise Failed(f"a result not understood: '{said}'")
    return int(m.group(1)), m.group(2).replace(" ", ""), score_of(m.group(3)), m.group(4)


def game2_move(said):
    m = re.fullmatch(r"(?:Игра 2\. )?Ход (\d+), догадка ([1-6](?: [1-6]){3})\. "
                     r"Возможн(?:ые ответы|ый ответ) ([0-4](?:, [0-4])*)\.", said)
    if not m:
        raise Failed(f"a move not understood: '{said}'")
    return int(m.group(1)), m.group(2).replace(" ", ""), m.group(3).split(", ")


def fates(logs, since, until):
    """Each announcement of the game and what became of it: heard, or cut
    off (or dropped before it began) by the first stop of speech after it."""
    rows = []
    for when, told in [(w, t) for w, t in logs.saved if since <= w <= until]:
        spoken = [u for u in logs.utterances if u.start >= when and same(u.text, told)]
        u = spoken[0] if spoken else None
        if u and u.end:
            rows.append((when, told, "heard", None))
            continue
        stops = [c for w, c in logs.stops if w >= (u.start if u else when)]
        cause = stops[0] if stops else "nothing"
        rows.append((when, told, "cut" if u else "dropped", "own key" if cause == "key" else cause))
    return rows


def report(logs, p, name, since):
    until = time.time()
    print(f"--- {name}, at a {p.pace} pace: every utterance, start and end in seconds from the game's start")
    events = [(k, f"key {key}") for k, key in p.keys if k >= since]
    for u in logs.utterances:
        if u.start >= since:
            finish = f"{(u.end or u.cut) - since:7.2f}" if (u.end or u.cut) else "    ..."
            events.append((u.start, f"{u.start - since:7.2f} {finish} {u.state():5} [{u.language}] {u.text}"))
    for when, line in sorted(events):
        print(f"    {line}" if line.startswith("key") else f"  {line}")
    lost = 0
    counts = {}
    for when, told, fate, cause in fates(logs, since, until):
        counts[fate] = counts.get(fate, 0) + 1
        if fate != "heard" and cause != "own key":
            lost += 1
            print(f"  LOST: '{told}' {fate} by {cause}")
    brailled = {line for when, line in logs.braille}
    unbrailled = [told for when, told in logs.saved if since <= when <= until and told not in brailled]
    for told in unbrailled:
        print(f"  NOT ON THE BRAILLE LINE: '{told}'")
    lost += len(unbrailled)
    for told, shown in braille_not_kept(logs, p.keys, since, until):
        print(f"  GONE FROM THE BRAILLE LINE WITHIN {BRAILLE_KEPT:.0f} S: '{told}', showing '{shown}'")
        lost += 1
    for symbol, text in symbols_read(logs, symbol_names(), since):
        print(f"  A SIGN READ ALOUD: '{symbol}' in '{text}'")
        lost += 1
    languages = sorted({u.language for u in logs.utterances if u.start >= since})
    print(f"  results: {counts}; cut off by anything but the player's own key, not on the braille line, "
          f"or a sign read aloud: {lost}; voices: {languages}")
    return lost


def shortened(text, length=160):
    """A long text's start, for a table whose timeline below gives it whole."""
    return text if len(text) <= length else text[:length].rstrip() + " …"


def write_transcript(out, logs, p, name, since, until):
    """A game in markdown: its steps with what was heard, every key,
    utterance and braille line in the order they came, and what Orca saved
    for its notification history."""
    logs.update()
    out.write(f"## {name}, at a {p.pace} pace, {os.environ.get('LANG', 'C')}\n\n")
    steps = [s for s in p.steps if since <= s[0] <= until]
    if steps:
        out.write("| at (s) | the player | heard |\n|---|---|---|\n")
        for at, did, heard in steps:
            out.write(f"| {at - since:.2f} | {did} | {' / '.join(map(shortened, heard)).replace('|', '/')} |\n")
        out.write("\n")
    out.write("Seconds from the game's start: keys; utterances the voice was asked to say, with start, end "
              "(or cut) and state; Orca's braille line.\n\n```\n")
    events = [(k, f"{k - since:7.2f}         key     {key}") for k, key in p.keys if since <= k <= until]
    for u in logs.utterances:
        if since <= u.start <= until:
            finish = f"{(u.end or u.cut) - since:7.2f}" if (u.end or u.cut) else "    ..."
            events.append((u.start, f"{u.start - since:7.2f} {finish} {u.state():7} [{u.language}] {u.text}"))
    for when, line in logs.braille:
        if since <= when <= until:
            events.append((when, f"{when - since:7.2f}         braille {line}"))
    for _, line in sorted(events, key=lambda e: e[0]):
        out.write(line + "\n")
    out.write("```\n\nWhat Orca saved for its notification history during the game, in order "
              "(spoken, or only shown on the braille line):\n\n")
    saved = sorted([(w, "spoken", t) for w, t in logs.saved] + [(w, "shown", t) for w, t in logs.shown])
    for when, how, told in saved:
        if since <= when <= until:
            out.write(f"1. {when - since:.2f} {how}: {told}\n")
    out.write("\n")


def game_button(game):
    return "Игра 2" if game.startswith("game2") else "Игра 1"


def main(*arguments):
    transcript = None
    if arguments[:1] == ("--transcript",):
        transcript, arguments = open(arguments[1], "w", encoding="utf-8"), arguments[2:]
    try:
        return play(transcript, *arguments)
    finally:
        if transcript:
            transcript.close()


def play(transcript, pace, *games):
    logs = Logs(os.environ["QUORLENDIX_VOICE_LOG"], os.environ["QUORLENDIX_ORCA_LOG"])
    p = Player(logs, pace)
    p.transcribing = transcript is not None
    lost = 0
    heard_rules = set()
    for game in games:
        since = time.time()
        try:
            if game == "game1-won":
                outcome = p.game1_won("1" not in heard_rules)
                heard_rules.add("1")
            elif game == "game1-lost":
                outcome = p.game1_lost("1" not in heard_rules)
                heard_rules.add("1")
            else:
                outcome = p.game2(game.split(":", 1)[1], "2" not in heard_rules)
                heard_rules.add("2")
            if transcript:
                p.after_game(game_button(game))
        except Failed as failure:
            if transcript:
                write_transcript(transcript, logs, p, game, since, time.time())
            report(logs, p, game, since)
            print(f"FAIL: {game} at a {pace} pace: {failure}")
            return 1
        if transcript:
            write_transcript(transcript, logs, p, game, since, time.time())
        lost += report(logs, p, game, since)
        print(f"ok: {game} at a {pace} pace: {outcome}")
    if lost:
        print(f"FAIL: {lost} results cut off by something other than the player's own key, not on the braille line, "
              "or signs read aloud")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
