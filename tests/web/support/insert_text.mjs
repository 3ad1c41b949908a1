// Text put in where the page's focus is as one edit, the way a paste or an
// input method's commit puts it, with no key events: what playwright's
// keyboard.insertText does, for the drivers that have no such command.
// Run in the page (by page.evaluate): the browser's own editing command,
// which fires the input events an edit fires.
export function insertAtFocus(text) {
  document.execCommand("insertText", false, text);
}
