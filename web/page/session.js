// The drill session a pupil plays: the system's random numbers and clock.
export function newSession(drill) {
  return drill.Drill.system();
}
