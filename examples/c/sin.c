/* Evaluates sin(3i+4) with the C interface and prints both parts, then shows
   how a failure is reported. Build: cc sin.c $(pkg-config --cflags --libs brevanto) */
#include <brevanto/brevanto.h>
#include <stdio.h>

int main(void) {
    brevanto_t* engine = brevanto_new();
    long double re, im;
    int status;
    if (engine == NULL) return 1;
    status = brevanto_evaluate(engine, "sin(3i+4)", &re, &im);
    if (status != 0) {
        fprintf(stderr, "status %d: %s\n", status, brevanto_message(engine));
        brevanto_free(engine);
        return 1;
    }
    printf("sin(3i+4) = %.15Lg %+.15Lgi (exactly %s %s)\n", re, im, brevanto_re_hex(engine),
           brevanto_im_hex(engine));
    status = brevanto_evaluate(engine, "1/0", &re, &im);
    printf("1/0: status %d, %s, at %d: %s\n", status, brevanto_message(engine),
           brevanto_error_start(engine), brevanto_error_hint(engine));
    brevanto_free(engine);
    return 0;
}
