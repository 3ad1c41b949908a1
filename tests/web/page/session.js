// The drill session of the page built for the tests: the draws and the time
// of day a test scripts in the page's address (?script={"draws":[…],
// "timeOfDay":"12:34:56"}), else the system's, as for a pupil.
export function newSession(drill) {
  const script = new URLSearchParams(location.search).get("script");
  if (!script) {
    return drill.Drill.system();
  }
  const { draws, timeOfDay } = JSON.parse(script);
  return drill.scriptedDrill(draws, timeOfDay ?? "12:00:00");
}
