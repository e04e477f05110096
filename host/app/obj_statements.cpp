/*
 * Sorts a line's first word into the kind of statement it begins, by a linear search of a constant
 * table after empty words and comments have been answered, so that whatever the table lacks comes
 * out as unknown.
 */
#include "obj_statements.h"

#include <array>

namespace vxhost {
namespace {

// The name views a string literal, which lives as long as the program.
struct Keyword {
  std::string_view name;
  ObjStatement statement;
};

// The array's size is deduced, so an entry can be added without changing a count. Names are
// distinct, so their order does not affect the result. "fo" is read as a face just like "f".
constexpr std::array kKeywords = {
    Keyword{"v", ObjStatement::kPoint},
    Keyword{"f", ObjStatement::kFace},
    Keyword{"fo", ObjStatement::kFace},
    Keyword{"vt", ObjStatement::kPassedOver},
    Keyword{"vn", ObjStatement::kPassedOver},
    Keyword{"g", ObjStatement::kPassedOver},
    Keyword{"s", ObjStatement::kPassedOver},
    Keyword{"o", ObjStatement::kPassedOver},
    Keyword{"mg", ObjStatement::kPassedOver},
    Keyword{"usemtl", ObjStatement::kPassedOver},
    Keyword{"mtllib", ObjStatement::kPassedOver},
    Keyword{"usemap", ObjStatement::kPassedOver},
    Keyword{"maplib", ObjStatement::kPassedOver},
    Keyword{"bevel", ObjStatement::kPassedOver},
    Keyword{"c_interp", ObjStatement::kPassedOver},
    Keyword{"d_interp", ObjStatement::kPassedOver},
    Keyword{"lod", ObjStatement::kPassedOver},
    Keyword{"shadow_obj", ObjStatement::kPassedOver},
    Keyword{"trace_obj", ObjStatement::kPassedOver},
    Keyword{"ctech", ObjStatement::kPassedOver},
    Keyword{"stech", ObjStatement::kPassedOver},
    Keyword{"vp", ObjStatement::kNotMade},
    Keyword{"p", ObjStatement::kNotMade},
    Keyword{"l", ObjStatement::kNotMade},
    Keyword{"cstype", ObjStatement::kNotMade},
    Keyword{"deg", ObjStatement::kNotMade},
    Keyword{"bmat", ObjStatement::kNotMade},
    Keyword{"step", ObjStatement::kNotMade},
    Keyword{"curv", ObjStatement::kNotMade},
    Keyword{"curv2", ObjStatement::kNotMade},
    Keyword{"surf", ObjStatement::kNotMade},
    Keyword{"parm", ObjStatement::kNotMade},
    Keyword{"trim", ObjStatement::kNotMade},
    Keyword{"hole", ObjStatement::kNotMade},
    Keyword{"scrv", ObjStatement::kNotMade},
    Keyword{"sp", ObjStatement::kNotMade},
    Keyword{"end", ObjStatement::kNotMade},
    Keyword{"con", ObjStatement::kNotMade},
    Keyword{"call", ObjStatement::kNotMade},
    Keyword{"csh", ObjStatement::kNotMade},
};

}  // namespace

ObjStatement ClassifyObjStatement(std::string_view keyword) {
  // The empty test must come first, as front() needs a character. Only the first character is
  // checked for '#', so "#note" with no space counts as a comment too.
  if (keyword.empty() || keyword.front() == '#') return ObjStatement::kPassedOver;
  for (const Keyword& k : kKeywords) {
    // Whole words are compared, case included: "vt" does not stop at "v", and "V" is unknown.
    if (k.name == keyword) return k.statement;
  }
  return ObjStatement::kUnknown;
}

}  // namespace vxhost
