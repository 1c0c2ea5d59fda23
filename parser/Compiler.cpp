#include "parser/Compiler.h"

#include <limits>
#include <string_view>

#include "parser/CharSet.h"
#include "parser/OperandReader.h"
#include "parser/Preparation.h"
#include "parser/ProcessState.h"
#include "parser/StatusCodes.h"

namespace {

// The characters the translator acts on; everything else is operand text.
constexpr TCharSet SpecialChars("\"()*+-/\\^|~");

// The deepest nesting level whose priorities still fit the 16-bit Priority.
constexpr int MaxLevel = std::numeric_limits<std::uint16_t>::max() - RankFunction;

// One compilation. Positions in the text (i, s) and item numbers (n, t) are
// counted from 1; the output is items 1..n, the operator stack items t..MaxCode
// with item t on top (t = MaxCode + 1: empty).
class TCompilation {
public:
    TCompilation(std::string text, TCodeArray& code, std::uint16_t& operandCount)
        : text_(std::move(text)), code_(code), operandCount_(operandCount) {}

    int Run() {
        ExprValid = true;
        RewriteSigns(text_, status_);
        if (ExprValid) {
            shadowText_ = text_;
            EncodeFunctions(text_, shadowText_);
            TranslateToPostfix();
            if (ExprValid) CheckLeftovers();
        }
        return status_;
    }

private:
    void TranslateToPostfix();
    void PushOperator(std::uint8_t kind, int priority, std::uint8_t opCode);
    void PopOperators(int threshold);
    void EmitOperand();
    void CheckLeftovers();
    bool RaiseLevel();
    int FunctionCodeOfMarker() const;
    bool Fits(bool fits);

    std::string text_;
    std::string shadowText_;
    TCodeArray& code_;
    std::uint16_t& operandCount_;
    int status_ = errNone;
    int readStatus_ = errNone;
    TComplex operandValue_;   // receives each operand from ReadOperand
    TComplex operatorValue_;  // (0, 0), copied into every stacked item
    int i_ = 1;
    int s_ = 1;
    int level_ = 0;
    int n_ = 0;
    int t_ = MaxCode + 1;
};

// Every write into the array is tested first: an operand must land below the
// lowest stacked item, a stacked item above the output, and the end item within
// the array. The first write that would not fit stops the compilation with
// status 5; later ones are skipped and keep the status of the first failure.
bool TCompilation::Fits(bool fits) {
    if (fits) return true;
    if (ExprValid) {
        status_ = errOperands;
        ExprValid = false;
    }
    return false;
}

// Nesting deep enough to carry a priority beyond 16 bits is refused like an
// expression too long for the array; the priorities would otherwise wrap round.
bool TCompilation::RaiseLevel() {
    if (!Fits(level_ + LevelStep <= MaxLevel)) return false;
    level_ += LevelStep;
    return true;
}

// The code character stands in front of the marker at position i. A marker
// typed as the first character has none and gets code 128, which names no
// operation; a typed marker behind any other character gets that character's
// code minus 128, modulo 256.
int TCompilation::FunctionCodeOfMarker() const {
    if (i_ == 1) return FunctionCodeBase;
    const auto codeChar = static_cast<unsigned char>(text_[static_cast<std::size_t>(i_ - 2)]);
    return (codeChar + 256 - FunctionCodeBase) % 256;
}

void TCompilation::TranslateToPostfix() {
    const int length = static_cast<int>(text_.size());
    while (ExprValid && i_ <= length) {
        const char c = text_[static_cast<std::size_t>(i_ - 1)];
        if (SpecialChars.Contains(c)) {
            // The end character has no position in the shadow text.
            if (i_ <= static_cast<int>(shadowText_.size()))
                shadowText_[static_cast<std::size_t>(i_ - 1)] = ' ';
            switch (c) {
                case FunctionMarkChar: {
                    const int code = FunctionCodeOfMarker();
                    const int priority = level_ + RankFunction;
                    s_ = i_ + 1;  // whatever stood in front of the token is dropped
                    if (!RaiseLevel()) return;
                    PushOperator(ckFunction, priority, static_cast<std::uint8_t>(code));
                    break;
                }
                case '(':
                    if (!RaiseLevel()) return;
                    s_ = i_ + 1;  // text in front of "(" is dropped, never read
                    break;
                case ')':
                    if (s_ < i_) EmitOperand();
                    PopOperators(level_);
                    level_ -= LevelStep;
                    s_ = i_ + 1;
                    break;
                case '*':
                    PushOperator(ckOperator, level_ + RankMulDivConj, opMul);
                    break;
                case '/':
                    PushOperator(ckOperator, level_ + RankMulDivConj, opDiv);
                    break;
                case '~':
                    PushOperator(ckOperator, level_ + RankMulDivConj, opConj);
                    break;
                case '+':
                    PushOperator(ckOperator, level_ + RankAddSub, opAdd);
                    break;
                case '-':
                    PushOperator(ckOperator, level_ + RankAddSub, opSub);
                    break;
                case '^':
                    PushOperator(ckOperator, level_ + RankPowNeg, opPow);
                    break;
                case UnaryMinusChar:
                    PushOperator(ckOperator, level_ + RankPowNeg, opNeg);
                    break;
                case TextEndChar:
                    // Also a "|" typed by the user: s stays, so the text read at
                    // the next special character includes the "|" ('1|2' fails).
                    if (s_ < i_) EmitOperand();
                    PopOperators(0);
                    if (Fits(n_ + 1 <= MaxCode)) code_.Item(n_ + 1).Kind = ckEnd;
                    break;
                default:
                    break;
            }
        }
        ++i_;
    }
}

void TCompilation::PushOperator(std::uint8_t kind, int priority, std::uint8_t opCode) {
    if (s_ < i_) EmitOperand();
    s_ = i_ + 1;
    // Popping every stacked item of equal priority makes equal priorities group
    // from the left, "^" included.
    PopOperators(priority);
    if (!Fits(t_ - 1 > n_)) return;
    --t_;
    TCodeItem& item = code_.Item(t_);
    item.Kind = kind;
    item.Priority = static_cast<std::uint16_t>(priority);
    item.OpCode = opCode;
    item.Operand.CopyFrom(operatorValue_);
}

void TCompilation::PopOperators(int threshold) {
    // n < t holds throughout, so item n + 1 is at most item t: popping never
    // overwrites a stacked item that is still to come.
    while (t_ <= MaxCode && code_.Item(t_).Priority >= threshold) {
        ++n_;
        const TCodeItem& from = code_.Item(t_);
        TCodeItem& to = code_.Item(n_);
        to.Operand.CopyFrom(from.Operand);
        to.Kind = from.Kind;
        to.Priority = from.Priority;
        to.OpCode = from.OpCode;
        ++t_;
    }
}

void TCompilation::EmitOperand() {
    const auto start = static_cast<std::size_t>(s_ - 1);
    const auto length = static_cast<std::size_t>(i_ - s_);
    for (std::size_t k = start; k < start + length && k < shadowText_.size(); ++k)
        shadowText_[k] = ' ';
    if (!Fits(n_ + 1 < t_)) return;
    ++n_;
    TCodeItem& item = code_.Item(n_);
    item.Priority = 0;

    // Undo the exponent protection: "E." becomes "E-" again. This changes the
    // working text in place, which only ever re-reads these characters here (a
    // typed "|" keeps s), and the change is the same on a second pass.
    for (std::size_t k = start; k + 1 < start + length; ++k) {
        if (text_[k] == 'E' && text_[k + 1] == '.') text_[k + 1] = '-';
    }
    ReadOperand(std::string_view(text_).substr(start, length), readStatus_, operandValue_);
    status_ = readStatus_;
    readStatus_ = errNone;
    if (!ExprValid) {
        // Whatever the reader reported, the user sees an unknown identifier.
        status_ = errUnknownIdent;
        return;
    }
    item.Kind = ckOperand;
    ++operandCount_;
    item.Operand.CopyFrom(operandValue_);
}

// Blanks mark what was consumed; anything else was dropped in front of "(" or a
// function token.
void TCompilation::CheckLeftovers() {
    if (shadowText_.find_first_not_of(' ') != std::string::npos) {
        ExprValid = false;
        status_ = errUnknownIdent;
    }
}

}  // namespace

int CompileExpression(std::string text, TCodeArray& Code, std::uint16_t& OperandCount) {
    OperandCount = 0;
    if (!ExpressionLengthFits(text.size())) {
        ExprValid = false;
        return errOperands;
    }
    TCompilation compilation(std::move(text), Code, OperandCount);
    return compilation.Run();
}
