// A minimal client of the W3C WebDriver protocol (the classic one, JSON over
// HTTP): a session and the commands the page tests send through it. Every
// command answers { value }; an error's value names it and says why.

export class WebDriverError extends Error {
  constructor(what, value) {
    super(`${what}: ${value.error}: ${value.message}`);
    this.error = value.error;
  }
}

async function send(base, method, path, body) {
  const response = await fetch(`${base}${path}`, {
    method,
    headers: { "Content-Type": "application/json; charset=utf-8" },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const { value } = await response.json();
  if (!response.ok) {
    throw new WebDriverError(`${method} ${path}`, value);
  }
  return value;
}

// Whether the driver at `base` (http://host:port) takes new sessions.
export async function driverReady(base) {
  try {
    return (await send(base, "GET", "/status")).ready === true;
  } catch {
    return false;
  }
}

// Opens a session on the driver at `base` with the capabilities it must match.
export async function newSession(base, capabilities) {
  const { sessionId, capabilities: granted } = await send(base, "POST", "/session", {
    capabilities: { alwaysMatch: capabilities },
  });
  return new Session(base, sessionId, granted);
}

export class Session {
  constructor(base, id, capabilities) {
    this.base = base;
    this.id = id;
    this.capabilities = capabilities;
  }

  command(method, path, body) {
    return send(this.base, method, `/session/${this.id}${path}`, body);
  }

  // The script is a function body: its arguments are `arguments`; execute
  // returns what it returns, executeAsync what it passes to its last argument.
  execute(script, args = []) {
    return this.command("POST", "/execute/sync", { script, args });
  }

  executeAsync(script, args = []) {
    return this.command("POST", "/execute/async", { script, args });
  }

  navigate(url) {
    return this.command("POST", "/url", { url });
  }

  // Input sources (pointer, key), each with its list of actions, performed
  // tick by tick; pressed keys and buttons stay down until released.
  performActions(sources) {
    return this.command("POST", "/actions", { actions: sources });
  }

  windowRect() {
    return this.command("GET", "/window/rect");
  }

  setWindowRect(rect) {
    return this.command("POST", "/window/rect", rect);
  }

  currentWindow() {
    return this.command("GET", "/window");
  }

  async newWindow() {
    return (await this.command("POST", "/window/new", { type: "window" })).handle;
  }

  switchToWindow(handle) {
    return this.command("POST", "/window", { handle });
  }

  closeWindow() {
    return this.command("DELETE", "/window");
  }

  end() {
    return send(this.base, "DELETE", `/session/${this.id}`);
  }
}
