#pragma once
// Included before every test source of the Windows build: the few POSIX
// calls the tests use, in their Windows spelling.
#ifdef _WIN32
#include <process.h>
#include <stdlib.h>

inline int setenv(const char* name, const char* value, int overwrite) {
    return !overwrite && getenv(name) ? 0 : _putenv_s(name, value);
}
inline int unsetenv(const char* name) { return _putenv_s(name, ""); }
#endif
