// Serves the page built for the tests on 127.0.0.1 and prints, as its one
// line, the page's address with the questions scripted into it; it serves
// until it is ended.
//
// usage: node serve_page.mjs PAGE_DIR QUESTION...
//   QUESTION: "kind,R1,R2,tenths,pattern", as questionDraws() takes them.
import { serve } from "../../web/serve.mjs";
import { scriptedUrl } from "../web/support/drill_page.mjs";

const [pageDir, ...questions] = process.argv.slice(2);
if (!pageDir || questions.length === 0) {
  console.error("usage: node serve_page.mjs PAGE_DIR QUESTION...");
  process.exit(2);
}
const server = await serve(pageDir, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
console.log(scriptedUrl(url, questions.map((question) => question.split(",").map(Number))));
