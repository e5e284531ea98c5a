// SPDX-License-Identifier: MIT
// The planner's inputs, and an error that one of them caused.
#pragma once

#include <string>
#include <utility>

#include "text/Error.h"

namespace orvik {

// The planner's inputs a user types or picks, each of which an error can be
// due to.
enum class PlannerField {
  EarthDate,
  EarthTime,
  JebeemDay,
  JebeemFirstName,
  JebeemSecondName,
  JebeemYear,
  KridanDay,
  KridanMonth,
  KridanYear,
  KridanHour,
  Factor,
  Distance,
};

// An error that one input of the planner caused: the error as its reading
// raised it, and that input. Errors of no single input (an arrival after
// 9999, a departure before 0001, the breakdown's own) stay plain CalcErrors.
class PlannerInputError : public CalcError {
 public:
  PlannerInputError(const CalcError& error, PlannerField field) : CalcError(error), field_(field) {}
  PlannerField field() const noexcept { return field_; }

 private:
  PlannerField field_;
};

// The error of one input, of kind Input with `message`.
inline PlannerInputError FieldError(PlannerField field, std::string message) {
  return PlannerInputError(CalcError(ErrorKind::Input, std::move(message)), field);
}

}  // namespace orvik
