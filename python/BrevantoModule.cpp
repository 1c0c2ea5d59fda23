// brevanto._core: the engine for the Python package brevanto (python/brevanto),
// which turns these plain results into Python types and exceptions. One parser
// component serves the whole interpreter; the GIL stays held, so calls never
// overlap on it.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <memory>
#include <string>

#include "component/HexFloat.h"
#include "component/TFreeOstrelin.h"
#include "parser/ProcessState.h"
#include "parser/StatusCodes.h"

namespace py = pybind11;

namespace {

// The name under which Expression.evaluate defines its text as a function for
// the length of one call.
constexpr const char* kMappedFunction = "pyexpression";

TFreeOstrelin& Engine() {
    static std::unique_ptr<TFreeOstrelin> engine = std::make_unique<TFreeOstrelin>();
    return *engine;
}

// Python texts are Unicode; the engine reads 8-bit Latin-1, one char per
// character, so positions stay those of the Python text. A character beyond
// Latin-1 becomes '?', which the engine then reports where it stands.
std::string EngineText(const std::u32string& text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (char32_t c : text) bytes.push_back(c < 256 ? static_cast<char>(c) : '?');
    return bytes;
}

py::str PythonText(const std::string& bytes) {
    return py::reinterpret_steal<py::str>(
        PyUnicode_DecodeLatin1(bytes.data(), static_cast<Py_ssize_t>(bytes.size()), nullptr));
}

void SetUnit(const std::string& unit) {
    if (unit != "i" && unit != "j") throw py::value_error("unit must be 'i' or 'j'");
    ImagUnitChar = unit[0];
}

// A finite value as (significand, exponent) with value = significand * 2^exponent,
// both integers: the exact value for fractions.Fraction.
py::tuple ExactParts(long double value) {
    int exponent = 0;
    const long double fraction = std::frexp(value, &exponent);
    const long double scaled = std::ldexp(fraction, 64);
    const bool negative = std::signbit(scaled);
    const auto magnitude = static_cast<std::uint64_t>(negative ? -scaled : scaled);
    py::int_ significand(magnitude);
    if (negative) significand = py::int_(-significand);
    return py::make_tuple(significand, exponent - 64);
}

py::str HexText(long double value) {
    char buffer[THexFloatFormatter::kCapacity];
    const std::size_t length = THexFloatFormatter().Format(value, buffer);
    return py::str(buffer, length);
}

// Evaluates text and returns what the Python side needs: the status, the
// message, the failure's start, length and hint, and on success the value as a
// Python complex, the exact parts and their hex texts.
py::dict Run(const std::u32string& text, const std::string& unit) {
    SetUnit(unit);
    TFreeOstrelin& engine = Engine();
    engine.SetExpression(EngineText(text));
    const TComplex& value = engine.GetValue();
    py::dict result;
    const int status = engine.Status();
    result["status"] = status;
    if (status == errNone) {
        result["value"] =
            std::complex<double>(static_cast<double>(value.Re), static_cast<double>(value.Im));
        result["parts"] = py::make_tuple(ExactParts(value.Re), ExactParts(value.Im));
        result["hex"] = py::make_tuple(HexText(value.Re), HexText(value.Im));
        result["message"] = py::str("");
        result["start"] = 0;
        result["length"] = 0;
        result["hint"] = py::str("");
    } else {
        result["message"] = engine.OutOfMemory() ? py::str("Out of memory")
                                                 : PythonText(std::string(StatusMessage(status)));
        result["start"] = engine.ErrorStart();
        result["length"] = engine.ErrorLength();
        result["hint"] = PythonText(engine.ErrorHint());
    }
    return result;
}

// The text as a function of `variable` over every element of `values`: the body
// is compiled once and run per element without touching the text again. An
// element whose evaluation fails gives nan + nanj. Returns (0, "", values) or,
// when the definition is refused, (status, hint, None).
py::tuple Map(
    const std::u32string& text, const std::u32string& variable, const std::string& unit,
    const py::array_t<std::complex<double>, py::array::c_style | py::array::forcecast>& values) {
    SetUnit(unit);
    TFreeOstrelin& engine = Engine();
    const int status =
        engine.DefineFunction(kMappedFunction, EngineText(variable), EngineText(text));
    if (status != errNone) {
        return py::make_tuple(status, PythonText(engine.DefinitionHint()), py::none());
    }
    const int handle = engine.FunctionHandle(kMappedFunction);
    py::array_t<std::complex<double>> results(values.request().shape);
    const std::complex<double>* in = values.data();
    std::complex<double>* out = results.mutable_data();
    const double nan = std::nan("");
    for (py::ssize_t k = 0; k < values.size(); ++k) {
        TComplex z(in[k].real(), in[k].imag());
        if (engine.CallFunction(handle, z) == errNone) {
            out[k] = {static_cast<double>(z.Re), static_cast<double>(z.Im)};
        } else {
            out[k] = {nan, nan};
        }
    }
    engine.RemoveDefinition(kMappedFunction);
    return py::make_tuple(0, py::str(""), results);
}

// The text as a function of `variable` at one value: (status, hint, value),
// the value None when the status is not 0.
py::tuple Call(const std::u32string& text, const std::u32string& variable, const std::string& unit,
               std::complex<double> value) {
    SetUnit(unit);
    TFreeOstrelin& engine = Engine();
    int status = engine.DefineFunction(kMappedFunction, EngineText(variable), EngineText(text));
    if (status != errNone) {
        return py::make_tuple(status, PythonText(engine.DefinitionHint()), py::none());
    }
    TComplex z(value.real(), value.imag());
    status = engine.CallFunction(engine.FunctionHandle(kMappedFunction), z);
    engine.RemoveDefinition(kMappedFunction);
    if (status != errNone) {
        return py::make_tuple(status, PythonText(std::string(StatusMessage(status))), py::none());
    }
    return py::make_tuple(
        0, py::str(""), std::complex<double>(static_cast<double>(z.Re), static_cast<double>(z.Im)));
}

}  // namespace

PYBIND11_MODULE(_core, module) {
    module.doc() = "The Brevanto engine: complex expressions in 80-bit extended precision.";
    module.def("run", &Run, py::arg("text"), py::arg("unit") = "i");
    module.def("call", &Call, py::arg("text"), py::arg("variable"), py::arg("unit"),
               py::arg("value"));
    module.def("map", &Map, py::arg("text"), py::arg("variable"), py::arg("unit"),
               py::arg("values"));
    module.def("status_message",
               [](int status) { return PythonText(std::string(StatusMessage(status))); });
}
