#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Orca for a test: Debian's /usr/bin/orca run with its command line, with
three changes that only a test wants.

- Its debug log is written line by line, so that a test reads each
  utterance as soon as it is spoken; Orca itself buffers the file.
- It speaks to no speech server: every utterance is still logged as
  `SPEECH OUTPUT: '...'`, and no speech-dispatcher is started, which would
  block on a machine without sound.
- It keeps the name of the Python that runs it and does not look for other
  Orcas: each test's Orca belongs to its own desktop, and neither finds nor
  is found by another user's Orca or another test's (Orca's start-up ends
  every Orca of the same user when given --replace, and refuses to start
  beside one without it).
"""

import builtins
import importlib.machinery
import importlib.util
import sys

loader = importlib.machinery.SourceFileLoader("orca_launcher_script", "/usr/bin/orca")
launcher = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(launcher)

from orca import settings  # noqa: E402  (the package the script has put on the path)

settings.speechServerFactory = None
settings.speechFactoryModules = []
launcher.open = lambda path, mode="r", *args, **kwargs: builtins.open(path, mode, 1, *args, **kwargs)
launcher.setProcessName = lambda name: None
launcher.otherOrcas = lambda: []

sys.argv[0] = "orca"
sys.exit(launcher.main())
