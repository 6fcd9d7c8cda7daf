# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A speech back-end for Orca that says nothing, for the tests.

Orca loads its speech server factory by the module name in its settings
(speechServerFactory). This one answers every call and sounds nothing, so that no
speech-dispatcher is started and nothing waits for an audio device. What Orca decided
to say is still written to its debug log ("SPEECH OUTPUT: '...'") before it reaches
the back-end; on loading, this module makes that log line-buffered, so that each line
is in the file as soon as Orca has written it.
"""

try:  # Orca 43
    from orca.speechserver import SpeechServer as _Base
except ImportError:  # later Orca releases name the module in snake case
    try:
        from orca.speech_server import SpeechServer as _Base
    except ImportError:
        _Base = object

try:
    from orca import debug as _debug
except ImportError:
    _debug = None


def _line_buffered_log():
    log = getattr(_debug, "debugFile", None) if _debug else None
    reconfigure = getattr(log, "reconfigure", None)
    if reconfigure is not None:
        reconfigure(line_buffering=True)


_line_buffered_log()


class SpeechServer(_Base):
    """One silent server; every method of Orca's speech server interface does nothing."""

    _server = None
    INFO = ["Silent test speech", "silent"]

    # -- the factory (static methods, named as each Orca release calls them) --------------

    @staticmethod
    def getFactoryName():
        return "Silent test speech"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer._get()]

    @staticmethod
    def getSpeechServer(info=None):
        return SpeechServer._get()

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._server = None

    get_factory_name = getFactoryName
    get_speech_servers = getSpeechServers
    get_speech_server = getSpeechServer
    shutdown_active_servers = shutdownActiveServers

    @staticmethod
    def _get():
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    def __init__(self):
        pass

    # -- the server: anything Orca asks of it is answered and ignored -----------------------

    def getInfo(self):
        return list(self.INFO)

    get_info = getInfo

    def getVoiceFamilies(self):
        return []

    get_voice_families = getVoiceFamilies

    def __getattr__(self, name):
        # speak, speakCharacter, speakKeyEvent, stop, reset, rate and pitch steps, and
        # whatever a later Orca release adds: accept any arguments, do nothing.
        if name.startswith("__"):
            raise AttributeError(name)
        return lambda *args, **kwargs: None
