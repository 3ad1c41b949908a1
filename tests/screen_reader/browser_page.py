"""The drill's web page under the headless Orca: served on 127.0.0.1 with its
questions scripted into its address (serve_page.mjs), and opened in a real
window of Debian's Firefox ESR or Chromium on the private desktop, each start
on a fresh profile.

Chromium shows Orca a page only with --force-renderer-accessibility; it is not
headless, since Orca reads the window on the desktop. Its translation offer is
turned off, and so is all it would fetch from the network, which this machine
does not reach. Firefox ESR needs only a profile of its own, whose settings
keep it from opening pages of its own or reaching out.
"""

from __future__ import annotations

import json
import shutil
import subprocess
from pathlib import Path
from typing import Sequence

from headless_orca import HeadlessOrca, SetUpError

HERE = Path(__file__).resolve().parent

BROWSERS = {
    "firefox": "/usr/bin/firefox-esr",
    "chromium": "/usr/bin/chromium",
}

CHROMIUM_FLAGS = [
    "--force-renderer-accessibility",
    "--no-sandbox",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--no-default-browser-check",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--password-store=basic",
]

# A fresh Chromium profile's settings: no offer to translate the page, which
# Orca would read out ahead of the page (the flag that turns the feature off
# leaves the offer).
CHROMIUM_PREFERENCES = {"translate": {"enabled": False}}

# A fresh Firefox profile's user.js: no page of its own at start, no offers,
# nothing fetched but the page.
FIREFOX_PREFERENCES = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "startup.homepage_welcome_url": "",
    "startup.homepage_welcome_url.additional": "",
    "browser.aboutwelcome.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "datareporting.policy.firstRunURL": "",
    "datareporting.healthreport.uploadEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "browser.translations.enable": False,
    "browser.sessionstore.resume_from_crash": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "extensions.update.enabled": False,
    "extensions.getAddons.cache.enabled": False,
    "app.update.auto": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "browser.safebrowsing.downloads.enabled": False,
    "browser.newtabpage.enabled": False,
}


class PageInBrowser:
    """The page in one browser: start_server is a helper of the HeadlessOrca
    run (started before Orca), command makes the browser's command line."""

    def __init__(self, browser: str, page_dir: Path, questions: Sequence[str],
                 run_dir: Path):
        if browser not in BROWSERS:
            raise ValueError(f"no browser {browser!r}: one of {', '.join(BROWSERS)}")
        if not (page_dir / "index.html").exists():
            raise SetUpError(f"{page_dir}/index.html is missing: build the test page first")
        self.browser = browser
        self.page_dir = page_dir
        self.questions = list(questions)
        self.run_dir = run_dir
        self.url = ""
        self._starts = 0

    def start_server(self, orca: HeadlessOrca) -> None:
        server = orca.processes.start(
            "page-server",
            ["node", str(HERE / "serve_page.mjs"), str(self.page_dir), *self.questions],
            env=orca.env, stdout=subprocess.PIPE)
        self.url = server.stdout.readline().decode().strip()
        server.stdout.close()
        if not self.url.startswith("http://127.0.0.1:"):
            raise SetUpError("the page's server did not start (see page-server.log)")

    def command(self) -> list[str]:
        self._starts += 1
        profile = self.run_dir / f"{self.browser}-profile-{self._starts}"
        shutil.rmtree(profile, ignore_errors=True)
        profile.mkdir(parents=True)
        if self.browser == "chromium":
            (profile / "Default").mkdir()
            (profile / "Default" / "Preferences").write_text(
                json.dumps(CHROMIUM_PREFERENCES))
            return [BROWSERS["chromium"], *CHROMIUM_FLAGS,
                    f"--user-data-dir={profile}", self.url]
        (profile / "user.js").write_text("".join(
            f"user_pref({json.dumps(name)}, {json.dumps(value)});\n"
            for name, value in FIREFOX_PREFERENCES.items()))
        return [BROWSERS["firefox"], "--no-remote", "--new-instance",
                "--profile", str(profile), self.url]
