/* The C interface as a C program sees it: compiled as C, linked against the
   shared library. Each check prints what failed; the exit status counts them. */
#include <stdio.h>
#include <string.h>

#include "brevanto/brevanto.h"

/* Raised by CHECK and directly by check_failures; main turns a nonzero count into exit status 1. */
static int failures = 0;

/* Execution goes on after a failure, so one run can report several. The do/while (0) makes the
   macro a single statement that fits after an unbraced if. The condition is evaluated once, which
   matters because many conditions call the engine and change its state. */
#define CHECK(condition)                                                            \
    do {                                                                            \
        if (!(condition)) {                                                         \
            fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #condition); \
            ++failures;                                                             \
        }                                                                           \
    } while (0)

/* A failing text with its status and the range of the failure in it. */
struct failure_case {
    const char* text;
    int status;
    int start;
    int length;
};

/* The accessors describe the engine's latest evaluation, so the comparisons with brevanto_re_hex
   and brevanto_im_hex have to come before the next brevanto_evaluate. */
static void check_result(brevanto_t* engine) {
    long double re = 0, im = 0;
    char hex[BREVANTO_HEX_CAPACITY];
    CHECK(brevanto_evaluate(engine, "sin(3i+4)", &re, &im) == BREVANTO_OK);
    CHECK(brevanto_status(engine) == BREVANTO_OK);
    CHECK(strcmp(brevanto_message(engine), "") == 0);
    CHECK(brevanto_error_start(engine) == 0 && brevanto_error_length(engine) == 0);
    CHECK(strcmp(brevanto_error_hint(engine), "") == 0);
    /* The bounds lie 2e-15 apart, so the check does not hang on the last bits of the long double. */
    CHECK(re > -7.619231720321411L && re < -7.619231720321409L);
    CHECK(im > -6.548120040911002L && im < -6.548120040911000L);
    /* The hex texts are the parts exactly. */
    brevanto_hex(re, hex);
    CHECK(strcmp(hex, brevanto_re_hex(engine)) == 0);
    brevanto_hex(im, hex);
    CHECK(strcmp(hex, brevanto_im_hex(engine)) == 0);
    /* The return value is the length without the terminating zero: "-0x0p+0" has 7 characters and
       shows that the sign of zero is kept; "0x8p-3" has 6 and means 8/8 = 1. */
    CHECK(brevanto_hex(-0.0L, hex) == 7 && strcmp(hex, "-0x0p+0") == 0);
    CHECK(brevanto_hex(1.0L, hex) == 6 && strcmp(hex, "0x8p-3") == 0);
    /* Either part may be left out. */
    CHECK(brevanto_evaluate(engine, "2+3i", NULL, &im) == 0 && im == 3.0L);
}

static void check_failures(brevanto_t* engine) {
    /* Positions count from 0: "1/0" points at the division sign, "(1+2" at the unclosed
       parenthesis and "pi = 3" at the two letters of the name. The empty text has an empty range
       at 0. */
    static const struct failure_case cases[] = {
        {"1/0", BREVANTO_ERR_OVERFLOW, 1, 1},      {"(1+2", BREVANTO_ERR_PARENTHESES, 0, 1},
        {"1+X", BREVANTO_ERR_UNKNOWN_NAME, 2, 1},  {"", BREVANTO_ERR_SYNTAX, 0, 0},
        {"pi = 3", BREVANTO_ERR_DEFINITION, 0, 2},
    };
    size_t k;
    for (k = 0; k < sizeof cases / sizeof cases[0]; ++k) {
        /* 42 is a marker: a failed evaluation must leave both outputs as they were. */
        long double re = 42, im = 42;
        const int status = brevanto_evaluate(engine, cases[k].text, &re, &im);
        /* Reported by hand instead of through CHECK, so that the message names the text and the
           values that came back. */
        if (status != cases[k].status || brevanto_error_start(engine) != cases[k].start ||
            brevanto_error_length(engine) != cases[k].length) {
            fprintf(stderr, "\"%s\": status %d, start %d, length %d\n", cases[k].text, status,
                    brevanto_error_start(engine), brevanto_error_length(engine));
            ++failures;
        }
        CHECK(re == 42 && im == 42);
        CHECK(strlen(brevanto_message(engine)) > 0);
        CHECK(strcmp(brevanto_re_hex(engine), "") == 0);
    }
    CHECK(brevanto_evaluate(engine, NULL, NULL, NULL) == BREVANTO_ERR_SYNTAX);
    CHECK(strlen(brevanto_message(engine)) > 0);
}

static void check_unit_and_definitions(brevanto_t* engine) {
    long double re = 0, im = 0;
    CHECK(brevanto_unit(engine) == 'i');
    /* A refused unit leaves the old one in force; a capital letter is accepted and read back in
       lower case. */
    CHECK(brevanto_set_unit(engine, 'k') == -1 && brevanto_unit(engine) == 'i');
    CHECK(brevanto_set_unit(engine, 'J') == 0 && brevanto_unit(engine) == 'j');
    CHECK(brevanto_evaluate(engine, "2j*j", &re, &im) == 0 && re == -2.0L);
    CHECK(brevanto_evaluate(engine, "2i", &re, &im) == BREVANTO_ERR_SYNTAX);
    CHECK(brevanto_set_unit(engine, 'i') == 0);

    /* These steps build on each other: f(a) is (3+4i)^2+1 = -7+24i+1 = -6+24i, which ans then
       holds, so ans/2 is -3+12i. The unit has to be back at i first, since the texts are written
       with it. */
    CHECK(brevanto_evaluate(engine, "a = 3+4i", &re, &im) == 0 && re == 3.0L && im == 4.0L);
    CHECK(brevanto_evaluate(engine, "f(z) = z^2+1", NULL, NULL) == 0);
    CHECK(brevanto_evaluate(engine, "f(a)", &re, &im) == 0 && re == -6.0L && im == 24.0L);
    CHECK(brevanto_evaluate(engine, "ans/2", &re, &im) == 0 && re == -3.0L && im == 12.0L);
    brevanto_clear_definitions(engine);
    CHECK(brevanto_evaluate(engine, "a", &re, &im) != BREVANTO_OK);
}

int main(void) {
    brevanto_t* engine = brevanto_new();
    CHECK(engine != NULL);
    if (engine == NULL) return 1;
    CHECK(brevanto_status(engine) == BREVANTO_ERR_NOT_PARSED);
    /* One engine per process: a second is refused, not aborted. */
    CHECK(brevanto_new() == NULL);
    CHECK(strlen(brevanto_version()) >= 5);

    check_result(engine);
    check_failures(engine);
    check_unit_and_definitions(engine);
    brevanto_free(engine);

    /* After the free a new engine may be made; NULL handles are harmless. */
    engine = brevanto_new();
    /* Succeeds only if the free above gave up the one engine the process may have. */
    CHECK(engine != NULL);
    brevanto_free(engine);
    brevanto_free(NULL);
    CHECK(brevanto_evaluate(NULL, "1", NULL, NULL) == BREVANTO_ERR_NOT_PARSED);
    CHECK(strcmp(brevanto_message(NULL), "") == 0);

    if (failures != 0) fprintf(stderr, "%d checks failed\n", failures);
    return failures == 0 ? 0 : 1;
}
