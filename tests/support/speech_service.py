# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The computer's voice for a test, started and stopped by the test: a PulseAudio daemon with
a null sink and a recorder on its monitor, and speech-dispatcher with espeak-ng, both in the
test's own folder, speech-dispatcher logging every command it receives. What it was asked to
say is read back from its log; what it said, from the recording.

The voices may leave out languages: espeak-ng then reads a copy of its data (links to the
installed files) without those languages' voices, so that the computer has voices, but none
for them.
"""
import array
import glob
import os
import re
import shutil
import signal
import subprocess
import time

RATE = 16000
ESPEAK_DATA = "/usr/lib/x86_64-linux-gnu/espeak-ng-data"


class SpeechError(RuntimeError):
    pass


def _wait_for(what, check, timeout=20.0):
    deadline = time.monotonic() + timeout
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > deadline:
            raise SpeechError(f"timed out waiting for {what}")
        time.sleep(0.05)


def espeak_data():
    """The installed espeak-ng data: the folder holding lang/ and the dictionaries."""
    found = [path for path in [ESPEAK_DATA] + glob.glob("/usr/lib/*/espeak-ng-data") if os.path.isdir(path)]
    if not found:
        raise SpeechError("espeak-ng's data is not installed")
    return found[0]


class SpeechService:
    """Call start() with the environment the program will run in (its XDG_RUNTIME_DIR and
    so on); it adds PULSE_SERVER and SPEECHD_ADDRESS to it. stop() ends what start() began."""

    def __init__(self, folder, without_languages=()):
        self.dir = os.path.join(folder, "speech")
        os.makedirs(self.dir)
        self.without = list(without_languages)
        self.processes = []
        self.recording = os.path.join(self.dir, "recording.raw")
        self.log = os.path.join(self.dir, "log", "speech-dispatcher.log")

    def path(self, name):
        return os.path.join(self.dir, name)

    def _start(self, name, argv, env, **kwargs):
        out = open(self.path(name + ".out"), "ab")
        process = subprocess.Popen(argv, env=env, stdout=kwargs.pop("stdout", out), stderr=out,
                                   stdin=subprocess.DEVNULL, **kwargs)
        out.close()
        self.processes.append(process)
        return process

    def start(self, env):
        try:
            self._start_pulse(env)
            self._start_recorder(env)
            self._start_speech_dispatcher(env)
        except BaseException:
            self.stop()
            raise
        return self

    def _start_pulse(self, env):
        socket = self.path("pulse.sock")
        pulse_env = dict(env, PULSE_RUNTIME_PATH=self.path("pulse"), PULSE_STATE_PATH=self.path("pulse"),
                         HOME=self.dir)
        pulse_env.pop("DISPLAY", None)
        self.pulse = self._start("pulseaudio", [
            "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--realtime=no",
            "--high-priority=no", "--log-target=stderr",
            "-L", f"module-native-protocol-unix socket={socket} auth-anonymous=1",
            "-L", f"module-null-sink sink_name=null rate={RATE} channels=1"], pulse_env)
        env["PULSE_SERVER"] = "unix:" + socket
        _wait_for("the sound server", lambda: subprocess.run(
            ["pactl", "list", "short", "sinks"], env=env, capture_output=True, timeout=5).returncode == 0)
        # Every stream to the null sink, speech-dispatcher's among them.
        subprocess.run(["pactl", "set-default-sink", "null"], env=env, capture_output=True, timeout=5)

    def _start_recorder(self, env):
        with open(self.recording, "wb") as recording:
            self.recorder = self._start("parecord", [
                "parecord", "--raw", "--format=s16le", f"--rate={RATE}", "--channels=1", "--device=null.monitor"],
                env, stdout=recording)
        _wait_for("the recorder", lambda: "parecord" in subprocess.run(
            ["pactl", "list", "clients"], env=env, capture_output=True, text=True, timeout=5).stdout)

    def _voices_without(self):
        """A copy of espeak-ng's data, by links, without the voices of self.without."""
        data = self.path("espeak-ng-data")
        shutil.copytree(espeak_data(), data, symlinks=True, copy_function=os.symlink)
        for language in self.without:
            for voice in glob.glob(os.path.join(data, "lang", "**", language), recursive=True) + \
                    glob.glob(os.path.join(data, "lang", "**", language + "-*"), recursive=True):
                os.remove(voice)
        return self.dir

    def _start_speech_dispatcher(self, env):
        config = self.path("config")
        os.makedirs(os.path.join(config, "modules"))
        os.makedirs(os.path.dirname(self.log))
        with open(os.path.join(config, "speechd.conf"), "w") as out:
            out.write(f'LogLevel 5\nLogDir "{os.path.dirname(self.log)}"\nAudioOutputMethod "pulse"\n'
                      'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\nDefaultModule espeak-ng\n'
                      'DefaultLanguage "en"\n')
        shutil.copy("/etc/speech-dispatcher/modules/espeak-ng.conf", os.path.join(config, "modules"))
        socket = self.path("speechd.sock")
        speech_env = dict(env, HOME=self.dir)
        if self.without:
            speech_env["ESPEAK_DATA_PATH"] = self._voices_without()
        self.dispatcher = self._start("speech-dispatcher", [
            "speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
            "--log-dir", os.path.dirname(self.log), "--communication-method", "unix_socket",
            "--socket-path", socket], speech_env)
        env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        _wait_for("speech-dispatcher's socket", lambda: os.path.exists(socket))

    def hang(self):
        """Stops speech-dispatcher (SIGSTOP): its socket stays, it answers nothing."""
        self.dispatcher.send_signal(signal.SIGSTOP)
        self.hung = True

    def resume(self):
        self.dispatcher.send_signal(signal.SIGCONT)
        self.hung = False

    def stop(self):
        if getattr(self, "hung", False):
            self.resume()
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait(5)
        self.processes.clear()
        # speech-dispatcher's output module, should it outlive its server.
        for line in self.module_processes():
            try:
                os.kill(line, signal.SIGTERM)
            except ProcessLookupError:
                pass

    def module_processes(self):
        """The ids of the output modules speech-dispatcher started with this test's config."""
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                    argv = cmdline.read().split(b"\0")
            except OSError:
                continue
            if argv and argv[0].endswith(b"sd_espeak-ng") and any(self.dir.encode() in a for a in argv):
                found.append(int(entry))
        return found

    # --- what it heard and said ----------------------------------------------------------

    def log_lines(self):
        try:
            with open(self.log, errors="replace") as log:
                return log.read().splitlines()
        except FileNotFoundError:
            return []

    def said(self):
        """Each message the clients asked to be spoken, in order: (language, voice, text), the
        language and voice those clients had set when they asked."""
        data = re.compile(r"\] speechd:\s+(\d+):DATA:\|(.*)$")
        settings = {}
        said = []
        waiting = {}
        for line in self.log_lines():
            match = data.search(line)
            if not match:
                continue
            client, text = match.group(1), match.group(2)
            state = settings.setdefault(client, {"language": None, "voice": None})
            if waiting.get(client) is not None:
                if text == ".":
                    said.append((state["language"], state["voice"], " ".join(waiting[client])))
                    waiting[client] = None
                else:
                    waiting[client].append(text)
                continue
            if text.startswith("SET SELF LANGUAGE "):
                state["language"] = text[len("SET SELF LANGUAGE "):]
            elif text.startswith("SET SELF SYNTHESIS_VOICE "):
                state["voice"] = text[len("SET SELF SYNTHESIS_VOICE "):]
            elif text.lower() == "speak":
                waiting[client] = []
        return said

    def sound_seconds(self, threshold=500):
        """How many seconds of the recording are louder than `threshold`."""
        with open(self.recording, "rb") as recording:
            data = recording.read()
        samples = array.array("h", data[: len(data) // 2 * 2])
        loud = sum(1 for value in samples if value > threshold or value < -threshold)
        return loud / RATE

    def recorded_seconds(self):
        return os.path.getsize(self.recording) / 2 / RATE
