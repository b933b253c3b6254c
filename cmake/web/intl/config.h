/* gettext's libintl for the browser build: what its configure script would
   find in Emscripten's C library (musl), written out once, because configure
   runs hundreds of compiler checks, which take many minutes under emcc.
   Deliberately simple: no threads (a page has one), no iconv (the catalogue
   is UTF-8 and read as UTF-8), and the messages' locale taken from the
   environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG; the browser puts its
   language into LANG), not from setlocale, which knows only "C" there. */
#define ENABLE_NLS 1
#define FLEXIBLE_ARRAY_MEMBER
#define HAVE_ALLOCA 1
#define HAVE_ALLOCA_H 1
#define HAVE_BUILTIN_EXPECT 1
#define HAVE_DECL_FEOF_UNLOCKED 1
#define HAVE_DECL_FGETS_UNLOCKED 1
#define HAVE_GETCWD 1
#define HAVE_GETEGID 1
#define HAVE_GETEUID 1
#define HAVE_GETGID 1
#define HAVE_GETUID 1
#define HAVE_INTTYPES_H 1
#define HAVE_LANGINFO_CODESET 1
#define HAVE_LANGINFO_H 1
#define HAVE_LC_MESSAGES 1
#define HAVE_LIMITS_H 1
#define HAVE_MEMPCPY 1
#define HAVE_MUNMAP 1
#define HAVE_POSIX_PRINTF 1
#define HAVE_STDINT_H 1
#define HAVE_STDINT_H_WITH_UINTMAX 1
#define HAVE_STPCPY 1
#define HAVE_STRCASECMP 1
#define HAVE_STRDUP 1
#define HAVE_STRTOUL 1
#define HAVE_SYS_PARAM_H 1
#define HAVE_TSEARCH 1
#define HAVE_UNISTD_H 1
#define HAVE___FSETLOCKING 1
#define INTDIV0_RAISES_SIGFPE 0

/* A static library: nothing to export. */
#define LIBINTL_DLL_EXPORTED

/* Attributes gnulib's headers use. */
#define _GL_ARG_NONNULL(params) __attribute__ ((__nonnull__ params))
#define _GL_ATTRIBUTE_CONST __attribute__ ((__const__))
#define _GL_ATTRIBUTE_PURE __attribute__ ((__pure__))

/* glibc's names for the locks, as the Windows build has them. */
#include "../../windows/intl/libc-lock.h"
