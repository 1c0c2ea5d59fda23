#include "parser/Compiler.h"

#include <limits>
#include <string_view>
#include <vector>

#include "parser/CharSet.h"
#include "parser/NotationOperations.h"
#include "parser/OperandReader.h"
#include "parser/Preparation.h"
#include "parser/ProcessState.h"
#include "parser/StatusCodes.h"

namespace {

// The characters the translator acts on; everything else is operand text.
constexpr TCharSet SpecialChars(std::string_view("\"()*+-/\\^|~@\xA6\xB0\x1F"));

// The deepest nesting level whose priorities still fit the 16-bit Priority.
constexpr int MaxLevel = std::numeric_limits<std::uint16_t>::max() - RankFunction;

// One compilation. Positions in the text (i, s) and item numbers (n, t) are
// counted from 1; the output is items 1..n, the operator stack items t..MaxCode
// with item t on top (t = MaxCode + 1: empty).
class TCompilation {
public:
    // `shadowText`: nullptr to compile without the shadow, which only the
    // search for leftovers needs (see LeftoversPossible).
    TCompilation(std::string& text, std::string* shadowText, TCodeArray& code,
                 std::uint16_t& operandCount, TSourceMap& sources, const TNameResolver* names,
                 std::vector<TValueBinding>* bindings)
        : text_(text),
          shadowText_(shadowText),
          code_(code),
          operandCount_(operandCount),
          sources_(sources),
          names_(names),
          bindings_(bindings),
          preparedAt_(sources.preparedAt),
          cleanedLength_(static_cast<int>(text.size())) {}

    int Run() {
        ExprValid = true;
        sources_.fault.Clear();
        // The identity until a step shortens the text.
        preparedAt_.clear();
        RewriteTypedMarks(text_, &preparedAt_);
        RewriteSigns(text_, status_, &preparedAt_, &sources_.fault);
        if (ExprValid) {
            if (shadowText_ != nullptr) {
                *shadowText_ = text_;
                EncodeFunctions(text_, *shadowText_, &preparedAt_);
            } else {
                tokens_ = EncodeFunctions(text_, &preparedAt_);
            }
            TranslateToPostfix();
            if (ExprValid && shadowText_ != nullptr) CheckLeftovers();
            if (LeftoversPossible()) return status_;
            if (ExprValid && operandCount_ == 0) FindWhyNothingToRun();
        }
        return status_;
    }

    // True when a compilation without the shadow may have left text that no
    // step consumed, so that it must be compiled again with the shadow. Every
    // character of a fully scanned text is an operator, part of an operand that
    // was read, or a token's code character, unless text stood in front of a "("
    // or a marker (from s to the character before), or a marker was typed: a
    // typed marker is seen as one more marker than the encoder wrote.
    bool LeftoversPossible() const {
        return shadowText_ == nullptr && ExprValid && (dropped_ || markers_ != tokens_);
    }

private:
    void TranslateToPostfix();
    void PushOperator(std::uint8_t kind, int priority, std::uint8_t opCode);
    void PopOperators(int threshold);
    void EmitOperand();
    bool MarkFollowsValue(bool afterDegrees);
    void EmitDegrees();
    bool FuseDegrees(const TCodeItem& from, int n);
    bool EmitBoundName(std::string_view operandText, TCodeItem& item);
    bool PushCall();
    void CheckLeftovers();
    bool RaiseLevel();
    int FunctionCodeOfMarker() const;
    // `from`: the position the failure report starts at; 0 for position i.
    bool Fits(bool fits, int from = 0);
    void FindWhyNothingToRun();
    // The offset in the cleaned text of position p of the working text.
    int CleanedAt(int p) const { return PositionAt(preparedAt_, static_cast<std::size_t>(p - 1)); }
    // Positions first..last of the working text, as a site in the cleaned text.
    TItemSite SiteOf(int first, int last) const {
        return {CleanedAt(first), CleanedAt(last) - CleanedAt(first) + 1};
    }
    // The site of the operator or function whose character is at position i.
    TItemSite SiteAtI() const;
    void SetFault(TFaultCause cause, TItemSite site);

    std::string& text_;
    std::string* shadowText_;
    TCodeArray& code_;
    std::uint16_t& operandCount_;
    TSourceMap& sources_;
    const TNameResolver* names_;
    std::vector<TValueBinding>* bindings_;
    TPositionMap& preparedAt_;
    // The length of the text before any step changed it: the end's offset.
    const int cleanedLength_;
    int status_ = errNone;
    int readStatus_ = errNone;
    int i_ = 1;
    int s_ = 1;
    int level_ = 0;
    int n_ = 0;
    int t_ = MaxCode + 1;
    // For LeftoversPossible: tokens written by the encoder, markers scanned, and
    // whether text stood in front of a "(" or a marker's code character.
    int tokens_ = 0;
    int markers_ = 0;
    bool dropped_ = false;
};

// Every write into the array is tested first: an operand must land below the
// lowest stacked item, a stacked item above the output, and the end item within
// the array. The first write that would not fit stops the compilation with
// status 5; later ones are skipped and keep the status of the first failure.
bool TCompilation::Fits(bool fits, int from) {
    if (fits) return true;
    if (ExprValid) {
        // From the text that did not fit to the end of the text.
        const int start = CleanedAt(from != 0 ? from : i_);
        const int end = cleanedLength_;
        SetFault(TFaultCause::TooLong,
                 {start < end ? start : end - 1, start < end ? end - start : 1});
        status_ = errOperands;
        ExprValid = false;
    }
    return false;
}

void TCompilation::SetFault(TFaultCause cause, TItemSite site) {
    TParseFault& fault = sources_.fault;
    if (fault.cause != TFaultCause::None) return;
    fault.cause = cause;
    fault.start = site.start;
    fault.length = site.length;
}

TItemSite TCompilation::SiteAtI() const {
    const char c = text_[static_cast<std::size_t>(i_ - 1)];
    // A function token: from the name's first letter to its "(".
    if (c == FunctionMarkChar && i_ > 1) return SiteOf(i_ - 1, i_);
    // A mark typed as a spelling ("||", "DEG"): the whole spelling.
    if (c == ParallelChar || c == DegreeChar)
        return {CleanedAt(i_), CleanedAt(i_ + 1) - CleanedAt(i_)};
    return SiteOf(i_, i_);
}

// Nesting deep enough to carry a priority beyond 16 bits is refused with the
// status of an expression too long for the array; the priorities would
// otherwise wrap round.
bool TCompilation::RaiseLevel() {
    if (level_ + LevelStep <= MaxLevel) {
        level_ += LevelStep;
        return true;
    }
    SetFault(TFaultCause::TooDeep, SiteAtI());
    return Fits(false);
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
        // Operand text runs up to the next special character; the end character
        // stops every run, so the scan needs no bound.
        const char* const chars = text_.data();
        int at = i_;
        while (!SpecialChars.Contains(chars[at - 1])) ++at;
        i_ = at;
        const char c = chars[at - 1];
        // The end character has no position in the shadow text.
        if (shadowText_ != nullptr && i_ <= static_cast<int>(shadowText_->size()))
            (*shadowText_)[static_cast<std::size_t>(i_ - 1)] = ' ';
        switch (c) {
            case FunctionMarkChar: {
                ++markers_;
                if (s_ < i_ - 1) dropped_ = true;
                const int code = FunctionCodeOfMarker();
                const int priority = level_ + RankFunction;
                s_ = i_ + 1;  // whatever stood in front of the token is dropped
                if (!RaiseLevel()) return;
                PushOperator(ckFunction, priority, static_cast<std::uint8_t>(code));
                break;
            }
            case '(':
                if (s_ < i_ && PushCall()) break;
                if (s_ < i_) dropped_ = true;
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
            case AngleChar:
                if (!MarkFollowsValue(true)) return;
                PushOperator(ckOperator, level_ + RankAngle, opAngle);
                break;
            case PairChar:
                PushOperator(ckOperator, level_ + RankPair, opPair);
                break;
            case ParallelChar:
                if (!MarkFollowsValue(true)) return;
                PushOperator(ckOperator, level_ + RankMulDivConj, opParallel);
                break;
            case DegreeChar:
                if (!MarkFollowsValue(false)) return;
                EmitDegrees();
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
    item.Slot = 0;
    item.Operand.CopyFrom(kComplexZero);
    sources_.items[static_cast<std::size_t>(t_ - 1)] = SiteAtI();
}

// A mark that works on the value before it (the angle, the parallel operator and
// the degree sign) needs one: an operand read up to it or a ")" (or, but for a
// second degree sign, a degree sign) right before it. Otherwise the compilation
// fails with status 2 at the mark.
bool TCompilation::MarkFollowsValue(bool afterDegrees) {
    const char before = i_ > 1 ? text_[static_cast<std::size_t>(i_ - 2)] : '\0';
    if (s_ < i_ || before == ')' || (afterDegrees && before == DegreeChar)) return true;
    SetFault(TFaultCause::MarkWithoutValue, SiteAtI());
    status_ = errSyntax;
    ExprValid = false;
    return false;
}

// The degree sign is postfix and binds tighter than every operator, so it goes
// straight to the output, behind the operand it follows or behind the group it
// closes together with that group's function ('SIN(30)°' is (sin 30)°).
void TCompilation::EmitDegrees() {
    if (s_ < i_) EmitOperand();
    s_ = i_ + 1;
    if (!ExprValid) return;
    PopOperators(level_ + RankFunction);
    if (!Fits(n_ + 1 < t_)) return;
    ++n_;
    TCodeItem& item = code_.Item(n_);
    item.Kind = ckOperator;
    item.Priority = static_cast<std::uint16_t>(level_ + RankFunction);
    item.OpCode = opDegrees;
    item.Slot = 0;
    item.Operand.CopyFrom(kComplexZero);
    sources_.items[static_cast<std::size_t>(n_ - 1)] = SiteAtI();
}

// An item popped onto the output right behind a degree sign, which is then the
// last step of its argument ('SIN(30°)', '10∠30°'): a function that takes
// degrees, or the angle, replaces the degree item at `n` and works in degrees,
// so that the angle is reduced in degrees and never rounded through pi/180.
//
// A negated degree value ('SIN(-45°)', '10∠-30°') is fused too: -(x°) is
// (-x)°, so the negation moves in front of the degree item's place.
bool TCompilation::FuseDegrees(const TCodeItem& from, int n) {
    if (n < 1) return false;
    const bool function = from.Kind == ckFunction && TakesDegrees(from.OpCode) && from.Slot == 0;
    const bool angle = from.Kind == ckOperator && from.OpCode == opAngle;
    if (!function && !angle) return false;
    const auto isOperator = [this](int k, std::uint8_t opCode) {
        const TCodeItem& item = code_.Item(k);
        return item.Kind == ckOperator && item.OpCode == opCode;
    };
    TCodeItem& to = code_.Item(n);
    if (n >= 2 && isOperator(n, opNeg) && isOperator(n - 1, opDegrees)) {
        TCodeItem& negation = code_.Item(n - 1);
        negation.OpCode = opNeg;
        negation.Priority = to.Priority;
        sources_.items[static_cast<std::size_t>(n - 2)] =
            sources_.items[static_cast<std::size_t>(n - 1)];
    } else if (!isOperator(n, opDegrees)) {
        return false;
    }
    to.Kind = from.Kind;
    to.Priority = from.Priority;
    to.OpCode = angle ? std::uint8_t{opAngleDeg} : from.OpCode;
    to.Slot = function ? DegreesSlot : 0;
    return true;
}

void TCompilation::PopOperators(int threshold) {
    // n < t holds throughout, so item n + 1 is at most item t: popping never
    // overwrites a stacked item that is still to come. The item numbers are
    // kept in locals: the stores into the items could otherwise alias them.
    int n = n_;
    int t = t_;
    while (t <= MaxCode && code_.Item(t).Priority >= threshold) {
        const TCodeItem& from = code_.Item(t);
        if (FuseDegrees(from, n)) {
            sources_.items[static_cast<std::size_t>(n - 1)] =
                sources_.items[static_cast<std::size_t>(t - 1)];
            ++t;
            continue;
        }
        ++n;
        TCodeItem& to = code_.Item(n);
        to.Operand.CopyFrom(from.Operand);
        to.Kind = from.Kind;
        to.Priority = from.Priority;
        to.OpCode = from.OpCode;
        to.Slot = from.Slot;
        sources_.items[static_cast<std::size_t>(n - 1)] =
            sources_.items[static_cast<std::size_t>(t - 1)];
        ++t;
    }
    n_ = n;
    t_ = t;
}

void TCompilation::EmitOperand() {
    const auto start = static_cast<std::size_t>(s_ - 1);
    const auto length = static_cast<std::size_t>(i_ - s_);
    if (shadowText_ != nullptr) {
        for (std::size_t k = start; k < start + length && k < shadowText_->size(); ++k)
            (*shadowText_)[k] = ' ';
    }
    if (!Fits(n_ + 1 < t_, s_)) return;
    ++n_;
    TCodeItem& item = code_.Item(n_);
    item.Priority = 0;

    // Undo the exponent protection: "E." becomes "E-" again. This changes the
    // working text in place, which only ever re-reads these characters here (a
    // typed "|" keeps s), and the change is the same on a second pass.
    for (std::size_t k = start; k + 1 < start + length; ++k) {
        if (text_[k] == 'E' && text_[k + 1] == '.') text_[k + 1] = '-';
    }
    const std::string_view operandText(text_.data() + start, length);
    // Read straight into the item: a value that fails to read leaves the item
    // an unused one beyond the code, as every item past a failure is.
    ReadOperand(operandText, readStatus_, item.Operand);
    // A caller's name only where no number or constant reads: every text that
    // compiled without names compiles as before.
    if (!ExprValid && EmitBoundName(operandText, item)) return;
    status_ = readStatus_;
    readStatus_ = errNone;
    const TItemSite site = SiteOf(s_, i_ - 1);
    if (!ExprValid) {
        // Whatever the reader reported, the user sees an unknown identifier.
        status_ = errUnknownIdent;
        SetFault(TFaultCause::BadOperand, site);
        sources_.fault.text = operandText;
        return;
    }
    sources_.items[static_cast<std::size_t>(n_ - 1)] = site;
    item.Kind = ckOperand;
    ++operandCount_;
}

// An operand text that failed to read and names one of the caller's values:
// the item gets the value it has now, and the binding lets the caller refresh
// it before each run.
bool TCompilation::EmitBoundName(std::string_view operandText, TCodeItem& item) {
    if (names_ == nullptr || !IsNameText(operandText)) return false;
    const TResolvedName name = names_->Resolve(operandText);
    if (name.kind != TResolvedName::Value) return false;
    ExprValid = true;
    status_ = errNone;
    readStatus_ = errNone;
    item.Operand.CopyFrom(names_->ValueOf(name.slot));
    if (bindings_ != nullptr) bindings_->push_back({n_, name.slot});
    sources_.items[static_cast<std::size_t>(n_ - 1)] = SiteOf(s_, i_ - 1);
    item.Kind = ckOperand;
    ++operandCount_;
    return true;
}

// The text from s to the "(" at i names one of the caller's functions: a call
// item waits on the operator stack as a function token does.
bool TCompilation::PushCall() {
    if (names_ == nullptr) return false;
    const std::string_view nameText(text_.data() + (s_ - 1), static_cast<std::size_t>(i_ - s_));
    if (!IsNameText(nameText)) return false;
    const TResolvedName name = names_->Resolve(nameText);
    if (name.kind != TResolvedName::Function) return false;
    if (shadowText_ != nullptr)
        for (int k = s_; k < i_; ++k) (*shadowText_)[static_cast<std::size_t>(k - 1)] = ' ';
    const int priority = level_ + RankFunction;
    const TItemSite site = SiteOf(s_, i_);
    s_ = i_ + 1;
    if (!RaiseLevel()) return true;
    PushOperator(ckCall, priority, 0);
    if (ExprValid) {
        code_.Item(t_).Slot = name.slot;
        sources_.items[static_cast<std::size_t>(t_ - 1)] = site;
    }
    return true;
}

// Blanks mark what was consumed; anything else was dropped in front of "(" or a
// function token.
void TCompilation::CheckLeftovers() {
    const std::string& shadow = *shadowText_;
    const std::size_t first = shadow.find_first_not_of(' ');
    if (first == std::string::npos) return;
    std::size_t last = shadow.find(' ', first);
    if (last == std::string::npos) last = shadow.size();
    SetFault(TFaultCause::Leftover, SiteOf(static_cast<int>(first) + 1, static_cast<int>(last)));
    ExprValid = false;
    status_ = errUnknownIdent;
}

// The text compiled without a single operand. The first empty pair of
// parentheses is the likeliest cause ('SIN()'); otherwise an operator has
// nothing to work on ('-').
void TCompilation::FindWhyNothingToRun() {
    const int length = static_cast<int>(text_.size());
    for (int p = 1; p < length; ++p) {
        const char c = text_[static_cast<std::size_t>(p - 1)];
        if ((c == '(' || c == FunctionMarkChar) && text_[static_cast<std::size_t>(p)] == ')') {
            const int first = c == FunctionMarkChar && p > 1 ? p - 1 : p;
            SetFault(TFaultCause::EmptyGroup, SiteOf(first, p + 1));
            return;
        }
    }
    constexpr TCharSet Operators("*+-/\\^~");
    for (int p = 1; p <= length; ++p) {
        if (Operators.Contains(text_[static_cast<std::size_t>(p - 1)])) {
            SetFault(TFaultCause::NoOperand, SiteOf(p, p));
            return;
        }
    }
}

}  // namespace

int CompileExpression(const std::string& text, TCodeArray& Code, std::uint16_t& OperandCount,
                      TSourceMap* Sources, const TNameResolver* Names,
                      std::vector<TValueBinding>* Bindings) {
    OperandCount = 0;
    if (Bindings != nullptr) Bindings->clear();
    if (!ExpressionLengthFits(text.size())) {
        ExprValid = false;
        return errOperands;
    }
    // Compilations never overlap (they share ExprValid), so one set of buffers
    // serves them all and keeps its capacity from one to the next: the working
    // text, its shadow and the map for every caller that brings none.
    static TSourceMap ownSources;
    static std::string workText;
    static std::string shadowText;
    if (Sources == nullptr) Sources = &ownSources;
    workText.assign(text);
    TCompilation compilation(workText, nullptr, Code, OperandCount, *Sources, Names, Bindings);
    const int status = compilation.Run();
    if (!compilation.LeftoversPossible()) return status;
    // Rare ('2(3)', 'LOG(2)', a typed token): the same steps once more, from
    // the same text, with the shadow that shows what no step consumed.
    OperandCount = 0;
    if (Bindings != nullptr) Bindings->clear();
    workText.assign(text);
    TCompilation checked(workText, &shadowText, Code, OperandCount, *Sources, Names, Bindings);
    return checked.Run();
}
