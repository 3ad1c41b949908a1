#pragma once

// Words that only the web page shows.
namespace web {

// A page cannot close itself: at the end of a run it shows the final score
// and a button under this caption that starts a new run.
inline constexpr const char* kNewRunCaption = "もう一度";

} // namespace web
