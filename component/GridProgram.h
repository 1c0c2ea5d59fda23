#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "brevanto/Export.h"
#include "component/DefinitionTable.h"
#include "parser/CodeArray.h"
#include "parser/NameBinding.h"

// An expression in the variable z compiled once, for evaluation at many points
// (a grid of the complex plane) by TGridEvaluator. The user's definitions are
// taken as they stand when it is compiled: variables as their values, functions
// as their bodies compiled again here, so that the program owns everything it
// runs and evaluators on several threads share nothing that changes.
//
// Compile is for one thread, like every compilation (the compiler keeps working
// buffers of its own); a compiled program is only read afterwards, and any
// number of evaluators may be made from it on any threads.
class BREVANTO_API TGridProgram {
public:
    // Compiles `text` as an expression in which "z" (either case) is the point,
    // with the names of `definitions` (TFreeOstrelin::Definitions()) meaning
    // what they mean there; a definition named z is hidden by the point. Returns
    // 0, or the status that the parser component reports for the same text
    // with z defined (2, 3, 4, 5 ...); a function body that no longer compiles
    // leaves its name unknown. A text with "=" (a definition) is refused with 8
    // (errDefinition). Throws std::bad_alloc when memory runs out.
    std::uint8_t Compile(const std::string& text,
                         const std::vector<TDefinitionTable::TView>& definitions);
    bool Compiled() const noexcept { return compiled_; }

    // Compiled code, the operand slots it needs, and the items that take the
    // point (the expression) or the argument (a function body).
    struct TCode {
        TCodeArray code;
        std::uint16_t operands = 1;
        std::vector<int> pointItems;
    };

private:
    friend class TGridEvaluator;

    bool compiled_ = false;
    TCode expression_;
    // By slot number of ckCall items; empty code (operands 0) for a name that
    // is not a function or whose body failed.
    std::vector<TCode> functions_;
};
