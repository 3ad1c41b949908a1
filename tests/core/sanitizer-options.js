// Linked before an em++ sanitizer build of the core checks. Under Node the
// sanitizer runtimes read no environment; they take their options from
// Module. They are handed the variables the native sanitizer runs read, so
// that one setting (make sanitize's) serves both builds.
Module['ASAN_OPTIONS'] = process.env.ASAN_OPTIONS || '';
Module['LSAN_OPTIONS'] = process.env.LSAN_OPTIONS || '';
Module['UBSAN_OPTIONS'] = process.env.UBSAN_OPTIONS || '';
