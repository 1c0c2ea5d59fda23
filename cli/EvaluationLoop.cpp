#include "cli/EvaluationLoop.h"

#include <cmath>

#include "cli/ResultWriter.h"
#include "component/DefinitionsFile.h"
#include "component/DisplayOptions.h"
#include "component/NumberText.h"
#include "parser/ProcessState.h"

TEvaluationLoop::TEvaluationLoop(const TCommandLine& line, TTextCodec codec, TOutputBuffer& output,
                                 bool flushEachLine)
    : tsv_(line.tsv),
      format_(line.format),
      all_(line.all),
      flushEachLine_(flushEachLine),
      codec_(codec),
      output_(output) {
    ImagUnitChar = line.unit;
    DisplayOptions.notation = line.notation;
    DisplayOptions.digits = line.digits;
}

void TEvaluationLoop::SetUnit(char letter) noexcept { ImagUnitChar = letter; }

char TEvaluationLoop::Unit() const noexcept { return ImagUnitChar; }
std::string TEvaluationLoop::Load(std::string_view text) { return LoadDefinitions(parser_, text); }

std::vector<std::string> TEvaluationLoop::UserNames() const {
    std::vector<std::string> names{"ans"};
    for (const TDefinitionTable::TView& view : parser_.Definitions())
        names.push_back(view.kind == TDefinitionTable::TKind::Function ? view.name + "("
                                                                       : view.name);
    return names;
}

void TEvaluationLoop::AppendFunctionLine() {
    for (const TDefinitionTable::TView& view : parser_.Definitions()) {
        if (view.kind != TDefinitionTable::TKind::Function || view.name != parser_.DefinedName())
            continue;
        std::string& out = output_.Text();
        if (tsv_) out += "0\t";
        codec_.AppendEncoded(out, FunctionDefinitionText(view));
        out += '\n';
    }
}

bool TEvaluationLoop::Evaluate(std::string_view text) {
    codec_.Decode(text, latin1_);
    if (tsv_)
        EvaluateWithoutTexts(parser_, latin1_, display_);
    else
        EvaluateForDisplay(parser_, latin1_, display_);
    if (display_.outOfMemory) {
        outOfMemory_ = true;
        return false;
    }
    if (display_.status != 0) allEvaluated_ = false;
    // The next line's "ans"; a failure leaves it as it was.
    parser_.KeepAnswer();
    if (display_.status == 0 &&
        parser_.StatementKind() == TFreeOstrelin::TStatementKind::Function) {
        // A function has no value to show: its definition stands for it.
        AppendFunctionLine();
    } else if (tsv_)
        AppendTsvLine(output_.Text(), display_, codec_, hex_);
    else if (format_ && display_.hasResult)
        AppendCopyLine(output_.Text(), display_, *format_, codec_);
    else
        AppendDisplayLines(output_.Text(), display_, codec_, markup_);
    // Without --tsv a value taken on a branch cut is followed by a note line.
    if (!tsv_ && !format_ && display_.hasResult) {
        const std::string& note = parser_.BranchCutNote();
        if (!note.empty()) {
            output_.Text().append("Note: ");
            codec_.AppendEncoded(output_.Text(), note);
            output_.Text().push_back('\n');
        }
    }
    // --all: the values of a multivalued result, one line each.
    if (!tsv_ && !format_ && all_ && display_.hasResult) {
        for (const TLabelledValue& value : parser_.AllValues()) {
            std::string& out = output_.Text();
            out.append("  ");
            out.append(value.label);
            out.append(": ");
            codec_.AppendEncoded(out, NumberText(value.value.Re));
            out.append(std::signbit(value.value.Im) ? " - " : " + ");
            codec_.AppendEncoded(out, NumberText(std::fabs(value.value.Im)));
            out.push_back(ImagUnitChar);
            out.push_back('\n');
        }
    }
    // Without --tsv a failure is followed by where it lies and a hint.
    if (!tsv_ && !display_.hasResult) {
        // The engine reads a character it cannot take as "?"; the hint names
        // the character as it was typed instead.
        TTextCodec::TUnreadable unreadable;
        if (codec_.FindUnreadable(text, unreadable))
            AppendUnreadableLines(output_.Text(), text, unreadable, markup_);
        else
            AppendErrorLines(output_.Text(), latin1_, ErrorReportFor(parser_, display_, latin1_),
                             codec_, markup_);
    }
    if (flushEachLine_)
        output_.Flush();
    else
        output_.FlushIfFull();
    return !output_.Failed();
}
