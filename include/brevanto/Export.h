#ifndef BREVANTO_EXPORT_H
#define BREVANTO_EXPORT_H

/* The engine's shared library is built with every symbol hidden; what carries
   BREVANTO_API is its interface and stays visible to programs that link it.
   In the static layers that the tests link the attribute changes nothing. */
#if defined(__GNUC__) || defined(__clang__)
#define BREVANTO_API __attribute__((visibility("default")))
#else
#define BREVANTO_API
#endif

#endif
