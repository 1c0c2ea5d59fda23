// The C interface over TFreeOstrelin. Every entry point catches everything: a
// C caller cannot see a C++ exception, and the component itself throws nothing
// but exhausted memory.
#include "brevanto/brevanto.h"

#include <new>
#include <string>

#include "component/HexFloat.h"
#include "component/ResultDisplay.h"
#include "component/TFreeOstrelin.h"
#include "parser/ProcessState.h"
#include "parser/StatusCodes.h"

// The message and the two hex texts live in the handle, so the pointers handed to the C caller
// stay good until the next brevanto_evaluate or brevanto_free.
struct brevanto {
    TFreeOstrelin parser;
    int status = errNotParsed;
    std::string message;
    char reHex[BREVANTO_HEX_CAPACITY] = "";
    char imHex[BREVANTO_HEX_CAPACITY] = "";
};

namespace {

// The component exists once per process; a second handle is refused with NULL
// rather than the component's abort.
bool handleAlive = false;

// Format is given no buffer size, so this check is what keeps it inside reHex and imHex.
static_assert(THexFloatFormatter::kCapacity <= BREVANTO_HEX_CAPACITY);

}  // namespace

extern "C" {

const char* brevanto_version(void) { return BREVANTO_VERSION_TEXT; }

brevanto_t* brevanto_new(void) {
    if (handleAlive) return nullptr;
    try {
        brevanto_t* engine = new brevanto;
        // Set only once construction has succeeded, so a failed attempt does not block a later
        // one.
        handleAlive = true;
        return engine;
    } catch (...) {
        return nullptr;
    }
}

// NULL is accepted and changes nothing. Freeing the handle clears the flag, which lets
// brevanto_new succeed again.
void brevanto_free(brevanto_t* engine) {
    if (engine == nullptr) return;
    delete engine;
    handleAlive = false;
}

// Returns the status, which also stays in the handle for the getters. On failure *re and *im keep
// what the caller had in them, while both hex texts read as empty because they are cleared before
// anything can fail. Either output pointer may be NULL.
int brevanto_evaluate(brevanto_t* engine, const char* text, long double* re, long double* im) {
    if (engine == nullptr) return errNotParsed;
    engine->reHex[0] = '\0';
    engine->imHex[0] = '\0';
    try {
        // A NULL text is evaluated as an empty expression.
        engine->parser.SetExpression(text == nullptr ? std::string() : std::string(text));
        const TComplex& value = engine->parser.GetValue();
        engine->status = engine->parser.Status();
        if (engine->status == errNone) {
            // Reached only with errNone, so a failed expression is never kept as the answer.
            engine->parser.KeepAnswer();
            if (re != nullptr) *re = value.Re;
            if (im != nullptr) *im = value.Im;
            THexFloatFormatter hex;
            hex.Format(value.Re, engine->reHex);
            hex.Format(value.Im, engine->imHex);
            engine->message.clear();
        } else {
            engine->message = engine->parser.OutOfMemory()
                                  ? std::string(kOutOfMemoryMessage)
                                  : std::string(StatusMessage(engine->status));
        }
    } catch (...) {
        // Only memory can run out here: the status of a failed compilation. The
        // message fits the string's own buffer, so setting it allocates nothing.
        engine->status = errSyntax;
        engine->message.clear();
        engine->message.append(kOutOfMemoryMessage);
    }
    return engine->status;
}

int brevanto_status(const brevanto_t* engine) {
    return engine == nullptr ? errNotParsed : engine->status;
}

const char* brevanto_message(const brevanto_t* engine) {
    return engine == nullptr ? "" : engine->message.c_str();
}

int brevanto_error_start(const brevanto_t* engine) {
    // After a success this answers 0 without asking the parser, and so does a NULL handle; the
    // length and the hint follow the same pattern.
    return engine == nullptr || engine->status == errNone ? 0 : engine->parser.ErrorStart();
}

int brevanto_error_length(const brevanto_t* engine) {
    return engine == nullptr || engine->status == errNone ? 0 : engine->parser.ErrorLength();
}

const char* brevanto_error_hint(const brevanto_t* engine) {
    return engine == nullptr || engine->status == errNone ? "" : engine->parser.ErrorHint().c_str();
}

const char* brevanto_re_hex(const brevanto_t* engine) {
    return engine == nullptr ? "" : engine->reHex;
}

const char* brevanto_im_hex(const brevanto_t* engine) {
    return engine == nullptr ? "" : engine->imHex;
}

// Needs no handle. The buffer must have room for THexFloatFormatter::kCapacity characters;
// BREVANTO_HEX_CAPACITY is enough by the static_assert above.
size_t brevanto_hex(long double value, char* buffer) {
    if (buffer == nullptr) return 0;
    return THexFloatFormatter().Format(value, buffer);
}

// The letter is kept outside the handle, which is only tested for NULL here.
char brevanto_unit(const brevanto_t* engine) { return engine == nullptr ? 'i' : ImagUnitChar; }

// Capitals are folded first: 'J' stores 'j' and returns 0. 'k' or a NULL handle returns -1 and
// leaves the letter as it was.
int brevanto_set_unit(brevanto_t* engine, char letter) {
    const char lower = letter == 'I' ? 'i' : letter == 'J' ? 'j' : letter;
    if (engine == nullptr || (lower != 'i' && lower != 'j')) return -1;
    ImagUnitChar = lower;
    return 0;
}

void brevanto_clear_definitions(brevanto_t* engine) {
    if (engine != nullptr) engine->parser.ClearDefinitions();
}

}  // extern "C"
