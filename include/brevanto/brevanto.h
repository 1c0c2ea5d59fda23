#ifndef BREVANTO_BREVANTO_H
#define BREVANTO_BREVANTO_H

/* The calculator's engine for C and any language with a C foreign-function
   interface: complex expressions such as "sin(3i+4)" evaluated in 80-bit
   extended precision, with a status code, a message and the place and hint of
   a failure. Texts are 8-bit, one char per character.

   One handle exists at a time in a process (the engine keeps process-wide
   state, such as the unit letter): brevanto_new returns NULL while another
   handle, or a TFreeOstrelin of the C++ interface, is alive. No function here
   throws or aborts on bad input; a NULL handle is accepted and treated as a
   failed call. */

#include <stddef.h>

#include "brevanto/Export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct brevanto brevanto_t;

/* The status codes (0 is success). */
enum {
    BREVANTO_OK = 0,
    BREVANTO_ERR_PARENTHESES = 1,
    BREVANTO_ERR_SYNTAX = 2,
    BREVANTO_ERR_UNKNOWN_NAME = 3,
    BREVANTO_ERR_OPERANDS = 5,
    BREVANTO_ERR_NOT_PARSED = 6,
    BREVANTO_ERR_OVERFLOW = 7,
    BREVANTO_ERR_DEFINITION = 8,
    BREVANTO_ERR_RECURSION = 9,
    BREVANTO_ERR_BAD_FUNCTION = 30
};

/* Enough for the longest exact hex text of a part and its terminating zero. */
#define BREVANTO_HEX_CAPACITY 40

/* The library's version, "major.minor.patch". */
BREVANTO_API const char* brevanto_version(void);

/* A new engine with the unit letter 'i'; NULL when out of memory or while
   another engine is alive. */
BREVANTO_API brevanto_t* brevanto_new(void);
/* Frees the engine; NULL is ignored. */
BREVANTO_API void brevanto_free(brevanto_t* engine);

/* Evaluates text and returns the status, 0 on success. On success *re and *im
   receive the parts (either pointer may be NULL); on failure they are left
   alone. A definition ("a = 3+4i", "f(z) = z^2+1") is made by evaluating it;
   a successful result becomes "ans" (a function definition leaves it). A NULL
   text is status 2, as an empty one. */
BREVANTO_API int brevanto_evaluate(brevanto_t* engine, const char* text, long double* re,
                                   long double* im);

/* The status of the last evaluation (6 before the first). */
BREVANTO_API int brevanto_status(const brevanto_t* engine);
/* The last status's message, "" for 0. Valid until the next call on engine. */
BREVANTO_API const char* brevanto_message(const brevanto_t* engine);
/* Where the last failure lies in the text as given: the first offending
   character counted from 0 and the number of characters, and a short hint on
   what to type instead. 0, 0 and "" after a success. */
BREVANTO_API int brevanto_error_start(const brevanto_t* engine);
BREVANTO_API int brevanto_error_length(const brevanto_t* engine);
BREVANTO_API const char* brevanto_error_hint(const brevanto_t* engine);

/* The parts of the last successful result as exact hex text in the printf
   "%La" form ("-0xf.3d0bf0a6da40ba7p-1"), locale-independent. Valid until the
   next call on engine; "" while the last status is not 0. */
BREVANTO_API const char* brevanto_re_hex(const brevanto_t* engine);
BREVANTO_API const char* brevanto_im_hex(const brevanto_t* engine);
/* Writes value as exact hex text into buffer (at least BREVANTO_HEX_CAPACITY
   chars) and returns its length. */
BREVANTO_API size_t brevanto_hex(long double value, char* buffer);

/* The letter of the imaginary unit, 'i' or 'j' (either case accepted on
   input). brevanto_set_unit returns 0, or -1 for any other letter. */
BREVANTO_API char brevanto_unit(const brevanto_t* engine);
BREVANTO_API int brevanto_set_unit(brevanto_t* engine, char letter);

/* Removes every definition and "ans". */
BREVANTO_API void brevanto_clear_definitions(brevanto_t* engine);

#ifdef __cplusplus
}
#endif

#endif
